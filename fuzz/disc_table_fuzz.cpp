// The tables of contents of CloneCD (.ccd, text) and Alcohol 120% (.mds, binary) images. The
// first byte chooses which the rest is. A table either reads into tracks in order and extents
// that cover the disc without gaps or overlaps, or is refused with a message; nothing is read
// past it. A table that reads is then opened as an image beside a small data file.
#include <cstdlib>
#include <string>

#include "fuzz/fuzz_support.h"
#include "platform/disc/forms/alcohol.h"
#include "platform/disc/forms/clone_cd.h"

namespace {

void Check(bool ok, const zurik::ImageLayout& layout, const std::string& error) {
  if (!ok) {
    if (error.empty()) std::abort();  // refused without a word
    return;
  }
  if (layout.tracks.empty() || layout.extents.empty()) std::abort();
  for (size_t i = 0; i < layout.tracks.size(); ++i) {
    const auto& t = layout.tracks[i];
    if (t.sectors <= 0 || t.start < 0) std::abort();
    if (i > 0 && (t.number <= layout.tracks[i - 1].number ||
                  t.start != layout.tracks[i - 1].start + layout.tracks[i - 1].sectors))
      std::abort();
  }
  int64_t next = layout.extents.front().start;
  for (const auto& e : layout.extents) {
    if (e.start != next || e.sectors <= 0) std::abort();
    next += e.sectors;
  }
  const auto& last = layout.tracks.back();
  if (next != int64_t{last.start} + last.sectors) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace zurik;
  if (size < 1) return 0;
  const std::string_view rest = fuzz::AsText(data + 1, size - 1);
  const bool cloneCd = data[0] % 2 == 0;
  ImageLayout layout;
  std::string error;
  const bool ok =
      cloneCd ? ParseCloneCd(rest, "disc.img", layout, error) : ParseAlcohol(rest, layout, error);
  Check(ok, layout, error);
  if (!ok) return 0;
  const std::string folder = fuzz::WorkFolder();
  const std::string table = folder + (cloneCd ? "disc.ccd" : "disc.mds");
  fuzz::WriteFile(table, rest);
  fuzz::WriteFile(folder + (cloneCd ? "disc.img" : "disc.mdf"), std::string(50 * 2352, '\0'));
  const bool read =
      cloneCd ? ReadCloneCdLayout(table, layout, error) : ReadAlcoholLayout(table, layout, error);
  Check(read, layout, error);
  return 0;
}
