#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace zurik {

// Shift_JIS (Windows code page 932) to UTF-8. Bytes that do not decode come out as U+FFFD
// one at a time, so a damaged line still shows what it can.
std::string DecodeCp932(std::string_view bytes);
// A file name as the disk holds it, as text: UTF-8 when it is valid UTF-8, else Shift_JIS.
std::string NameAsText(const std::string& onDisk);
// The byte position of the first byte of `bytes` that does not decode as code page 932;
// nothing when all of it does.
std::optional<size_t> FirstInvalidCp932(std::string_view bytes);
// UTF-8 to code page 932; nothing when a character has no code in it.
std::optional<std::string> EncodeCp932(std::string_view utf8);

// A scenario file written from its UTF-8 source: Shift_JIS with CR LF line ends.
struct Cp932Scenario {
  std::string bytes;
  int failedLine = 0;   // the first line that cannot be written (from 1); 0 when all can
  std::string problem;  // what is wrong on that line, naming the column
};
// Each line end of `utf8` (LF or CR LF) becomes CR LF; a last line without a line end stays
// without one, and an editor's byte-order mark is dropped. Stops at the first line holding a
// character that has no Shift_JIS code, or a byte that is not UTF-8.
Cp932Scenario EncodeCp932Scenario(std::string_view utf8);

}  // namespace zurik
