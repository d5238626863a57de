/*
 * Lays a parsed cue sheet onto disc sectors, given the measured size of each file it names.
 * ReadCueLayout reads and parses the sheet, then finds and measures each file: sound files in
 * frames, other files in bytes. LayOutCueSheet hands these to Layout, which walks the sheet's
 * indexes file by file in one pass. As it goes, it adds silence extents for pregaps and postgaps
 * and stored extents for each run of the file, and records each track's INDEX 01. Tracks then cuts
 * the disc into DiscTracks at those starts.
 */
#include "platform/disc/forms/cue_layout.h"

#include <algorithm>
#include <filesystem>
#include <limits>

#include "platform/disc/forms/beside.h"
#include "platform/disc/forms/sheet_words.h"
#include "platform/disc/forms/sound_file.h"

namespace zurik {

namespace fs = std::filesystem;

namespace {

// One CD sector of audio is 588 stereo 16-bit frames (2352 bytes), and sound-file positions are
// counted in frames.
constexpr int64_t kFramesPerSector = 588;
// The disc position is kept in int64 but capped here, so every int32 cast of a start or a length
// fits.
constexpr int64_t kMostSectors = std::numeric_limits<int32_t>::max();

// Raw Mode 2 is read as Form 1. A value not in the switch yields Silence.
SectorFormat FormatOf(CueTrackMode mode, CueFileType type) {
  switch (mode) {
    case CueTrackMode::Audio:
      return type == CueFileType::Sound      ? SectorFormat::EncodedAudio
             : type == CueFileType::Motorola ? SectorFormat::AudioSwapped
                                             : SectorFormat::Audio;
    case CueTrackMode::Mode1Raw:
      return SectorFormat::Mode1;
    case CueTrackMode::Mode1Cooked:
      return SectorFormat::Cooked;
    case CueTrackMode::Mode2Raw:
      return SectorFormat::Mode2Form1;
    case CueTrackMode::Mode2Cooked:
      return SectorFormat::Mode2Cooked;
  }
  return SectorFormat::Silence;
}

// Keeps the next free disc sector in disc_ and the first error in error_; after an error, every
// step does nothing more. It holds references to its arguments, so it must not outlive one Make
// call.
class Layout {
 public:
  Layout(const CueSheet& sheet, const std::string& sheetPath,
         const std::vector<CueFileFacts>& files)
      : sheet_(sheet), sheetPath_(sheetPath), files_(files) {}

  std::optional<ImageLayout> Make(std::string& error) {
    layout_.files.push_back(sheetPath_);
    // -1 marks a track whose INDEX 01 has not yet been met.
    starts_.assign(sheet_.tracks.size(), -1);
    size_t next = 0;
    // The indexes are taken as grouped by file in the sheet's order. Each file gets the run of
    // indexes whose file is f, starting where the previous file's run ended.
    for (size_t f = 0; f < sheet_.files.size() && error_.empty(); ++f) {
      const CueFileFacts& facts = files_[f];
      // A file named twice is listed in layout.files once.
      if (std::find(layout_.files.begin(), layout_.files.end(), facts.path) == layout_.files.end())
        layout_.files.push_back(facts.path);
      size_t end = next;
      while (end < sheet_.indexes.size() && sheet_.indexes[end].file == f) ++end;
      LayFile(f, next, end);
      next = end;
    }
    // The last track's postgap is laid after all the files.
    if (began_) Silence(sheet_.tracks[*began_].postgap);
    if (error_.empty()) Tracks();
    if (!error_.empty()) {
      error = error_;
      return std::nullopt;
    }
    return std::move(layout_);
  }

