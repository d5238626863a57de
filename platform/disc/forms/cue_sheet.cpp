/*
 * Turns cue sheet text into a CueSheet of files, tracks and INDEX 00/01 entries, checking only
 * what the text itself can tell. One Parser walks the lines in order and hands each keyword to a
 * handler. The handler appends to the sheet and updates flags for the current track and file. The
 * first fault is kept as "line N: ..." and stops the walk. ReadCueSheet reduces the result to the
 * distinct file names, and CueSectorBytes gives the bytes a mode's sector takes in a raw file.
 */
#include "platform/disc/forms/cue_sheet.h"

#include <algorithm>
#include <optional>

#include "base/text_util.h"
#include "platform/disc/forms/sheet_words.h"

namespace zurik {

namespace {

// Enough for any sheet of a disc; bounds the work on a damaged one.
constexpr size_t kMostFiles = 200;

// Maps a FILE line's type word, in any letter case, to how its data is stored; every sound format
// shares Sound, which is decoded rather than read as raw sectors, and an unknown word gives
// nothing.
std::optional<CueFileType> FileType(const std::string& word) {
  const std::string w = FoldCase(word);
  if (w == "binary") return CueFileType::Binary;
  if (w == "motorola") return CueFileType::Motorola;
  if (w == "wave" || w == "mp3" || w == "aiff" || w == "flac" || w == "ogg" || w == "opus")
    return CueFileType::Sound;
  return std::nullopt;
}

// The same for a TRACK line's mode word; the number after the slash is the bytes a sector takes in
// the file.
std::optional<CueTrackMode> TrackMode(const std::string& word) {
  const std::string w = FoldCase(word);
  if (w == "audio") return CueTrackMode::Audio;
  if (w == "mode1/2352") return CueTrackMode::Mode1Raw;
  if (w == "mode1/2048") return CueTrackMode::Mode1Cooked;
  if (w == "mode2/2352") return CueTrackMode::Mode2Raw;
  if (w == "mode2/2336") return CueTrackMode::Mode2Cooked;
  return std::nullopt;
}

class Parser {
 public:
  // The loop condition skips every line after the first fault, and words other than FILE, TRACK,
  // INDEX, PREGAP and POSTGAP pass without effect.
  CueSheet Parse(std::string_view text) {
    const auto lines = SheetLines(text);
    for (size_t i = 0; i < lines.size() && sheet_.error.empty(); ++i) {
      line_ = i + 1;
      const auto words = SheetWords(lines[i]);
      if (words.empty()) continue;
      const std::string key = FoldCase(words[0]);
      if (key == "file")
        File(words);
      else if (key == "track")
        Track(words);
      else if (key == "index")
        Index(words);
      else if (key == "pregap" || key == "postgap")
        Gap(key, words);
      // REM, TITLE, PERFORMER, FLAGS, ISRC, CATALOG... say nothing about where sectors lie.
    }
    // No TRACK follows the last track, so it is closed here; a sheet ending with "TRACK 02 AUDIO"
    // and no INDEX fails with "track 2 has no INDEX 01" at that TRACK's line.
    if (sheet_.error.empty()) EndTrack();
    if (sheet_.error.empty() && sheet_.tracks.empty())
      sheet_.error = "the cue sheet lists no track";
    // Likewise no FILE follows the last FILE, so the check that it held an index, otherwise done
    // in File, is made here.
    if (sheet_.error.empty() && !sheet_.files.empty() && !fileHasIndex_)
      Fail(sheet_.files.back().line, "FILE \"" + sheet_.files.back().name + "\" holds no track");
    return std::move(sheet_);
  }

 private:
  // The first fault wins, so a check made at the sheet's end cannot replace one found earlier.
  void Fail(size_t line, const std::string& what) {
    if (sheet_.error.empty()) sheet_.error = AtLine(line, what);
  }
  void Fail(const std::string& what) { Fail(line_, what); }

  void File(const std::vector<std::string>& words) {
    if (words.size() < 2 || words[1].empty()) return Fail("FILE names no data file");
    if (words.size() < 3) return Fail("FILE \"" + words[1] + "\" has no file type");
    const auto type = FileType(words[2]);
    if (!type)
      return Fail("FILE \"" + words[1] + "\" has the type " + words[2] +
                  ", not BINARY, MOTOROLA, WAVE, AIFF or MP3");
    // A new FILE closes the one before it, which must have received an INDEX 00 or 01; the fault
    // names the earlier FILE's line.
    if (!sheet_.files.empty() && !fileHasIndex_)
      return Fail(sheet_.files.back().line,
                  "FILE \"" + sheet_.files.back().name + "\" holds no track");
    if (sheet_.files.size() >= kMostFiles) return Fail("more than 200 FILEs");
    sheet_.files.push_back({words[1], *type, line_});
    fileHasIndex_ = false;
  }

  void Track(const std::vector<std::string>& words) {
    // SheetNumber caps the number at 99, so "100" is refused there, and "0" passes it only to be
    // refused by the check below.
    const auto number = words.size() >= 2 ? SheetNumber(words[1], 99) : std::nullopt;
    if (!number || *number < 1)
      return Fail("a track number from 1 to 99 is needed, not \"" +
                  (words.size() >= 2 ? words[1] : std::string()) + "\"");
    if (sheet_.files.empty()) return Fail("track " + words[1] + " comes before any FILE");
    // Track numbers must rise strictly, but they may skip: 1 then 3 is accepted.
    if (!sheet_.tracks.empty() && *number <= sheet_.tracks.back().number)
      return Fail("track " + std::to_string(*number) + " comes after track " +
                  std::to_string(sheet_.tracks.back().number) + ": the tracks are out of order");
    const auto mode = words.size() >= 3 ? TrackMode(words[2]) : std::nullopt;
    if (!mode)
      return Fail("track " + std::to_string(*number) + " has the mode \"" +
                  (words.size() >= 3 ? words[2] : std::string()) +
                  "\", not AUDIO, MODE1/2352, MODE1/2048, MODE2/2352 or MODE2/2336");
    // Closing the previous track before pushing the new one makes EndTrack test the previous
    // track's hasIndex1_ flag, which is then reset.
    EndTrack();
    CueTrack track;
    track.number = *number;
    track.mode = *mode;
    track.line = line_;
    sheet_.tracks.push_back(track);
    hasIndex0_ = hasIndex1_ = false;
  }

