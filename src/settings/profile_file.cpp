/*
 * Splits a profile file into lines, each keeping its own line end, finds sections and keys by name
 * regardless of case, and reads or rewrites values in the file's encoding. The constructor settles
 * the encoding once (UTF-8 by a byte-order mark or by valid non-ASCII content, else code page 932)
 * and the line end to use for new lines. Read and Write both locate lines through FindSection and
 * FindKey, and Bytes joins the lines back together.
 */
#include "settings/profile_file.h"

#include <cstdint>

#include "base/cp932.h"
#include "base/text_util.h"

namespace zurik {

namespace {

constexpr size_t kMaxValueBytes = 259;  // what a 260-byte buffer holds before its NUL
constexpr std::string_view kUtf8Bom = "\xEF\xBB\xBF";

std::string_view Trim(std::string_view s) {
  const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r'; };
  while (!s.empty() && blank(s.front())) s.remove_prefix(1);
  while (!s.empty() && blank(s.back())) s.remove_suffix(1);
  return s;
}

bool SameName(std::string_view a, std::string_view b) {
  return UpperAscii(a) == UpperAscii(b);
}

// The section a "[name]" line opens, if it is one.
std::optional<std::string_view> SectionName(std::string_view line) {
  line = Trim(line);
  if (line.empty() || line.front() != '[') return std::nullopt;
  line.remove_prefix(1);
  // "[abc" without a closing bracket still names the section "abc": find gives npos, and substr
  // takes the rest.
  return Trim(line.substr(0, line.find(']')));
}

bool IsCp932Lead(unsigned char b) {
  // The lead bytes of a two-byte code page 932 character; any other byte stands alone.
  return (b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC);
}

// The longest start of `bytes` of at most `limit` bytes that ends on a character boundary.
size_t CutPoint(std::string_view bytes, size_t limit, bool utf8) {
  if (bytes.size() <= limit) return bytes.size();
  if (utf8) {
    size_t cut = limit;
    while (cut > 0 && (static_cast<unsigned char>(bytes[cut]) & 0xC0) == 0x80) --cut;
    return cut;
  }
  size_t i = 0;
  while (i < bytes.size()) {
    const size_t step = IsCp932Lead(static_cast<unsigned char>(bytes[i])) ? 2 : 1;
    // Walks whole characters from the start, since a trail byte can look like a lead byte: with
    // limit 3 and bytes lead, trail, lead, trail, the cut is 2.
    if (i + step > limit) break;
    i += step;
  }
  return i;
}

}  // namespace

ProfileFile::ProfileFile(std::string_view bytes) {
  if (bytes.substr(0, kUtf8Bom.size()) == kUtf8Bom) {
    bom_ = kUtf8Bom;
    bytes.remove_prefix(kUtf8Bom.size());
    utf8_ = true;
  } else {
    bool ascii = true;
    // A pure ASCII file counts as code page 932, so values written into it later are encoded that
    // way.
    for (char c : bytes) ascii = ascii && static_cast<unsigned char>(c) < 0x80;
    utf8_ = !ascii && IsValidUtf8(bytes);
  }
  bool newlineSeen = false;
  while (!bytes.empty()) {
    const size_t lf = bytes.find('\n');
    Line line;
    if (lf == std::string_view::npos) {
      line.text = bytes;
      bytes = {};
    } else {
      const bool cr = lf > 0 && bytes[lf - 1] == '\r';
      line.text = bytes.substr(0, cr ? lf - 1 : lf);
      line.end = cr ? "\r\n" : "\n";
      bytes.remove_prefix(lf + 1);
      // The first line end met is the one new lines get; a file with no line end keeps CR LF.
      if (!newlineSeen) newline_ = line.end;
      newlineSeen = true;
    }
    lines_.push_back(std::move(line));
  }
}

std::optional<ProfileFile::Range> ProfileFile::FindSection(std::string_view section) const {
  for (size_t i = 0; i < lines_.size(); ++i) {
    const auto name = SectionName(lines_[i].text);
    if (!name || !SameName(*name, section)) continue;
    size_t end = i + 1;
    while (end < lines_.size() && !SectionName(lines_[end].text)) ++end;
    return Range{i, end};
  }
  return std::nullopt;
}

std::optional<size_t> ProfileFile::FindKey(const Range& range, std::string_view key) const {
  for (size_t i = range.header + 1; i < range.end; ++i) {
    const std::string_view text = lines_[i].text;
    const size_t eq = text.find('=');
    // Lines without '=' are skipped; the key is the trimmed text before the first '='.
    if (eq != std::string_view::npos && SameName(Trim(text.substr(0, eq)), key)) return i;
  }
  return std::nullopt;
}

std::string ProfileFile::Decode(std::string_view bytes) const {
  return utf8_ ? std::string(bytes) : DecodeCp932(bytes);
}

std::string ProfileFile::Encode(std::string_view utf8) const {
  if (utf8_) return std::string(utf8);
  if (auto whole = EncodeCp932(utf8)) return *whole;
  // A character without a code page 932 form becomes "?", as the platform's conversion does.
  std::string out;
  for (char32_t c : ToUtf32(utf8)) {
    std::string one;
    AppendUtf8(one, c);
    out += EncodeCp932(one).value_or("?");
  }
  return out;
}

std::optional<std::string> ProfileFile::Read(std::string_view section, std::string_view key) const {
  const auto range = FindSection(section);
  if (!range) return std::nullopt;
  const auto line = FindKey(*range, key);
  if (!line) return std::nullopt;
  const std::string_view text = lines_[*line].text;
  std::string_view value = Trim(text.substr(text.find('=') + 1));
  // Quotes come off only when the same one opens and closes: 'abc' gives abc, while 'abc stays as
  // it is.
  if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
      value.back() == value.front())
    value = value.substr(1, value.size() - 2);
  // The NUL cut and the 259-byte cut are made before decoding, so the limit counts the file's own
  // bytes.
  value = value.substr(0, value.find('\0'));
  return Decode(value.substr(0, CutPoint(value, kMaxValueBytes, utf8_)));
}

