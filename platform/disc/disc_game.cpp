#include "platform/disc/disc_game.h"

#include <cdio/cdio.h>
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <vector>

#include "base/text_util.h"
#include "platform/disc/disc.h"
#include "platform/disc/cue_sheet.h"
#include "platform/disc/disc_audio.h"
#include "platform/disc/disc_cache.h"
#include "platform/disc/iso_copy.h"
#include "platform/files/user_folders.h"

namespace zurik {

namespace fs = std::filesystem;

namespace {

// The readable part of a copy's folder name, in bytes: the rest is the hash.
constexpr size_t kMostKeyNameBytes = 80;
constexpr uintmax_t kLargestSheet = 1 << 20;

std::string Extension(const fs::path& path) {
  return FoldCase(path.extension().string());
}

// A file a sheet names, beside the sheet: the exact name, else one differing in letter case.
std::optional<fs::path> FindBeside(const fs::path& sheet, std::string name) {
  std::replace(name.begin(), name.end(), '\\', '/');
  if (name.empty()) return std::nullopt;
  const fs::path exact = name.front() == '/' ? fs::path(name) : sheet.parent_path() / name;
  std::error_code ec;
  if (fs::is_regular_file(exact, ec)) return exact;
  for (const auto& entry : fs::directory_iterator(exact.parent_path(), ec))
    if (EqualsNoCase(entry.path().filename().string(), exact.filename().string()) &&
        entry.is_regular_file(ec))
      return entry.path();
  return std::nullopt;
}

// Every file the image is made of: its cue sheet or TOC file (the one beside a bin file) and
// the files it names, or the image file alone.
// TODO(disc forms): take Disc::Files() once every form of image is read through its layout.
std::vector<fs::path> ImageFiles(const fs::path& image) {
  fs::path sheet = image;
  std::error_code ec;
  if (Extension(image) == ".bin")
    for (const auto& entry : fs::directory_iterator(image.parent_path(), ec))
      if (Extension(entry.path()) == ".cue" &&
          EqualsNoCase(entry.path().stem().string(), image.stem().string()))
        sheet = entry.path();
  std::vector<fs::path> files = {sheet};
  const std::string extension = Extension(sheet);
  if ((extension != ".cue" && extension != ".toc") || fs::file_size(sheet, ec) > kLargestSheet)
    return files;
  std::ifstream in(sheet, std::ios::binary);
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  const ImageSheet named = extension == ".cue" ? ReadCueSheet(text) : ReadTocFile(text);
  for (const std::string& name : named.files)
    if (const auto file = FindBeside(sheet, name)) files.push_back(*file);
  return files;
}

// What changes when the image changes: the name, size and time of every file it is made of.
// Where it lies is left out, so an image moved keeps its copy.
std::string ImageIdentity(const std::vector<fs::path>& files) {
  std::string identity;
  for (const fs::path& file : files) {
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
      discs +
      ReadableKey(path.stem().string(), ImageIdentity(ImageFiles(path)), kMostKeyNameBytes) + "/";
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

DiscReport DescribeDisc(const std::string& named, const std::string& gameFolder, bool scanDrives) {
  DiscReport report;
  std::unique_ptr<Disc> disc;
  if (!named.empty()) {
    disc = Disc::Open(named, report.problem);
  } else if (auto files = DescribeTrackFiles(gameFolder)) {
    return *files;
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
