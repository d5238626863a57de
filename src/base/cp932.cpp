#include "base/cp932.h"

#include <iconv.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>

#include "base/text_util.h"

namespace zurik {

namespace {

class Converter {
 public:
  Converter(const char* to, const char* from) : cd_(iconv_open(to, from)) {}
  ~Converter() {
    if (cd_ != reinterpret_cast<iconv_t>(-1)) iconv_close(cd_);
  }
  Converter(const Converter&) = delete;
  Converter& operator=(const Converter&) = delete;

  // Converts as much as it can; returns false at the first byte it cannot convert, leaving
  // `in` there.
  bool Run(std::string_view& in, std::string& out) {
    iconv(cd_, nullptr, nullptr, nullptr, nullptr);
    char* src = const_cast<char*>(in.data());
    size_t left = in.size();
    char buf[1024];
    while (left > 0) {
      char* dst = buf;
      size_t room = sizeof buf;
      const size_t r = iconv(cd_, &src, &left, &dst, &room);
      out.append(buf, static_cast<size_t>(dst - buf));
      if (r == static_cast<size_t>(-1) && errno != E2BIG) {
        in = std::string_view(src, left);
        return false;
      }
    }
    in = {};
    return true;
  }

 private:
  iconv_t cd_;
};

size_t Utf8Length(unsigned char lead) {
  if (lead < 0x80) return 1;
  if ((lead & 0xE0) == 0xC0) return 2;
  if ((lead & 0xF0) == 0xE0) return 3;
  if ((lead & 0xF8) == 0xF0) return 4;
  return 1;
}

// Names the first character of a line that cannot be written, so the author can find it.
std::string Culprit(std::string_view line) {
  int column = 1;
  for (size_t i = 0; i < line.size(); ++column) {
    const size_t n = std::min(Utf8Length(static_cast<unsigned char>(line[i])), line.size() - i);
    const std::string_view one = line.substr(i, n);
    if (!EncodeCp932(one)) {
      if (n == 1 && static_cast<unsigned char>(one[0]) >= 0x80)
        return "column " + std::to_string(column) + " is not UTF-8";
      char code[16];
      std::snprintf(code, sizeof code, "U+%04X", static_cast<unsigned>(ToUtf32(one).front()));
      return "column " + std::to_string(column) + ": the character " + code + " \"" +
             std::string(one) + "\" has no Shift_JIS code";
    }
    i += n;
  }
  return "the line cannot be written in Shift_JIS";
}

}  // namespace

std::string DecodeCp932(std::string_view bytes) {
  // ASCII is the same in both; most command lines are nothing else.
  bool ascii = true;
  for (char c : bytes) ascii &= static_cast<unsigned char>(c) < 0x80;
  if (ascii) return std::string(bytes);
  thread_local Converter conv("UTF-8", "CP932");
  std::string out;
  out.reserve(bytes.size() * 3 / 2);
  while (!conv.Run(bytes, out)) {
    out += "\xEF\xBF\xBD";
    bytes.remove_prefix(1);
  }
  return out;
}

std::optional<size_t> FirstInvalidCp932(std::string_view bytes) {
  thread_local Converter conv("UTF-8", "CP932");
  std::string out;
  std::string_view rest = bytes;
  if (conv.Run(rest, out)) return std::nullopt;
  return bytes.size() - rest.size();
}

std::optional<std::string> EncodeCp932(std::string_view utf8) {
  thread_local Converter conv("CP932", "UTF-8");
  std::string out;
  if (!conv.Run(utf8, out)) return std::nullopt;
  return out;
}

Cp932Scenario EncodeCp932Scenario(std::string_view utf8) {
  if (utf8.substr(0, 3) == "\xEF\xBB\xBF") utf8.remove_prefix(3);
  Cp932Scenario out;
  int number = 0;
  while (!utf8.empty()) {
    ++number;
    const size_t end = utf8.find('\n');
    std::string_view line = utf8.substr(0, end);
    utf8.remove_prefix(end == std::string_view::npos ? utf8.size() : end + 1);
    const bool ended = end != std::string_view::npos;
    if (ended && !line.empty() && line.back() == '\r') line.remove_suffix(1);
    const auto encoded = EncodeCp932(line);
    if (!encoded) {
      out.bytes.clear();
      out.failedLine = number;
      out.problem = Culprit(line);
      return out;
    }
    out.bytes += *encoded;
    if (ended) out.bytes += "\r\n";
  }
  return out;
}

std::string NameAsText(const std::string& onDisk) {
  return IsValidUtf8(onDisk) ? onDisk : DecodeCp932(onDisk);
}

}  // namespace zurik
