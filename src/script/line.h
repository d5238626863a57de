#pragma once
#include <optional>
#include <string>

namespace zurik {

// Splits `text` at the first `separator`: returns what stands before it and leaves what follows
// it in `text`. Without the separator the head is empty and the text unchanged.
std::string CutHead(std::string& text, char separator);

// A line as the reader runs it: trimmed of spaces and cut at its first ":".
struct ParsedLine {
  std::string command;  // head in upper case; empty for a text line
  std::string argument;
};
ParsedLine ParseLine(const std::string& decoded);

// The label of a label line as jumps see it ("*:name", "* :name"); nothing for other lines.
std::optional<std::string> LabelOfLine(const std::string& decoded);

// A picture name without any "." gets ".bmp".
std::string WithBmpExt(const std::string& name);

}  // namespace zurik
