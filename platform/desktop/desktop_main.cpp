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
#include "language/shown_language.h"
#include "platform/host/desktop_languages.h"

namespace zurik {

bool LoadQtTranslations(QTranslator& translator, const QLocale& locale) {
  return translator.load(locale, QStringLiteral("qtbase"), QStringLiteral("_"),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath));
}

std::unique_ptr<QApplication> MakeDesktopApplication(int& argc, char** argv) {
  // Through X11's shared memory every upload of the window, however small, is answered by an
  // event that wakes two threads; while the story waits, the blinking mark alone woke the
  // program ten times a second so. The scene is small enough to send over the connection.
  if (qEnvironmentVariableIsEmpty("QT_XCB_NO_MITSHM")) qputenv("QT_XCB_NO_MITSHM", "1");
  return std::make_unique<QApplication>(argc, argv);
}

int RunDesktop(int argc, char** argv, const DesktopOptions& options) {
  std::unique_ptr<QApplication> own;
  if (!qobject_cast<QApplication*>(QCoreApplication::instance()))
    own = MakeDesktopApplication(argc, argv);
  QApplication& app = *static_cast<QApplication*>(QCoreApplication::instance());
  QApplication::setApplicationName(QStringLiteral("zurik"));
  // The window closes only through the game's own shutdown, which ends the loop itself.
  app.setQuitOnLastWindowClosed(false);
  // Standard buttons of message boxes and dialogs in the desktop's language.
  QTranslator qtTranslations;
  if (LoadQtTranslations(qtTranslations, QLocale())) app.installTranslator(&qtTranslations);

  DesktopPlatform platform(options);
  Game engine(platform);
  ApplyEngineOptions(engine, options);
  engine.Part<ShownLanguage>().desktop = DesktopLanguages();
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
