#pragma once
#include <functional>
#include <memory>
#include <string>

#include "platform/host/engine_host.h"
#include "platform/sound/cd_disc.h"

class QApplication;
class QLocale;
class QTranslator;

namespace zurik {

struct DesktopOptions : EngineOptions {
  std::string programFolder;
  std::string gameFolder;
  std::string scenario;
  std::string configFolder;  // the settings file's folder; empty: the XDG config home
  std::string soundFont;     // empty: found by itself
  // Whether a game pad seems plugged in: the system's device files say (JoystickPresent), unless
  // a pad that only the program's own SDL knows of stands in.
  std::function<bool()> padPresent;
  DiscInserter disc;  // where the CD comes from; empty: the game folder's track files
};

// Loads Qt's own translations for `locale` (the standard buttons of message boxes and dialogs);
// false when the desktop has none for it.
bool LoadQtTranslations(QTranslator& translator, const QLocale& locale);

// The desktop's application, made before the game when something is to be shown first (the
// progress of a disc image's copy); RunDesktop makes it when there is none yet.
std::unique_ptr<QApplication> MakeDesktopApplication(int& argc, char** argv);

// Runs the game in its desktop window; returns the exit status.
int RunDesktop(int argc, char** argv, const DesktopOptions& options);

}  // namespace zurik
