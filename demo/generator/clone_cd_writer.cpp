/*
 * Builds a CloneCD image from the ISO and the audio tracks. LayOutTracks gives each track its
 * number, start sector, sector count and raw bytes, and those records drive all three files. The
 * .ccd table lists the points A0, A1 and A2 and then one entry per track, with EntryAt turning
 * sector numbers into minutes, seconds and frames. The .img file is every track's bytes in order,
 * and the .sub file is zeros up to the lead-out. The table text is built with LF line ends, and
 * each one becomes CR LF as it is written.
 */
#include "clone_cd_writer.h"

#include <fstream>

#include "raw_sector.h"
#include "raw_tracks.h"

namespace zurik {

namespace {

// Two lowercase hex digits of the low eight bits, so 0xa0 gives "0xa0" and 4 gives "0x04"; any
// higher bits are dropped.
std::string Hex(int v) {
  static const char digits[] = "0123456789abcdef";
  return std::string("0x") + digits[v >> 4 & 15] + digits[v & 15];
}

// One point of the table of contents, its position given as minutes, seconds and frames (for
// A0 and A1 these hold track numbers and the disc's type, not a time).
std::string Entry(int index, int point, int control, int m, int s, int f) {
  // PLBA is computed for every point, A0 and A1 included, where the minutes field holds a track
  // number and the result is no real address.
  return "[Entry " + std::to_string(index) + "]\nSession=1\nPoint=" + Hex(point) +
         "\nADR=0x01\nControl=" + Hex(control) +
         "\nTrackNo=0\nAMin=0\nASec=0\nAFrame=0\nALBA=-150\nZero=0\nPMin=" + std::to_string(m) +
         "\nPSec=" + std::to_string(s) + "\nPFrame=" + std::to_string(f) +
         "\nPLBA=" + std::to_string((m * 60 + s) * kSectorsPerSecond + f - 150) + "\n";
}

std::string EntryAt(int index, int point, int control, size_t sector) {
  // Adds two seconds of sectors, so sector 0 lands at 00:02:00. Minutes are whole minutes of
  // sectors, seconds the rest modulo 60, and frames the sectors left within that second.
  const size_t msf = sector + 2 * kSectorsPerSecond;
  return Entry(index, point, control, static_cast<int>(msf / (60 * kSectorsPerSecond)),
               static_cast<int>(msf / kSectorsPerSecond % 60),
               static_cast<int>(msf % kSectorsPerSecond));
}

}  // namespace

bool WriteCloneCdImage(const std::string& base, const std::string& iso,
                       const std::vector<std::vector<int16_t>>& tracks, std::string& error) {
  const std::vector<RawTrack> disc = LayOutTracks(iso, tracks);
  if (disc.empty()) {
    error = base + ".ccd: a disc needs a track";
    return false;
  }
  // Control 0x04 marks a data track and 0x00 an audio one; A0 takes the first track's value, while
  // A1 and A2 take the last's.
  const auto control = [](const RawTrack& t) { return t.audio ? 0x00 : 0x04; };
  const RawTrack& last = disc.back();
  // The first sector after the last track, which both places A2 and sizes the .sub file.
  const size_t leadOut = last.start + last.sectors;
  // TocEntries counts the three points plus one entry per track. PreGapMode is 0 when the disc
  // starts with music and 1 when it starts with data.
  std::string ccd = "[CloneCD]\nVersion=3\n[Disc]\nTocEntries=" + std::to_string(disc.size() + 3) +
                    "\nSessions=1\nDataTracksScrambled=0\nCDTextLength=0\n[Session 1]\n"
                    "PreGapMode=" +
                    std::to_string(disc.front().audio ? 0 : 1) + "\nPreGapSubC=0\n";
  ccd += Entry(0, 0xa0, control(disc.front()), disc.front().number, 0, 0);
  ccd += Entry(1, 0xa1, control(last), last.number, 0, 0);
  ccd += EntryAt(2, 0xa2, control(last), leadOut);
  for (size_t i = 0; i < disc.size(); ++i)
    ccd += EntryAt(static_cast<int>(i) + 3, disc[i].number, control(disc[i]), disc[i].start);
  for (const RawTrack& t : disc)
    ccd += "[TRACK " + std::to_string(t.number) + "]\nMODE=" + (t.audio ? "0" : "1") +
           "\nINDEX 1=" + std::to_string(t.start) + "\n";
  std::ofstream img(base + ".img", std::ios::binary | std::ios::trunc);
  for (const RawTrack& t : disc) img << t.bytes;
  std::ofstream sub(base + ".sub", std::ios::binary | std::ios::trunc);
  // 96 zero bytes for each sector up to the lead-out.
  sub << std::string(leadOut * 96, '\0');
  // A Windows tool: its lines end in CR LF.
  std::ofstream table(base + ".ccd", std::ios::binary | std::ios::trunc);
  for (char c : ccd) {
    if (c == '\n') table << '\r';
    table << c;
  }
  // A stream that failed to open also fails here, so any of the three files failing gives this one
  // message.
  if (!img.flush() || !sub.flush() || !table.flush()) {
    error = base + ".ccd, .img or .sub cannot be written";
    return false;
  }
  return true;
}

}  // namespace zurik
