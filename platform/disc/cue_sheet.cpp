/*
 * Checks the text of a cue sheet or a cdrdao TOC file line by line and gathers the data files it
 * names. Lines splits the text, and Words splits each line while keeping quoted words whole.
 * Number and Frames parse track numbers and mm:ss:ff times, and At puts a 1-based line number
 * before an error. The cue reader stops at its first error and checks that track numbers and their
 * INDEX 01 times rise. The TOC reader only collects file names and needs a TRACK.
 */
#include "platform/disc/cue_sheet.h"

#include <algorithm>
#include <optional>

#include "base/text_util.h"

namespace zurik {

namespace {

// Splits a line into words; a word in double quotes keeps its blanks.
std::vector<std::string> Words(std::string_view line) {
  std::vector<std::string> words;
  size_t i = 0;
  while (i < line.size()) {
    while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
    if (i >= line.size()) break;
    std::string word;
    // A quote left open takes the rest of the line as its word, and i then passes the end, which
    // ends the loop.
    if (line[i] == '"') {
      const size_t end = line.find('"', i + 1);
      const size_t stop = end == std::string_view::npos ? line.size() : end;
      word = std::string(line.substr(i + 1, stop - i - 1));
      i = stop + 1;
    } else {
      const size_t start = i;
      while (i < line.size() && line[i] != ' ' && line[i] != '\t') ++i;
      word = std::string(line.substr(start, i - start));
    }
    words.push_back(std::move(word));
  }
  return words;
}

std::vector<std::string_view> Lines(std::string_view text) {
  std::vector<std::string_view> lines;
  size_t start = 0;
  // Lines end at \r, \n or \r\n, and text that ends in a line break yields a last empty line:
  // "a\r\nb\n" gives "a", "b", "".
  while (start <= text.size()) {
    size_t end = text.find_first_of("\r\n", start);
    if (end == std::string_view::npos) end = text.size();
    lines.push_back(text.substr(start, end - start));
    if (end < text.size() && text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n')
      ++end;
    start = end + 1;
  }
  return lines;
}

std::optional<int> Number(const std::string& word, int max) {
  // At most six digits keeps n below 1,000,000, so it cannot overflow; signs and blanks are
  // refused.
  if (word.empty() || word.size() > 6) return std::nullopt;
  int n = 0;
  for (char c : word) {
    if (c < '0' || c > '9') return std::nullopt;
    n = n * 10 + (c - '0');
  }
  if (n > max) return std::nullopt;
  return n;
}

// "mm:ss:ff" as a count of 75ths of a second.
std::optional<long> Frames(const std::string& word) {
  const size_t a = word.find(':');
  const size_t b = a == std::string::npos ? a : word.find(':', a + 1);
  if (b == std::string::npos) return std::nullopt;
  const auto m = Number(word.substr(0, a), 99999);
  const auto s = Number(word.substr(a + 1, b - a - 1), 59);
  const auto f = Number(word.substr(b + 1), 74);
  if (!m || !s || !f) return std::nullopt;
  // "01:02:03" gives (1*60+2)*75+3 = 4653.
  return (static_cast<long>(*m) * 60 + *s) * 75 + *f;
}

void AddFile(ImageSheet& sheet, const std::string& name) {
  if (std::find(sheet.files.begin(), sheet.files.end(), name) == sheet.files.end())
    sheet.files.push_back(name);
}

std::string At(size_t line, const std::string& what) {
  return "line " + std::to_string(line) + ": " + what;
}

}  // namespace

ImageSheet ReadCueSheet(std::string_view text) {
  ImageSheet sheet;
  const auto lines = Lines(text);
  int lastTrack = 0;
  bool inFile = false;
  long lastStart = -1;  // INDEX 01 of the previous track in the same file; -1: none
  // The loop stops at the first error, so the line reported is the first bad one.
  for (size_t i = 0; i < lines.size() && sheet.error.empty(); ++i) {
    const auto words = Words(lines[i]);
    if (words.empty()) continue;
    const std::string key = FoldCase(words[0]);
    if (key == "file") {
      if (words.size() < 2 || words[1].empty()) {
        sheet.error = At(i + 1, "FILE names no data file");
        break;
      }
      AddFile(sheet, words[1]);
      inFile = true;
      // INDEX times count from the start of their own file, so the ordering check starts afresh
      // with each FILE.
      lastStart = -1;
    } else if (key == "track") {
      const auto number = words.size() >= 2 ? Number(words[1], 99) : std::nullopt;
      if (!number || *number < 1) {
        sheet.error = At(i + 1, "a track number from 1 to 99 is needed, not \"" +
                                    (words.size() >= 2 ? words[1] : std::string()) + "\"");
      } else if (!inFile) {
        sheet.error = At(i + 1, "track " + words[1] + " comes before any FILE");
      } else if (*number <= lastTrack) {
        sheet.error = At(i + 1, "track " + std::to_string(*number) + " comes after track " +
                                    std::to_string(lastTrack) + ": the tracks are out of order");
      }
      if (number) lastTrack = *number;
    } else if (key == "index" && words.size() >= 3 && words[1] == "01") {
      const auto start = Frames(words[2]);
      if (!start)
        sheet.error = At(i + 1, "\"" + words[2] + "\" is not a time mm:ss:ff");
      else if (lastStart >= 0 && *start <= lastStart)
        sheet.error = At(i + 1, "track " + std::to_string(lastTrack) + " starts at " + words[2] +
                                    ", not after the track before it: the tracks are out of order");
      else
        lastStart = *start;
    }
  }
  // A sheet with FILE lines but no TRACK is refused, and so is an empty one.
  if (sheet.error.empty() && lastTrack == 0) sheet.error = "the cue sheet lists no track";
  return sheet;
}

ImageSheet ReadTocFile(std::string_view text) {
  ImageSheet sheet;
  const auto lines = Lines(text);
  bool anyTrack = false;
  for (size_t i = 0; i < lines.size(); ++i) {
    // Comments run from "//" to the end of the line.
    std::string_view line = lines[i];
    if (const size_t comment = line.find("//"); comment != std::string_view::npos)
      line = line.substr(0, comment);
    const auto words = Words(line);
    // Keywords are looked for anywhere on a line, and the word after FILE, AUDIOFILE or DATAFILE
    // is taken as a file.
    for (size_t w = 0; w < words.size(); ++w) {
      const std::string key = FoldCase(words[w]);
      if (key == "track") anyTrack = true;
      if ((key == "file" || key == "audiofile" || key == "datafile") && w + 1 < words.size()) {
        if (words[w + 1].empty()) {
          sheet.error = At(i + 1, "a track names an empty data file");
          return sheet;
        }
        AddFile(sheet, words[w + 1]);
      }
    }
  }
  if (!anyTrack) sheet.error = "the TOC file lists no track";
  return sheet;
}

}  // namespace zurik
