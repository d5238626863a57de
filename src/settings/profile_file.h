#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zurik {

// A settings file in the profile format ("[section]" lines, then "key=value" lines), held in
// memory and read and written by the platform's profile rules: section and key names ignore
// ASCII letter case, the first of duplicate sections or keys counts, lines that are neither are
// kept and never looked at. Text is code page 932; a file that is UTF-8 (with a byte-order mark,
// or valid UTF-8 with other than ASCII in it) is read as UTF-8 and stays UTF-8, so an edited
// file does not come back garbled. Everything not written stays byte for byte as it was.
class ProfileFile {
 public:
  // The file's bytes as read; empty for a missing file.
  explicit ProfileFile(std::string_view bytes = {});

  // The value of a key, as the profile functions give it: blanks around it and one pair of
  // enclosing quotes removed, cut at a NUL and at 259 bytes (never inside a character).
  // Nothing when the section or the key is missing.
  std::optional<std::string> Read(std::string_view section, std::string_view key) const;
  std::string ReadString(std::string_view section, std::string_view key,
                         const std::string& fallback) const;
  // The decimal number at the start of the value, 0 when it starts otherwise (so "True" reads
  // 0); `fallback` when the key is missing.
  int ReadInt(std::string_view section, std::string_view key, int fallback) const;

  // The line (from 1) that holds the key's value, for messages to authors; nothing when the
  // section or the key is missing.
  std::optional<int> KeyLine(std::string_view section, std::string_view key) const;

  // Sets the first such key of the first such section in place, or adds it after the section's
  // last entry; a missing section is added at the end of the file.
  void Write(std::string_view section, std::string_view key, std::string_view value);

  // The whole file, in its own encoding and line ends (CR LF for a new file).
  std::string Bytes() const;

 private:
  struct Line {
    std::string text;  // raw bytes, without the line end
    std::string end;   // "\r\n", "\n", or "" for a last line without one
  };
  struct Range {
    size_t header;  // the section's own line
    size_t end;     // one past its last line
  };

  std::optional<Range> FindSection(std::string_view section) const;
  std::optional<size_t> FindKey(const Range& range, std::string_view key) const;
  std::string Decode(std::string_view bytes) const;
  std::string Encode(std::string_view utf8) const;

  std::vector<Line> lines_;
  std::string bom_;
  std::string newline_ = "\r\n";
  bool utf8_ = false;
};

}  // namespace zurik
