/*
 * Takes screenshots on F12: the composed frame is saved by the platform under a name made from the
 * game folder's last part. A failure goes to the diagnostic output and a warning box, and the game
 * carries on.
 */
#include "comforts/screenshot.h"

#include <string_view>

#include "base/keys.h"
#include "kernel/engine.h"

namespace zurik {

bool IsScreenshotKey(int keyCode) {
  return keyCode == kKeyF12;
}

std::string GameNameForFiles(const std::string& gameFolder) {
  std::string_view path = gameFolder;
  while (!path.empty() && path.back() == '/') path.remove_suffix(1);
  // Trailing slashes were removed first, so "/games/abc/" gives "abc"; with no slash, npos + 1
  // wraps to 0 and the whole path is taken.
  std::string name(path.substr(path.find_last_of('/') + 1));
  constexpr std::string_view kTroublesome = "\\:*?\"<>|";
  for (char& c : name)
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F ||
        kTroublesome.find(c) != std::string_view::npos)
      c = '_';
  // A leading dot would hide the picture.
  if (!name.empty() && name.front() == '.') name.front() = '_';
  return name.empty() ? "zurik" : name;
}

void SaveScreenshot(Engine& e) {
  std::string error;
  if (e.platform.SaveScreenshot(e.ComposeFrame(), GameNameForFiles(e.globals.gAppPath), error))
    return;
  e.platform.Diagnostic("screenshot not saved: " + error);
  e.MessageBox("スクリーンショットを保存できませんでした。\n" + error, "Zu.Rik", MsgIcon::Warning,
               MsgButtons::Ok);
}

}  // namespace zurik
