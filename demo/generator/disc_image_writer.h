#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace zurik {

// The forms a disc image is written in. Every form holds the same disc: the same tracks at the
// same places, a drive would read the same table of contents from each.
enum class ImageForm {
  OneBin,       // base.cue and base.bin: every track in one file of raw 2352-byte sectors
  BinPerTrack,  // base.cue and a file of raw sectors per track, "base (Track N).bin"
  IsoAndSound,  // base.cue, the data track as base.iso (2048-byte sectors) and a WAVE file per
                // audio track, "base (Track N).wav", the last one FLAC, "base (Track N).flac"
  CloneCd,      // base.ccd, base.img and base.sub (clone_cd_writer.h)
  Alcohol,      // base.mds and base.mdf (alcohol_writer.h)
};

// Writes a disc image in `form`, every file's name starting with `base`: the ISO 9660 image
// `iso` (none: a disc of music only) as data track 1, then each audio track (16-bit stereo
// samples at 44.1 kHz, interleaved) made up to whole sectors with silence. Every audio track
// but the disc's first has two seconds of silence before it (its pregap, not part of its
// music): stored in the track's file (INDEX 00) where the form keeps raw sectors, laid out by
// the sheet (PREGAP) where it keeps sound files. False with `error` when a file cannot be
// written.
bool WriteDiscImage(const std::string& base, const std::string& iso,
                    const std::vector<std::vector<int16_t>>& tracks, std::string& error,
                    ImageForm form = ImageForm::OneBin);

// The file an image written in `form` at `base` is opened by (its table: base.cue, base.ccd,
// base.mds).
std::string ImageFileOf(const std::string& base, ImageForm form);

// A sine tone of `hz` for `ms` milliseconds at a moderate level, in both channels.
std::vector<int16_t> ToneSamples(double hz, uint32_t ms);

}  // namespace zurik
