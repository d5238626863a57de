#pragma once
#include <cstdint>
#include <optional>
#include <string>

class QLocale;
class QTranslator;

namespace zurik {

struct DesktopOptions {
  std::string programFolder;
  std::string gameFolder;
  std::string scenario;
  std::string configFolder;  // the settings file's folder; empty: the XDG config home
  uint32_t timerMs = 16;
  std::optional<int> scale;  // integer window scale; none: the stored one
  std::string soundFont;     // empty: found by itself
};

// Loads Qt's own translations for `locale` (the standard buttons of message boxes and dialogs);
// false when the desktop has none for it.
bool LoadQtTranslations(QTranslator& translator, const QLocale& locale);

// Runs the game in its desktop window; returns the exit status.
int RunDesktop(int argc, char** argv, const DesktopOptions& options);

}  // namespace zurik
