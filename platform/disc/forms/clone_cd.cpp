/*
 * Turns a CloneCD .ccd table of contents into the tracks and stored extents of an ImageLayout.
 * Sections splits the INI text into sections, whose values Key reads as numbers through Number.
 * ParseCloneCd walks the [Entry N] sections in file order, collecting track points and the
 * lead-out and checking their order, then looks up each track's [TRACK N] section for MODE= and
 * INDEX 0=. Each track yields one DiscTrack and one .img extent, which begins at the track's
 * pregap when one is given. ReadCloneCdLayout adds reading the file, finding the .img beside it
 * and checking the extents against the files.
 */
#include "platform/disc/forms/clone_cd.h"

#include <filesystem>
#include <map>
#include <optional>
#include <vector>

#include "base/text_util.h"
#include "platform/disc/forms/beside.h"
#include "platform/disc/forms/sector_files.h"

namespace zurik {

namespace {

// The .img is indexed from disc sector 0, so a sector's byte offset is its number times this.
constexpr uint32_t kRawSector = 2352;
// Sectors of the longest disc a table may describe (99 minutes), so no sum can overflow.
constexpr int64_t kMaxSector = int64_t{99} * 60 * 75;

// The sections of an INI file in order; names and keys are compared folded to lower case and
// told in messages as written.
struct Section {
  std::string name;   // folded to lower case, spaces trimmed
  std::string title;  // "[Entry 3]", as written
  std::map<std::string, std::pair<std::string, std::string>> keys;  // folded -> as written, value
};

// Splits the text into lines and trims each line. A "[...]" line opens a new section, and a
// "key=value" line goes into the last section opened.
std::vector<Section> Sections(std::string_view text) {
  std::vector<Section> sections;
  size_t start = 0;
  while (start < text.size()) {
    // '\r' and '\n' each end a line, so a CRLF leaves an empty line between them, which is skipped
    // below.
    size_t end = text.find_first_of("\r\n", start);
    if (end == std::string_view::npos) end = text.size();
    const std::string line = TrimSpaces(text.substr(start, end - start));
    start = end + 1;
    if (line.empty() || line[0] == ';') continue;
    if (line.front() == '[' && line.back() == ']') {
      // A repeated section name opens a second, separate section, and does not extend the first.
      sections.push_back({FoldCase(TrimSpaces(line.substr(1, line.size() - 2))), line, {}});
    } else if (const size_t eq = line.find('='); eq != std::string::npos && !sections.empty()) {
      const std::string key = TrimSpaces(line.substr(0, eq));
      sections.back().keys[FoldCase(key)] = {key, TrimSpaces(line.substr(eq + 1))};
    }
  }
  return sections;
}

// A number as CloneCD writes it: decimal, possibly negative, or hexadecimal after "0x".
std::optional<int64_t> Number(const std::string& text) {
  std::string_view s = text;
  bool negative = false;
  if (!s.empty() && s[0] == '-') {
    negative = true;
    s.remove_prefix(1);
  }
  int base = 10;
  if (s.size() > 2 && s[0] == '0' && (s[1] == 'x' || s[1] == 'X')) {
    base = 16;
    s.remove_prefix(2);
  }
  // At most nine digits, so even nine hex digits (at most 0xFFFFFFFFF) fit in int64 without an
  // overflow check. "0x" alone is not read as hex, and its 'x' then fails as a digit.
  if (s.empty() || s.size() > 9) return std::nullopt;
  int64_t n = 0;
  for (char c : s) {
    int digit;
    if (c >= '0' && c <= '9')
      digit = c - '0';
    else if (base == 16 && c >= 'a' && c <= 'f')
      digit = c - 'a' + 10;
    else if (base == 16 && c >= 'A' && c <= 'F')
      digit = c - 'A' + 10;
    else
      return std::nullopt;
    n = n * base + digit;
  }
  // For example, "-0x10" gives -16.
  return negative ? -n : n;
}

// The value of `key` as a number; nullopt when absent, an error when not a number.
std::optional<int64_t> Key(const Section& section, const std::string& key, std::string& error) {
  const auto it = section.keys.find(key);
  if (it == section.keys.end()) return std::nullopt;
  const auto n = Number(it->second.second);
  // Only the first bad value is reported. Both an absent key and a bad value return nullopt, so
  // callers tell them apart by checking `error`.
  if (!n && error.empty())
    error = section.title + " " + it->second.first + "=" + it->second.second + " is not a number";
  return n;
}

// Where an entry points, in sectors from 00:02:00: its PLBA, else its PMin/PSec/PFrame.
std::optional<int64_t> EntrySector(const Section& entry, std::string& error) {
  if (const auto lba = Key(entry, "plba", error)) return *lba;
  const auto m = Key(entry, "pmin", error);
  const auto s = Key(entry, "psec", error);
  const auto f = Key(entry, "pframe", error);
  // A bad number in any of the three keys ends here with the message Key left.
  if (!error.empty()) return std::nullopt;
  if (!m || !s || !f) {
    error = entry.title + " gives neither PLBA= nor PMin=, PSec= and PFrame=";
    return std::nullopt;
  }
  // Minutes, seconds and frames count from 150 sectors before sector 0. PMin=0 PSec=2 PFrame=0
  // gives 0, and PMin=1 PSec=0 PFrame=0 gives 4500 - 150 = 4350.
  return (*m * 60 + *s) * 75 + *f - 150;
}

// One track point of the table: its number, its start sector from the [Entry] section, and its
// Control= when given.
struct TocTrack {
  int number = 0;
  int64_t start = 0;
  std::optional<int64_t> control;
  std::string entry;  // the section's name, for messages
};

}  // namespace

bool ParseCloneCd(std::string_view text, const std::string& imgFile, ImageLayout& layout,
                  std::string& error) {
  // Both outputs are reset first, so a failure leaves no earlier layout, and `error` holds the
  // first fault met.
  layout = {};
  error.clear();
  const auto sections = Sections(text);
  bool sawCloneCd = false;
  std::vector<TocTrack> toc;
  std::optional<int64_t> leadOut;
  std::map<int, const Section*> trackSections;
  for (const Section& section : sections) {
    if (section.name == "clonecd") sawCloneCd = true;
    if (section.name.rfind("track ", 0) == 0) {
      const auto n = Number(TrimSpaces(section.name.substr(6)));
      // A later [TRACK N] with the same number replaces an earlier one, and numbers outside 1 to
      // 99 are ignored.
      if (n && *n >= 1 && *n <= 99) trackSections[static_cast<int>(*n)] = &section;
      continue;
    }
    if (section.name.rfind("entry ", 0) != 0) continue;
    const auto point = Key(section, "point", error);
    const auto adr = Key(section, "adr", error);
    if (!error.empty()) return false;
    // Points of other kinds (ADR 5: the next session's address, the disc's identifiers) tell
    // nothing of the tracks.
    if (!point || (adr && *adr != 1)) continue;
    // An entry without ADR= is read as ADR 1. Point 0xA0 gives the first track's number in PMin,
    // which is only range-checked and not used further.
    if (*point == 0xa0) {
      const auto first = Key(section, "pmin", error);
      if (!error.empty()) return false;
      if (first && (*first < 1 || *first > 99)) {
        error = section.title + " gives " + std::to_string(*first) +
                " as the first track: tracks are numbered from 1 to 99";
        return false;
      }
    } else if (*point == 0xa2) {
      const auto sector = EntrySector(section, error);
      if (!sector) return false;
      // With several sessions the last one's lead-out ends the disc.
      if (!leadOut || *sector > *leadOut) leadOut = sector;
    } else if (*point >= 1 && *point <= 99) {
      TocTrack track;
      track.number = static_cast<int>(*point);
      track.entry = section.title;
      const auto start = EntrySector(section, error);
      track.control = Key(section, "control", error);
      if (!start || !error.empty()) return false;
      track.start = *start;
      if (track.start < 0 || track.start > kMaxSector) {
        error = section.title + " puts track " + std::to_string(track.number) + " at sector " +
                std::to_string(track.start) + ", outside the disc";
        return false;
      }
      // Track numbers and starts must both rise strictly in entry order, so every track length
      // computed below is positive.
      if (!toc.empty() && track.number <= toc.back().number) {
        error = section.title + ": track " + std::to_string(track.number) + " comes after track " +
                std::to_string(toc.back().number) + ": the tracks are out of order";
        return false;
      }
      if (!toc.empty() && track.start <= toc.back().start) {
        error = section.title + ": track " + std::to_string(track.number) + " starts at sector " +
                std::to_string(track.start) + ", not after track " +
                std::to_string(toc.back().number) + " at sector " +
                std::to_string(toc.back().start) + ": the tracks are out of order";
        return false;
      }
      toc.push_back(track);
    }
  }
  if (!sawCloneCd) {
    error = "no [CloneCD] section: not a CloneCD table of contents";
    return false;
  }
  if (toc.empty()) {
    error = "no [Entry] gives a track (Point=1 to 99)";
    return false;
  }
  if (!leadOut) {
    error = "no [Entry] gives the lead-out (Point=0xa2)";
    return false;
  }
  // The lead-out must lie after the last track and within the 99-minute bound, so the last track
  // and extent have at least one sector.
  if (*leadOut <= toc.back().start || *leadOut > kMaxSector) {
    error = "the lead-out at sector " + std::to_string(*leadOut) + " does not come after track " +
            std::to_string(toc.back().number) + " at sector " + std::to_string(toc.back().start);
    return false;
  }

  // The sector of each track's first stored sector in its own format: its pregap (INDEX 0)
  // where the table gives one, so the pregap reads as the track it belongs to.
  std::vector<int64_t> extentStarts;
  for (size_t i = 0; i < toc.size(); ++i) {
    const TocTrack& t = toc[i];
    const auto found = trackSections.find(t.number);
    const Section* section = found == trackSections.end() ? nullptr : found->second;
    // -1: not given.
    const int64_t mode = section ? Key(*section, "mode", error).value_or(-1) : -1;
    const int64_t index0 = section ? Key(*section, "index 0", error).value_or(-1) : -1;
    if (!error.empty()) return false;
    DiscTrack track;
    track.number = t.number;
    track.start = static_cast<int32_t>(t.start);
    // Example: starts 0 and 4350 with the lead-out at 9000 give tracks of 4350 and 4650 sectors.
    track.sectors =
        static_cast<int32_t>((i + 1 < toc.size() ? toc[i + 1].start : *leadOut) - t.start);
    const std::string name = "track " + std::to_string(t.number);
    if (!t.control && mode < 0) {
      error = t.entry + " gives no Control= for " + name + ", and no [TRACK " +
              std::to_string(t.number) + "] section gives its MODE=";
      return false;
    }
    // Control bit 4 is the data flag. The track is audio when a given Control= has that bit clear,
    // or when MODE=0. A track with neither Control= nor MODE= has already failed above.
    track.audio = (t.control && (*t.control & 4) == 0) || mode == 0;
    SectorFormat format = SectorFormat::Audio;
    if (!track.audio) {
      if (mode < 0) {
        error = name + " is a data track, but no [TRACK " + std::to_string(t.number) +
                "] section gives its MODE= (1 or 2)";
        return false;
      }
      if (mode != 1 && mode != 2) {
        error = "[TRACK " + std::to_string(t.number) + "] MODE=" + std::to_string(mode) +
                " is no mode a data track has (1 or 2)";
        return false;
      }
      // MODE=2 is read as Mode 2 Form 1 sectors.
      format = mode == 1 ? SectorFormat::Mode1 : SectorFormat::Mode2Form1;
    }
    // The first extent starts at disc sector 0 even when track 1 starts later, so sectors before
    // track 1 are read in its format.
    int64_t from = i == 0 ? 0 : t.start;
    // A later track's extent moves back to its INDEX 0 and takes that stretch from the previous
    // extent, while the DiscTrack keeps its INDEX 1 start. Example: track 2 at 4350 with INDEX
    // 0=4200 gets an extent from 4200, at byte 4200 × 2352 = 9,878,400.
    if (i > 0 && index0 >= 0) {
      // INDEX 0 must lie strictly after the previous track's start and no later than this track's
      // start, so extent starts keep rising and no extent is empty.
      if (index0 <= toc[i - 1].start || index0 > t.start) {
        error = "[TRACK " + std::to_string(t.number) + "] INDEX 0=" + std::to_string(index0) +
                " does not lie between the starts of track " + std::to_string(toc[i - 1].number) +
                " and " + name;
        return false;
      }
      from = index0;
    }
    extentStarts.push_back(from);
    layout.tracks.push_back(track);
    ImageExtent extent;
    extent.start = static_cast<int32_t>(from);
    extent.file = imgFile;
    extent.offset = static_cast<uint64_t>(from) * kRawSector;
    extent.stride = kRawSector;
    extent.format = format;
    layout.extents.push_back(extent);
  }
  // Lengths are set only once all extent starts are known: each extent ends where the next one
  // begins, and the last ends at the lead-out.
  for (size_t i = 0; i < layout.extents.size(); ++i)
    layout.extents[i].sectors = static_cast<int32_t>(
        (i + 1 < extentStarts.size() ? extentStarts[i + 1] : *leadOut) - extentStarts[i]);
  return true;
}

bool ReadCloneCdLayout(const std::string& ccdPath, ImageLayout& layout, std::string& error) {
  layout = {};
  // The path is made absolute and normalized, so FolderOf finds a folder even for a bare name, and
  // messages and layout.files carry the full path.
  const std::string path = std::filesystem::absolute(ccdPath).lexically_normal().string();
  const auto read = ReadTableFile(path, error);
  if (!read) return false;
  const std::string& text = *read;
  // The .img is the table's stem with ".img", matched in any letter case, and not a name taken
  // from the table.
  const std::string imgName = StemOf(path) + ".img";
  const std::string img = FindFileBeside(FolderOf(path), imgName);
  if (img.empty()) {
    error = path + ": its sectors are in " + imgName + " beside it, which is missing";
    return false;
  }
  if (!ParseCloneCd(text, img, layout, error)) {
    error = path + ": " + error;
    layout = {};
    return false;
  }
  layout.files = {path, img};
  // Any failure after parsing clears `layout`, so a caller never receives a partial one.
  if (CheckExtentFiles(layout, error)) return true;
  layout = {};
  return false;
}

}  // namespace zurik
