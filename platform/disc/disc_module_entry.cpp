// The disc module's one exported symbol: its services over drives and disc images.
#include "platform/disc/disc_game.h"
#include "platform/disc/disc_module.h"

namespace zurik {
namespace {

// The program's report of track files, given at the first call of the entry.
TrackFilesReport programTrackFiles = nullptr;

class LibcdioDiscs final : public DiscModule {
 public:
  explicit LibcdioDiscs(TrackFilesReport trackFiles) { programTrackFiles = trackFiles; }

  std::unique_ptr<CdDisc> OpenDisc(const std::string& path, std::string& error) override {
    return OpenDiscMusic(path, error);
  }
  std::string FirstAudioDrive() override { return zurik::FirstAudioDrive(); }
  ImageGame PrepareImageGame(const std::string& image, const std::string& cacheHome,
                             const CopyProgress& progress) override {
    return zurik::PrepareImageGame(image, cacheHome, progress);
  }
  DiscReport DescribeDisc(const std::string& named, const std::string& gameFolder,
                          bool scanDrives) override {
    return zurik::DescribeDisc(named, gameFolder, scanDrives);
  }
};

}  // namespace

// Track files are measured by the device module, which only the program loads.
std::optional<DiscReport> DescribeTrackFiles(const std::string& gameFolder) {
  return programTrackFiles ? programTrackFiles(gameFolder) : std::nullopt;
}

}  // namespace zurik

extern "C" __attribute__((visibility("default"))) zurik::DiscModule* ZURIK_DISC_MODULE_ENTRY(
    zurik::TrackFilesReport trackFiles) {
  static zurik::LibcdioDiscs discs(trackFiles);
  return &discs;
}
