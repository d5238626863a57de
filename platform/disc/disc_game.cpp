#include "platform/disc/disc_game.h"

#include <cdio/cdio.h>
#include <sys/stat.h>

#include <filesystem>
#include <memory>
#include <vector>

#include "base/text_util.h"
#include "platform/disc/disc.h"
#include "platform/disc/disc_audio.h"
#include "platform/disc/cache/disc_cache.h"
#include "platform/disc/iso/iso_copy.h"
#include "platform/files/user_folders.h"

namespace zurik {

namespace fs = std::filesystem;

namespace {

// The readable part of a copy's folder name, in bytes: the rest is the hash.
constexpr size_t kMostKeyNameBytes = 80;

// What changes when the image changes: the name, size and time of every file it is made of.
// Where it lies is left out, so an image moved keeps its copy.
std::string ImageIdentity(const std::vector<std::string>& files) {
  std::string identity;
  for (const fs::path file : files) {
    struct stat st {};
    if (stat(file.c_str(), &st) != 0) continue;
    identity += "|" + file.filename().string() + ":" + std::to_string(st.st_size) + ":" +
                std::to_string(st.st_mtim.tv_sec) + "." + std::to_string(st.st_mtim.tv_nsec);
  }
  return identity;
}

std::string DescribeListing(const IsoListing& listing) {
  bool start = false;
  for (const IsoItem& item : listing.items)
    start = start ||
            (!item.folder && item.parent == IsoItem::kRoot && EqualsNoCase(item.name, "open.scn"));
  const auto count = [](uint32_t n, const char* what) {
    return std::to_string(n) + " " + what + (n == 1 ? "" : "s");
  };
  return count(listing.files, "file") + " in " + count(listing.folders + 1, "folder") + ", " +
         (start ? "with" : "without") + " open.scn";
}

}  // namespace

ImageGame PrepareImageGame(const std::string& image, const std::string& cacheHome,
                           const CopyProgress& progress) {
  ImageGame game;
  game.image = image;
  auto disc = Disc::Open(image, game.error);
  if (!disc) return game;
  if (!disc->DataTrack()) return game;
  std::error_code ec;
  const fs::path path = fs::weakly_canonical(fs::absolute(image, ec), ec);
  const std::string discs = DiscCacheFolder(cacheHome);
  const std::string folder =
      discs + ReadableKey(path.stem().string(), ImageIdentity(disc->Files()), kMostKeyNameBytes) +
      "/";
  if (!HoldDiscCopy(folder)) {
    // Copied into a folder of this process's own and moved into place whole, so a copy broken
    // off is never used and two processes starting on one image never share a half-made copy.
    const std::string made = MakeCopyFolder(discs);
    if (made.empty()) {
      game.error = discs + ": no folder can be made here to copy the image's files into";
      return game;
    }
    uint64_t bytes = 0;
    const auto told = [&](uint64_t done, uint64_t total) {
      bytes = total;
      if (progress) progress(done, total);
    };
    if (!CopyFileSystem(*disc, made, game.error, {}, told)) {
      DropCopyFolder(made);
      return game;
    }
    if (!MarkDiscCopy(made, path.string(), bytes)) {
      game.error = made + ": cannot be written";
      DropCopyFolder(made);
      return game;
    }
    game.error = PutCopyInPlace(made, folder);
    if (!game.error.empty()) return game;
  }
  game.folder = folder;
  CleanDiscCache(discs, folder, path.string(), kDiscCacheBudget);
  return game;
}

std::string FirstAudioDrive() {
  char** drives = cdio_get_devices(DRIVER_DEVICE);
  std::string found;
  for (char** d = drives; d && *d && found.empty(); ++d) {
    std::string error;
    const auto disc = Disc::Open(*d, error);
    if (!disc) continue;
    for (const DiscTrack& t : disc->Tracks())
      if (t.audio) found = *d;
  }
  if (drives) cdio_free_device_list(drives);
  return found;
}

std::unique_ptr<CdDisc> OpenDiscMusic(const std::string& path, std::string& error) {
  const auto disc = Disc::Open(path, error);
  if (!disc) return nullptr;
  return std::make_unique<DiscMusic>(*disc);
}

DiscReport DescribeDisc(const std::string& named, bool scanDrives) {
  DiscReport report;
  std::unique_ptr<Disc> disc;
  if (!named.empty()) {
    disc = Disc::Open(named, report.problem);
  } else if (scanDrives) {
    const std::string drive = FirstAudioDrive();
    if (!drive.empty()) disc = Disc::Open(drive, report.problem);
  }
  if (!disc) return report;
  const bool drive = disc->Source().kind == DiscSource::Kind::Drive;
  report.source = (drive ? "drive " : "image ") + disc->Source().name;
  report.tracks = disc->Tracks().back().number;
  DiscMusic music(*disc);
  for (const DiscTrack& t : disc->Tracks())
    report.trackList += "\n  track " + std::to_string(t.number) + ": " +
                        (t.audio ? "audio, " + Minutes(music.TrackLength(t.number)) : "data");
  if (!drive && disc->DataTrack()) {
    // Told from a walk of the file system: nothing is copied to describe it.
    IsoListing listing;
    std::string error;
    report.dataTrack = ListFileSystem(*disc, listing, error) ? DescribeListing(listing) : error;
  }
  return report;
}

}  // namespace zurik
