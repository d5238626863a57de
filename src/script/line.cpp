#include "script/line.h"

#include "base/text_util.h"

namespace zurik {

std::string CutHead(std::string& text, char separator) {
  const size_t pos = text.find(separator);
  if (pos == std::string::npos) return "";
  std::string head = text.substr(0, pos);
  text.erase(0, pos + 1);
  return head;
}

ParsedLine ParseLine(const std::string& decoded) {
  ParsedLine p;
  p.argument = TrimSpaces(decoded);
  p.command = UpperAscii(CutHead(p.argument, ':'));
  return p;
}

std::optional<std::string> LabelOfLine(const std::string& decoded) {
  std::string rest = TrimSpaces(decoded);
  // A jump trims the head, so "* :name" is a label to it though the reader does not run it so.
  if (TrimSpaces(CutHead(rest, ':')) != "*") return std::nullopt;
  return rest;
}

std::string WithBmpExt(const std::string& name) {
  return name.find('.') == std::string::npos ? name + ".bmp" : name;
}

}  // namespace zurik