 private:
  // The file's sectors in order, cut where an index starts a new track's mode, with the
  // silences of the tracks begun in between.
  void LayFile(size_t f, size_t first, size_t end) {
    const CueFile& file = sheet_.files[f];
    const CueFileFacts& facts = files_[f];
    const bool sound = file.type == CueFileType::Sound;
    // What comes before the file's first index belongs to the track of that index.
    size_t track = sheet_.indexes[first].track;
    // Beginning the track first places its pregap silence ahead of the file's first sector.
    Begin(track);
    int64_t at = 0;     // sector of the file where the current run starts
    uint64_t byte = 0;  // its byte, for raw files
    for (size_t i = first; i < end && error_.empty(); ++i) {
      const CueIndex& index = sheet_.indexes[i];
      const uint32_t size = CueSectorBytes(sheet_.tracks[track].mode);
      // Bytes are summed run by run because each run uses its own track's sector size. Example:
      // from byte 0 in a 2352-byte track, an index at sector 100 lies at byte 235,200. A following
      // index at sector 150 in a 2048-byte track lies at 235,200 + 50 × 2048 = 337,600.
      const uint64_t indexByte = byte + static_cast<uint64_t>(index.at - at) * size;
      const uint32_t nextSize = CueSectorBytes(sheet_.tracks[index.track].mode);
      // A raw file must hold the index's whole first sector, measured in the index's own track's
      // size. A sound file only has to reach the index's first frame.
      const bool past =
          sound ? index.at * kFramesPerSector >= facts.frames : indexByte + nextSize > facts.bytes;
      if (past) return PastEnd(index, facts, sound, nextSize);
      Stored(f, track, at, index.at - at, byte);
      at = index.at;
      byte = indexByte;
      track = index.track;
      Begin(track);
      // Only INDEX 01 sets a track's start, and it is placed after any silence Begin just added,
      // so a pregap counts toward the track before.
      if (index.number == 1) starts_[track] = disc_;
    }
    if (!error_.empty()) return;
    // A partial last sector counts as a whole sector in a sound file but is dropped in a raw one.
    // Example: 1000 frames give 2 sectors, and 10 × 2352 + 100 bytes give 10 sectors. std::min
    // stops the unsigned subtraction from wrapping.
    const int64_t sectors = sound
                                ? (facts.frames + kFramesPerSector - 1) / kFramesPerSector - at
                                : static_cast<int64_t>((facts.bytes - std::min(facts.bytes, byte)) /
                                                       CueSectorBytes(sheet_.tracks[track].mode));
    Stored(f, track, at, sectors, byte);
  }

  void PastEnd(const CueIndex& index, const CueFileFacts& facts, bool sound, uint32_t size) {
    // A raw file shorter than one sector gets its own message.
    if (!sound && facts.bytes < size) {
      error_ = facts.path + ": " + std::to_string(facts.bytes) +
               " bytes, shorter than one sector of a disc";
      return;
    }
    const int64_t held = sound ? (facts.frames + kFramesPerSector - 1) / kFramesPerSector
                               : static_cast<int64_t>(facts.bytes / size);
    error_ = facts.path + ": INDEX 0" + std::to_string(index.number) + " of track " +
             std::to_string(sheet_.tracks[index.track].number) + " at " + SheetTimeText(index.at) +
             " (" + sheetPath_ + " line " + std::to_string(index.line) +
             ") lies past the file's end: it holds " + SheetTimeText(held) + " (" +
             std::to_string(held) + " sectors" +
             (sound ? "" : ", " + std::to_string(facts.bytes) + " bytes") + ")";
  }

  // Starts a track on the disc: the silence after the track before, then its own before it.
  void Begin(size_t track) {
    // An index of a track already begun, or of an earlier track, adds no silence, so each gap is
    // laid only once.
    if (began_ && *began_ >= track) return;
    if (began_) Silence(sheet_.tracks[*began_].postgap);
    Silence(sheet_.tracks[track].pregap);
    began_ = track;
  }

  void Silence(int64_t sectors) {
    if (sectors <= 0 || !Room(sectors)) return;
    ImageExtent e;
    e.start = static_cast<int32_t>(disc_);
    e.sectors = static_cast<int32_t>(sectors);
    e.format = SectorFormat::Silence;
    Add(e);
  }

  // Adds a stretch, joined to the one before when it goes on where that one ends.
  void Add(const ImageExtent& e) {
    // disc_ advances whether or not the stretch joins the one before.
    disc_ += e.sectors;
    if (!layout_.extents.empty()) {
      ImageExtent& last = layout_.extents.back();
      // EncodedAudio offsets count frames, so one sector steps 588 and not the stride. Example:
      // audio at offset 0 with 100 sectors of stride 2352 joins a next stretch at offset 235,200.
      const uint64_t step =
          last.format == SectorFormat::EncodedAudio ? kFramesPerSector : last.stride;
      if (last.format == e.format && last.file == e.file && last.stride == e.stride &&
          last.offset + static_cast<uint64_t>(last.sectors) * step == e.offset) {
        last.sectors += e.sectors;
        return;
      }
    }
    layout_.extents.push_back(e);
  }

