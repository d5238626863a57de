// The disc module's one exported symbol: its services over drives and disc images.
#include "platform/disc/disc_game.h"
#include "platform/disc/disc_module.h"

namespace zurik {
namespace {

// Each service forwards to the free function of the same name. The zurik:: qualifier makes the
// call reach that function rather than the member itself.
class LibcdioDiscs final : public DiscModule {
 public:
  std::unique_ptr<CdDisc> OpenDisc(const std::string& path, std::string& error) override {
    return OpenDiscMusic(path, error);
  }
  std::string FirstAudioDrive() override { return zurik::FirstAudioDrive(); }
  ImageGame PrepareImageGame(const std::string& image, const std::string& cacheHome,
                             const CopyProgress& progress) override {
    return zurik::PrepareImageGame(image, cacheHome, progress);
  }
  DiscReport DescribeDisc(const std::string& named, bool scanDrives) override {
    return zurik::DescribeDisc(named, scanDrives);
  }
};

}  // namespace
}  // namespace zurik

// extern "C" and default visibility keep the name unmangled and exported, so the loader finds it
// under the name the macro expands to. The same static instance is returned at every call.
extern "C" __attribute__((visibility("default"))) zurik::DiscModule* ZURIK_DISC_MODULE_ENTRY() {
  static zurik::LibcdioDiscs discs;
  return &discs;
}
