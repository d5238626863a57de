#include "platform/disc/disc_game.h"

#include <cdio/cdio.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>

#include "base/text_util.h"
#include "platform/disc/disc.h"
#include "platform/disc/disc_audio.h"
#include "platform/disc/iso_copy.h"
#include "platform/files/user_folders.h"

namespace zurik {

namespace fs = std::filesystem;

namespace {

// What changes when the image changes: its place, and the size and time of every file of its
// name beside it (the cue sheet and its bin).
std::string ImageIdentity(const std::string& image) {
  std::error_code ec;
  const fs::path path = fs::weakly_canonical(fs::absolute(image, ec), ec);
  std::string identity = path.string();
  const std::string stem = FoldCase(path.stem().string());
  for (const auto& entry : fs::directory_iterator(path.parent_path(), ec)) {
    if (FoldCase(entry.path().stem().string()) != stem) continue;
    struct stat st {};
    if (stat(entry.path().c_str(), &st) != 0) continue;
    identity += "|" + entry.path().filename().string() + ":" + std::to_string(st.st_size) + ":" +
                std::to_string(st.st_mtim.tv_sec) + "." + std::to_string(st.st_mtim.tv_nsec);
  }
  return identity;
}

std::string DescribeCopy(const std::string& folder) {
  std::error_code ec;
  int files = 0;
  int folders = 0;
  for (auto it = fs::recursive_directory_iterator(folder, ec);
       !ec && it != fs::recursive_directory_iterator(); it.increment(ec)) {
    if (it->path().filename() == kDiscCopyMarker) continue;
    (it->is_directory(ec) ? folders : files) += 1;
  }
  bool start = false;
  for (const auto& entry : fs::directory_iterator(folder, ec))
    start = start || EqualsNoCase(entry.path().filename().string(), "open.scn");
  const auto count = [](int n, const char* what) {
    return std::to_string(n) + " " + what + (n == 1 ? "" : "s");
  };
  return count(files, "file") + " in " + count(folders + 1, "folder") + ", " +
         (start ? "with" : "without") + " open.scn (copied to " + folder + ")";
}

}  // namespace

ImageGame PrepareImageGame(const std::string& image, const std::string& cacheHome) {
  ImageGame game;
  game.image = image;
  auto disc = Disc::Open(image, game.error);
  if (!disc) return game;
  if (!disc->DataTrack()) return game;
  const std::string discs = cacheHome + "zurik/discs/";
  const std::string folder =
      discs + ReadableKey(fs::path(image).stem().string(), ImageIdentity(image)) + "/";
  if (IsDiscCopy(folder)) {
    game.folder = folder;
    return game;
  }
  // Copied beside its place and moved there whole, so a copy broken off is never used.
  std::error_code ec;
  fs::create_directories(discs, ec);
  const std::string part = folder.substr(0, folder.size() - 1) + ".part";
  fs::remove_all(part, ec);
  if (!CopyFileSystem(*disc, part, game.error)) {
    fs::remove_all(part, ec);
    return game;
  }
  std::ofstream(part + "/" + kDiscCopyMarker) << image << '\n';
  fs::remove_all(folder, ec);
  fs::rename(part, folder, ec);
  if (ec || !IsDiscCopy(folder)) {
    game.error = folder + ": the image's files cannot be put here (" + ec.message() + ")";
    fs::remove_all(part, ec);
    return game;
  }
  game.folder = folder;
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
    const ImageGame game = PrepareImageGame(named, XdgCacheHome());
    report.dataTrack = game.folder.empty() ? game.error : DescribeCopy(game.folder);
  }
  return report;
}

}  // namespace zurik
