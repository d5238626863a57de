#include "platform/headless/check_runner.h"

#include <iostream>

#include "check/check.h"
#include "platform/headless/headless_platform.h"

namespace zurik {

int RunCheck(const std::string& gameFolder, bool json) {
  // The headless platform finds, reads, decodes and measures as the game's window does.
  HeadlessPlatform platform;
  platform.gameFolder = gameFolder;
  const CheckReport report = CheckGame(platform, gameFolder);
  if (json)
    std::cout << report.Json();
  else
    std::cout << report.Text();
  if (!report.folderReadable)
    std::cerr << "zurik: cannot read the game folder " << gameFolder << '\n';
  else if (!json)
    std::cerr << report.Count(Severity::Error) << " errors, " << report.Count(Severity::Warning)
              << " warnings\n";
  return report.ExitStatus();
}

}  // namespace zurik