  void Stored(size_t f, size_t track, int64_t at, int64_t sectors, uint64_t byte) {
    if (sectors <= 0 || !Room(sectors)) return;
    const CueFile& file = sheet_.files[f];
    const CueTrack& t = sheet_.tracks[track];
    // A sound file's decoded frames can only be audio sectors.
    if (file.type == CueFileType::Sound && t.mode != CueTrackMode::Audio) {
      error_ = sheetPath_ + ": line " + std::to_string(t.line) + ": track " +
               std::to_string(t.number) + " is a data track, but \"" + file.name +
               "\" is a sound file";
      return;
    }
    ImageExtent e;
    e.start = static_cast<int32_t>(disc_);
    e.sectors = static_cast<int32_t>(sectors);
    e.file = files_[f].path;
    e.format = FormatOf(t.mode, file.type);
    if (e.format == SectorFormat::EncodedAudio) {
      // Example: at sector 75 of the file, the offset is 75 × 588 = 44,100 frames.
      e.offset = static_cast<uint64_t>(at * kFramesPerSector);
    } else {
      e.offset = byte;
      e.stride = CueSectorBytes(t.mode);
    }
    Add(e);
  }

  bool Room(int64_t sectors) {
    // The first error is kept, and the stretch is not laid.
    if (disc_ + sectors <= kMostSectors) return true;
    if (error_.empty()) error_ = sheetPath_ + ": lays out more sectors than a disc can hold";
    return false;
  }

  void Tracks() {
    for (size_t t = 0; t < sheet_.tracks.size(); ++t) {
      const CueTrack& track = sheet_.tracks[t];
      // A track runs from its INDEX 01 to the next track's INDEX 01, or to the end of the laid
      // disc for the last track.
      const int64_t end = t + 1 < sheet_.tracks.size() ? starts_[t + 1] : disc_;
      // This fails when a track has no INDEX 01, or when its start is not before the next track's
      // start.
      if (starts_[t] < 0 || end <= starts_[t]) {
        error_ = sheetPath_ + ": line " + std::to_string(track.line) + ": track " +
                 std::to_string(track.number) + " holds no sector";
        return;
      }
      DiscTrack d;
      d.number = track.number;
      d.audio = track.mode == CueTrackMode::Audio;
      d.start = static_cast<int32_t>(starts_[t]);
      d.sectors = static_cast<int32_t>(end - starts_[t]);
      layout_.tracks.push_back(d);
    }
  }

  // These are references to the caller's sheet, path and measurements.
  const CueSheet& sheet_;
  const std::string& sheetPath_;
  const std::vector<CueFileFacts>& files_;
  ImageLayout layout_;
  std::vector<int64_t> starts_;  // each track's INDEX 01 on the disc
  std::optional<size_t> began_;  // the last track begun
  int64_t disc_ = 0;             // the next sector of the disc
  std::string error_;
};

}  // namespace

std::optional<ImageLayout> LayOutCueSheet(const CueSheet& sheet, const std::string& sheetPath,
                                          const std::vector<CueFileFacts>& files,
                                          std::string& error) {
  if (!sheet.error.empty()) {
    error = sheetPath + ": " + sheet.error;
    return std::nullopt;
  }
  // Measurements are matched to the sheet's files by position, so there must be one for each file.
  if (files.size() != sheet.files.size()) {
    error = sheetPath + ": its files were not all measured";
    return std::nullopt;
  }
  return Layout(sheet, sheetPath, files).Make(error);
}

std::optional<ImageLayout> ReadCueLayout(const std::string& sheetPath, std::string& error) {
  const auto text = ReadTableFile(sheetPath, error);
  if (!text) return std::nullopt;
  const CueSheet sheet = ParseCueSheet(*text);
  if (!sheet.error.empty()) {
    error = sheetPath + ": " + sheet.error;
    return std::nullopt;
  }
  std::vector<CueFileFacts> facts;
  for (const CueFile& file : sheet.files) {
    // A name with a path that leads nowhere falls back to its last part beside the sheet.
    const auto path = FindBeside(sheetPath, file.name);
    if (!path) {
      error = sheetPath + ": the data file " + file.name + " it names is missing";
      return std::nullopt;
    }
    CueFileFacts f;
    f.path = *path;
    if (file.type == CueFileType::Sound) {
      // When the sound file cannot be opened, nothing is returned.
      const auto sound = SoundFile::Open(*path, error);
      if (!sound) return std::nullopt;
      f.frames = sound->Frames();
    } else {
      std::error_code ec;
      f.bytes = fs::file_size(*path, ec);
      if (ec) {
        error = *path + ": cannot be read (" + ec.message() + ")";
        return std::nullopt;
      }
    }
    facts.push_back(f);
  }
  return LayOutCueSheet(sheet, sheetPath, facts, error);
}

}  // namespace zurik