std::string ProfileFile::ReadString(std::string_view section, std::string_view key,
                                    const std::string& fallback) const {
  return Read(section, key).value_or(fallback);
}

int ProfileFile::ReadInt(std::string_view section, std::string_view key, int fallback) const {
  const auto value = Read(section, key);
  if (!value) return fallback;
  int n = 0;
  for (char c : *value) {
    // Reads digits until the first non-digit, so "12x" gives 12 and "-5" gives 0. The guard stops
    // once n passes 214748363, so n * 10 + 9 cannot pass INT32_MAX.
    if (c < '0' || c > '9' || n > (INT32_MAX - 9) / 10) break;
    n = n * 10 + (c - '0');
  }
  return n;
}

std::optional<int> ProfileFile::KeyLine(std::string_view section, std::string_view key) const {
  const auto range = FindSection(section);
  if (!range) return std::nullopt;
  const auto line = FindKey(*range, key);
  if (!line) return std::nullopt;
  return static_cast<int>(*line) + 1;
}

void ProfileFile::Write(std::string_view section, std::string_view key, std::string_view value) {
  const std::string entry = std::string(key) + "=" + Encode(value);
  const auto range = FindSection(section);
  if (!range) {
    // A last line without a line end gets one first, or the new header would join onto it.
    if (!lines_.empty() && lines_.back().end.empty()) lines_.back().end = newline_;
    lines_.push_back({"[" + std::string(section) + "]", newline_});
    lines_.push_back({entry, newline_});
    return;
  }
  if (const auto line = FindKey(*range, key)) {
    lines_[*line].text = entry;
    return;
  }
  // After the section's last entry, before the blank lines that part it from the next one.
  size_t at = range->end;
  while (at > range->header + 1 && Trim(lines_[at - 1].text).empty()) --at;
  // Line at - 1 is at least the header. Giving it a line end keeps the new entry on a line of its
  // own.
  if (lines_[at - 1].end.empty()) lines_[at - 1].end = newline_;
  lines_.insert(lines_.begin() + static_cast<std::ptrdiff_t>(at), Line{entry, newline_});
}

std::string ProfileFile::Bytes() const {
  std::string out = bom_;
  for (const Line& line : lines_) out += line.text + line.end;
  return out;
}

}  // namespace zurik
