#include "platform/desktop/desktop_main.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTimer>
#include <QTranslator>

#include "platform/desktop/desktop_platform.h"
#include "game/game.h"
#include "kernel/engine.h"
#include "display/display.h"

namespace zurik {

bool LoadQtTranslations(QTranslator& translator, const QLocale& locale) {
  return translator.load(locale, QStringLiteral("qtbase"), QStringLiteral("_"),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath));
}

int RunDesktop(int argc, char** argv, const DesktopOptions& options) {
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("zurik"));
  // The window closes only through the game's own shutdown, which ends the loop itself.
  app.setQuitOnLastWindowClosed(false);
  // Standard buttons of message boxes and dialogs in the desktop's language.
  QTranslator qtTranslations;
  if (LoadQtTranslations(qtTranslations, QLocale())) app.installTranslator(&qtTranslations);

  DesktopPlatform platform(options);
  Game engine(platform);
  ApplyEngineOptions(engine, options);
  platform.Attach(engine);
  engine.Start(options.scenario);
  if (engine.Ended()) return 0;

  platform.Show();
  // Once the window is up, so the first picture waits for neither.
  QTimer::singleShot(0, [&platform] { platform.PrepareInBackground(); });
  const int status = app.exec();
  if (engine.Ended()) return status;
  // The loop ended without the game's shutdown (the session is closing): run it now.
  engine.CloseNow();
  return 1;
}

}  // namespace zurik
