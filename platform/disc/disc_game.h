#pragma once
#include <string>

#include "platform/disc/disc_module.h"

namespace zurik {

// The module's services (see DiscModule), called directly inside the module and by its tests.
ImageGame PrepareImageGame(const std::string& image, const std::string& cacheHome,
                           const CopyProgress& progress = {});
std::string FirstAudioDrive();
DiscReport DescribeDisc(const std::string& named, bool scanDrives);
// The music of a drive or image; nothing with `error` naming the file and the fault.
std::unique_ptr<CdDisc> OpenDiscMusic(const std::string& path, std::string& error);

}  // namespace zurik