  // A track ends at the next TRACK or at the sheet's end: it must have had its INDEX 01.
  void EndTrack() {
    if (!sheet_.tracks.empty() && !hasIndex1_)
      Fail(sheet_.tracks.back().line,
           "track " + std::to_string(sheet_.tracks.back().number) + " has no INDEX 01");
  }

  void Index(const std::vector<std::string>& words) {
    if (sheet_.tracks.empty()) return Fail("INDEX comes before any TRACK");
    const auto number = words.size() >= 2 ? SheetNumber(words[1], 99) : std::nullopt;
    if (!number) return Fail("an index number from 00 to 99 is needed");
    const std::string time = words.size() >= 3 ? words[2] : std::string();
    const auto at = SheetTime(time);
    if (!at) return Fail("\"" + time + "\" is not a time mm:ss:ff");
    const CueTrack& track = sheet_.tracks.back();
    const std::string name = "track " + std::to_string(track.number);
    // Indexes above 01 are only checked for order against INDEX 01 and are not stored.
    if (*number > 1) {
      if (!hasIndex1_) return Fail("INDEX " + words[1] + " of " + name + " comes before INDEX 01");
      return;
    }
    if (*number == 0 && (hasIndex0_ || hasIndex1_))
      return Fail("INDEX 00 of " + name + " comes again or after its INDEX 01");
    if (*number == 1 && hasIndex1_) return Fail(name + " has a second INDEX 01");
    // An index belongs to the FILE named last, so a track's INDEX 00 may lie in one file and its
    // INDEX 01 in the next.
    const size_t file = sheet_.files.size() - 1;
    // Every index lies after the one before it in the same file, so each track holds a sector
    // at least; a track's INDEX 01 may lie where its INDEX 00 does (no pregap).
    if (!sheet_.indexes.empty() && sheet_.indexes.back().file == file) {
      const CueIndex& last = sheet_.indexes.back();
      // With hasIndex0_ and hasIndex1_ checked above, a last index of this same track can only be
      // its INDEX 00, met now by its INDEX 01.
      const bool sameTrack = last.track == sheet_.tracks.size() - 1;
      if (sameTrack && *at < last.at)
        return Fail("INDEX 01 of " + name + " at " + time + " comes before its INDEX 00 at " +
                    SheetTimeText(last.at));
      if (*at < last.at || (*at == last.at && !sameTrack))
        return Fail(name + " starts at " + time +
                    ", not after the track before it: the tracks are out of order");
      // INDEX 00 at 02:00:00 and INDEX 01 at 02:00:00 of one track keep only the INDEX 01, so no
      // empty pregap is stored; equal times of two different tracks were refused just above.
      if (*at == last.at) sheet_.indexes.pop_back();  // an empty pregap
    }
    sheet_.indexes.push_back({sheet_.tracks.size() - 1, *number, file, *at, line_});
    (*number == 0 ? hasIndex0_ : hasIndex1_) = true;
    fileHasIndex_ = true;
  }

  // A PREGAP must come before the track's INDEX 01, while a POSTGAP may come anywhere in the
  // track; a second one of either kind replaces the first, and "00:02:00" stores 150 sectors.
  void Gap(const std::string& key, const std::vector<std::string>& words) {
    const std::string upper = key == "pregap" ? "PREGAP" : "POSTGAP";
    if (sheet_.tracks.empty()) return Fail(upper + " comes before any TRACK");
    const std::string time = words.size() >= 2 ? words[1] : std::string();
    const auto length = SheetTime(time);
    if (!length) return Fail("\"" + time + "\" is not a time mm:ss:ff");
    if (key == "pregap" && hasIndex1_)
      return Fail("PREGAP of track " + std::to_string(sheet_.tracks.back().number) +
                  " comes after its INDEX 01");
    (key == "pregap" ? sheet_.tracks.back().pregap : sheet_.tracks.back().postgap) = *length;
  }

  CueSheet sheet_;
  size_t line_ = 0;
  // Whether the current track has had its INDEX 00.
  bool hasIndex0_ = false;
  bool hasIndex1_ = false;
  // Whether the last FILE has had an INDEX 00 or 01 stored; an index above 01 does not set it.
  bool fileHasIndex_ = false;
};

}  // namespace

CueSheet ParseCueSheet(std::string_view text) {
  return Parser().Parse(text);
}

// Keeps the parse error but still lists the files named before the fault, each once.
ImageSheet ReadCueSheet(std::string_view text) {
  const CueSheet cue = ParseCueSheet(text);
  ImageSheet sheet;
  sheet.error = cue.error;
  for (const CueFile& f : cue.files)
    if (std::find(sheet.files.begin(), sheet.files.end(), f.name) == sheet.files.end())
      sheet.files.push_back(f.name);
  return sheet;
}

// AUDIO and both raw modes take 2352 bytes and fall to the default.
uint32_t CueSectorBytes(CueTrackMode mode) {
  switch (mode) {
    case CueTrackMode::Mode1Cooked:
      return 2048;
    case CueTrackMode::Mode2Cooked:
      return 2336;
    default:
      return 2352;
  }
}

}  // namespace zurik
