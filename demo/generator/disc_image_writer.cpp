/*
 * Writes a disc image in one of five forms. CloneCd and Alcohol are handed to their own writers.
 * For the other three, a cue sheet is built as text while the data files are written, and it is
 * saved as base.cue even when a data file failed. WriteRaw puts raw sectors into one file or one
 * per track and keeps a file-relative sector count for the INDEX lines. WriteIsoAndSound writes
 * the ISO as user-data sectors and the music through libsndfile, marking pregaps with PREGAP
 * rather than stored silence. ImageFileOf names the table a reader opens, and ToneSamples makes
 * test sound.
 */
#include "disc_image_writer.h"

#include <sndfile.h>

#include <cmath>
#include <cstdio>
#include <fstream>

#include "alcohol_writer.h"
#include "clone_cd_writer.h"
#include "raw_sector.h"

namespace zurik {

namespace {

// Two seconds of sectors of silence, placed before each audio track except track 1.
constexpr size_t kPregapSectors = 2 * kSectorsPerSecond;

// With no slash, find_last_of gives npos, and npos + 1 wraps to 0, so the whole path is kept.
std::string FileName(const std::string& path) {
  return path.substr(path.find_last_of('/') + 1);
}

std::string TrackFile(const std::string& base, int number, const char* extension) {
  return base + " (Track " + std::to_string(number) + ")" + extension;
}

// The data track's sectors of user data: the ISO image made up to whole sectors.
std::string DataSectors(const std::string& iso) {
  std::string data = iso;
  // Rounds up to a whole number of sectors with zero bytes. An empty image stays empty, and one
  // byte past a multiple adds a full sector.
  data.resize((data.size() + kDataSectorBytes - 1) / kDataSectorBytes * kDataSectorBytes, '\0');
  return data;
}

// The samples made up to whole sectors (one at least) with silence.
std::vector<int16_t> WholeSectors(const std::vector<int16_t>& samples) {
  std::vector<int16_t> padded = samples;
  // Frames (sample pairs) rounded up to a multiple of a sector's frames. The max then gives an
  // empty track one sector of silence.
  const size_t frames = (padded.size() / 2 + kAudioFramesPerSector - 1) / kAudioFramesPerSector *
                        kAudioFramesPerSector;
  padded.resize(std::max<size_t>(frames, kAudioFramesPerSector) * 2, 0);
  return padded;
}

std::string Track(int number, const char* mode) {
  char line[32];
  // The track number is always two digits, as in "  TRACK 03 AUDIO".
  std::snprintf(line, sizeof line, "  TRACK %02d %s\n", number, mode);
  return line;
}

std::string Index(int number, size_t sector) {
  // Assumes a one-digit index number, giving "INDEX 00" or "INDEX 01".
  return "    INDEX 0" + std::to_string(number) + " " + Msf(sector) + "\n";
}

void WriteSamples(std::ofstream& out, const std::vector<int16_t>& samples) {
  // CD audio is little-endian, as this machine's samples are.
  out.write(reinterpret_cast<const char*>(samples.data()),
            static_cast<std::streamsize>(samples.size() * 2));
}

bool WriteSound(const std::string& path, int format, const std::vector<int16_t>& samples) {
  SF_INFO info{};
  info.samplerate = 44100;
  info.channels = 2;
  info.format = format;
  SNDFILE* file = sf_open(path.c_str(), SFM_WRITE, &info);
  if (!file) return false;
  const auto frames = static_cast<sf_count_t>(samples.size() / 2);
  const bool written = sf_writef_short(file, samples.data(), frames) == frames;
  // The file is always closed. Success needs every frame written and the close to succeed.
  return sf_close(file) == 0 && written;
}

// Raw sectors, in one file or a file per track.
bool WriteRaw(const std::string& base, const std::string& iso,
              const std::vector<std::vector<int16_t>>& tracks, bool perTrack, std::string& cue) {
  std::ofstream bin;
  // Each call closes the previous file and adds a FILE line naming the new one, so the TRACK lines
  // that follow belong to it.
  const auto open = [&](const std::string& path) {
    bin.close();
    bin.open(path, std::ios::binary | std::ios::trunc);
    cue += "FILE \"" + FileName(path) + "\" BINARY\n";
    return bin.good();
  };
  if (!perTrack && !open(base + ".bin")) return false;
  size_t sector = 0;  // of the disc, which counts the data sectors
  // In one file, `at` keeps running across tracks. Per track it is reset for each new file, so
  // INDEX lines are relative to their own file.
  size_t at = 0;      // of the current file
  int number = 1;
  if (!iso.empty()) {
    if (perTrack && !open(TrackFile(base, number, ".bin"))) return false;
    // The data track is always track 1, with INDEX 01 at the start of its file.
    cue += Track(number++, "MODE1/2352") + Index(1, 0);
    const std::string data = DataSectors(iso);
    for (size_t byte = 0; byte < data.size(); byte += kDataSectorBytes, ++at)
      bin << RawDataSector(sector++, &data[byte]);
  }
  for (const auto& samples : tracks) {
    if (perTrack) {
      if (!open(TrackFile(base, number, ".bin"))) return false;
      at = 0;
    }
    cue += Track(number, "AUDIO");
    // Every audio track numbered above 1 first gets stored silence. INDEX 00 marks its start and
    // INDEX 01 falls two seconds later. For example, after a 100-sector data track in one file,
    // track 2 has INDEX 00 at sector 100 and INDEX 01 at 100 plus the pregap.
    if (number > 1) {
      cue += Index(0, at);
      WriteSamples(bin, std::vector<int16_t>(kPregapSectors * kAudioFramesPerSector * 2, 0));
      at += kPregapSectors;
      sector += kPregapSectors;
    }
    cue += Index(1, at);
    const std::vector<int16_t> padded = WholeSectors(samples);
    WriteSamples(bin, padded);
    // Sectors taken up by the padded samples: frames divided by frames per sector.
    at += padded.size() / 2 / kAudioFramesPerSector;
    sector += padded.size() / 2 / kAudioFramesPerSector;
    ++number;
  }
  // Only the file still open is flushed and checked here; earlier ones were closed by open.
  return bin.flush().good();
}

// The data track as a file of user data, the music as sound files.
bool WriteIsoAndSound(const std::string& base, const std::string& iso,
                      const std::vector<std::vector<int16_t>>& tracks, std::string& cue) {
  int number = 1;
  if (!iso.empty()) {
    std::ofstream data(base + ".iso", std::ios::binary | std::ios::trunc);
    data << DataSectors(iso);
    if (!data.flush()) return false;
    cue += "FILE \"" + FileName(base) + ".iso\" BINARY\n" + Track(number++, "MODE1/2048") +
           Index(1, 0);
  }
  for (size_t i = 0; i < tracks.size(); ++i, ++number) {
    // The last audio track is written as FLAC and the others as WAV, all 16-bit PCM.
    const bool last = i + 1 == tracks.size();
    const std::string path = TrackFile(base, number, last ? ".flac" : ".wav");
    const int format = (last ? SF_FORMAT_FLAC : SF_FORMAT_WAV) | SF_FORMAT_PCM_16;
    if (!WriteSound(path, format, WholeSectors(tracks[i]))) return false;
    cue += "FILE \"" + FileName(path) + "\" WAVE\n" + Track(number, "AUDIO");
    // The pregap lives only in the sheet, so each sound file's INDEX 01 is at 00:00:00.
    if (number > 1) cue += "    PREGAP " + Msf(kPregapSectors) + "\n";
    cue += Index(1, 0);
  }
  return true;
}

}  // namespace

bool WriteDiscImage(const std::string& base, const std::string& iso,
                    const std::vector<std::vector<int16_t>>& tracks, std::string& error,
                    ImageForm form) {
  if (form == ImageForm::CloneCd) return WriteCloneCdImage(base, iso, tracks, error);
  if (form == ImageForm::Alcohol) return WriteAlcoholImage(base, iso, tracks, error);
  std::string cue;
  const bool written = form == ImageForm::IsoAndSound
                           ? WriteIsoAndSound(base, iso, tracks, cue)
                           : WriteRaw(base, iso, tracks, form == ImageForm::BinPerTrack, cue);
  // The sheet is written even when the data files failed, and either failure gives the same error.
  std::ofstream sheet(base + ".cue", std::ios::binary | std::ios::trunc);
  sheet << cue;
  if (!written || !sheet.flush()) {
    error = base + ": the image's files cannot be written";
    return false;
  }
  return true;
}

std::string ImageFileOf(const std::string& base, ImageForm form) {
  switch (form) {
    case ImageForm::CloneCd:
      return base + ".ccd";
    case ImageForm::Alcohol:
      return base + ".mds";
    default:
      return base + ".cue";
  }
}

std::vector<int16_t> ToneSamples(double hz, uint32_t ms) {
  // Frames are truncated to whole ones, so 10 ms gives 441. Both channels get the same sample, at
  // an amplitude of 8000.
  const size_t frames = static_cast<size_t>(ms) * 44100 / 1000;
  std::vector<int16_t> samples(frames * 2);
  for (size_t i = 0; i < frames; ++i) {
    const auto v =
        static_cast<int16_t>(8000 * std::sin(2 * M_PI * hz * static_cast<double>(i) / 44100));
    samples[2 * i] = samples[2 * i + 1] = v;
  }
  return samples;
}

}  // namespace zurik
