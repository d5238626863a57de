#include <gtest/gtest.h>

#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTranslator>
#include <QUrl>

#include <QAbstractButton>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QThread>
#include <QTimer>

#include <SDL.h>

#include <functional>
#include <string>
#include <vector>

#include "build_paths.h"
#include "comforts/read_aloud.h"
#include "platform/desktop/desktop_platform.h"
#include "support/scoped_env.h"
#include "game/game.h"
#include "kernel/engine.h"

// Stands in for the desktop's opener (Qt hands it the addresses of the schemes it is set for)
// and records what it is asked to open.
class StandInOpener : public QObject {
  Q_OBJECT

 public:
  StandInOpener() {
    for (const char* scheme : {"file", "http", "https", "ftp"})
      QDesktopServices::setUrlHandler(scheme, this, "Open");
  }
  ~StandInOpener() override {
    for (const char* scheme : {"file", "http", "https", "ftp"})
      QDesktopServices::unsetUrlHandler(scheme);
  }
  std::vector<std::string> opened;

 public slots:
  void Open(const QUrl& url) { opened.push_back(url.toString().toStdString()); }
};

namespace zurik {
namespace {

struct DesktopPlatformTest : testing::Test {
  QTemporaryDir dir;
  std::string folder = QDir(dir.path()).absolutePath().toStdString() + "/";
  // The single-instance lock lies in the runtime folder: each test has its own, so tests that
  // start a game side by side (or a player's running game) do not count as another instance.
  test::ScopedEnv runtime{"XDG_RUNTIME_DIR", folder.c_str()};

  DesktopOptions Options(std::string game = "") {
    DesktopOptions o;
    o.programFolder = folder;
    o.gameFolder = std::move(game);
    o.scale = 2;
    return o;
  }

  // Options for playing the test folder as the game, starting on `openScn`, with the demo's
  // program folder (its graphics library) and settings kept in the test folder.
  DesktopOptions GameOptions(const char* openScn) {
    QFile scenario(QDir(dir.path()).filePath("open.scn"));
    EXPECT_TRUE(scenario.open(QIODevice::WriteOnly));
    scenario.write(openScn);
    scenario.close();
    DesktopOptions options = Options(folder);
    options.programFolder = ZURIK_PROGRAM_DIR "/";
    options.configFolder = folder + "settings/";
    return options;
  }
};

TEST_F(DesktopPlatformTest, TheGameFolderIsTheProgramFolderUnlessOneIsNamed) {
  EXPECT_EQ(DesktopPlatform(Options()).GameFolder(), folder);
  EXPECT_EQ(DesktopPlatform(Options("/srv/game/")).GameFolder(), "/srv/game/");
}

TEST_F(DesktopPlatformTest, TheSettingsFolderIsTheNamedOneOrTheXdgOne) {
  EXPECT_EQ(DesktopPlatform(Options()).ConfigFolder(), XdgConfigHome());
  DesktopOptions named = Options();
  named.configFolder = folder + "settings/";
  EXPECT_EQ(DesktopPlatform(named).ConfigFolder(), folder + "settings/");
}

TEST_F(DesktopPlatformTest, TheShellOpensWebPagesAndFilesOfTheGame) {
  ASSERT_TRUE(QDir(dir.path()).mkpath("game/manual"));
  ASSERT_TRUE(QDir(dir.path()).mkpath("program"));
  for (const char* name : {"game/help.htm", "game/manual/index.htm", "program/about.htm"}) {
    QFile page(QDir(dir.path()).filePath(name));
    ASSERT_TRUE(page.open(QIODevice::WriteOnly));
  }
  DesktopOptions options = Options(folder + "game/");
  options.programFolder = folder + "program/";
  DesktopPlatform platform(options);
  StandInOpener opener;
  EXPECT_TRUE(platform.ShellOpen("open", "help.htm"));
  EXPECT_TRUE(platform.ShellOpen("Open", "manual/index.htm"));
  EXPECT_TRUE(platform.ShellOpen("open", "about.htm"));
  EXPECT_TRUE(platform.ShellOpen("open", "https://example.com/page?a=1"));
  EXPECT_TRUE(platform.ShellOpen("open", "http://example.com/"));
  EXPECT_EQ(opener.opened,
            (std::vector<std::string>{"file://" + folder + "game/help.htm",
                                      "file://" + folder + "game/manual/index.htm",
                                      "file://" + folder + "program/about.htm",
                                      "https://example.com/page?a=1", "http://example.com/"}));
}

TEST_F(DesktopPlatformTest, TheShellOpensNothingElse) {
  QFile outside(QDir(dir.path()).filePath("outside.htm"));
  ASSERT_TRUE(outside.open(QIODevice::WriteOnly));
  ASSERT_TRUE(QDir(dir.path()).mkdir("game"));
  ASSERT_TRUE(QDir(dir.path()).mkdir("program"));
  DesktopOptions options = Options(folder + "game/");
  options.programFolder = folder + "program/";
  DesktopPlatform platform(options);
  StandInOpener opener;
  EXPECT_FALSE(platform.ShellOpen("print", "https://example.com/"));
  EXPECT_FALSE(platform.ShellOpen("open", folder + "outside.htm"));
  EXPECT_FALSE(platform.ShellOpen("open", "../outside.htm"));
  EXPECT_FALSE(platform.ShellOpen("open", "missing.htm"));
  EXPECT_FALSE(platform.ShellOpen("open", "ftp://example.com/"));
  EXPECT_EQ(opener.opened, std::vector<std::string>{});
}

TEST_F(DesktopPlatformTest, ADialogIsShownBroughtUpToDateAndTakenDown) {
  DesktopPlatform platform(Options());
  DialogView view;
  view.id = DialogId::Font;
  view.items = {"A", "B"};
  view.selected = 0;
  platform.ShowDialog(view);
  GameDialog* shown = platform.Dialog();
  ASSERT_TRUE(shown);
  EXPECT_TRUE(shown->isVisible());
  view.selected = 1;
  platform.ShowDialog(view);
  EXPECT_EQ(platform.Dialog(), shown) << "brought up to date, not made again";
  EXPECT_EQ(shown->findChild<QListWidget*>("List1")->currentRow(), 1);
  platform.CloseDialog(DialogId::Name);
  EXPECT_EQ(platform.Dialog(), shown) << "another dialog's close leaves it";
  platform.CloseDialog(DialogId::Font);
  EXPECT_FALSE(platform.Dialog());

  platform.SetBusyPointer(true);
  EXPECT_EQ(platform.Window().cursor().shape(), Qt::WaitCursor);
  platform.SetBusyPointer(false);
  EXPECT_EQ(platform.Window().cursor().shape(), Qt::ArrowCursor);
}

TEST(DesktopTranslations, StandardButtonsSpeakTheDesktopsLanguage) {
  QTranslator japanese;
  ASSERT_TRUE(LoadQtTranslations(japanese, QLocale(QLocale::Japanese, QLocale::Japan)))
      << "Qt's translations are installed with the program's packages";
  QCoreApplication::installTranslator(&japanese);
  QMessageBox box;
  box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
  EXPECT_EQ(box.button(QMessageBox::Cancel)->text().toStdString(), "キャンセル");
  QCoreApplication::removeTranslator(&japanese);
}

TEST_F(DesktopPlatformTest, APointerJumpIsReportedAsAMoveToItsTarget) {
  DesktopPlatform platform(Options());
  std::vector<Point> moves;
  WindowHandlers handlers;
  handlers.mouse = [&](MouseAction action, int, Point p) {
    if (action == MouseAction::Move) moves.push_back(p);
  };
  platform.Window().SetHandlers(handlers);
  platform.Show();
  QApplication::processEvents();

  platform.SetCursorPos({26, 322});
  EXPECT_TRUE(moves.empty()) << "the move comes after the running handler";
  QApplication::processEvents();
  ASSERT_FALSE(moves.empty());
  EXPECT_EQ(moves.back(), (Point{26, 322}));
  EXPECT_EQ(platform.CursorPos(), (Point{26, 322}));
}

// A scenario that loops without a wait keeps the window alive: a close asked for meanwhile gets
// the game's confirmation, and OK ends the game and the event loop. Input that comes meanwhile
// waits for the end of the run.
TEST_F(DesktopPlatformTest, ALoopWithoutAWaitStillClosesWhenAsked) {
  DesktopPlatform platform(GameOptions("*:a\r\nGOTO:a\r\n"));
  Game engine(platform);
  platform.Attach(engine);
  engine.Start("");
  ASSERT_FALSE(engine.Ended());
  platform.Show();
  std::vector<std::string> asked;
  QTimer answer;
  QObject::connect(&answer, &QTimer::timeout, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box) return;
    asked.push_back(box->text().toStdString());
    box->button(QMessageBox::Ok)->click();
  });
  answer.start(20);
  QTimer::singleShot(300, &platform.Window(), [&] { platform.Window().close(); });
  EXPECT_EQ(QApplication::exec(), 0);
  EXPECT_TRUE(engine.Ended());
  EXPECT_EQ(asked, std::vector<std::string>({"終了します。よろしいですか？"}));
}

// Runs the event loop until `done` holds, for at most ten seconds; whether it held.
bool RunEventsUntil(const std::function<bool()>& done) {
  QElapsedTimer clock;
  clock.start();
  while (!done() && clock.elapsed() < 10000) {
    QApplication::processEvents();
    QThread::msleep(5);
  }
  return done();
}

// The speech service is looked for as the window comes up only for a player who reads aloud;
// for anyone else nothing of it is loaded or started until the menu item is chosen.
TEST_F(DesktopPlatformTest, OnlyAPlayerWhoReadsAloudHasTheSpeechServiceLookedForAtStart) {
  for (const bool readAloud : {false, true}) {
    DesktopPlatform platform(GameOptions("first\r\nsecond\r\nEXIT:\r\n"));
    Game engine(platform);
    platform.Attach(engine);
    engine.Start("");
    SetReadAloud(engine, readAloud);
    platform.Show();
    platform.PrepareInBackground();
    ASSERT_TRUE(RunEventsUntil([&] { return engine.current.number == 1; }));
    if (readAloud)
      EXPECT_TRUE(RunEventsUntil([&] { return platform.SpeechKnown(); }));
    else
      EXPECT_FALSE(platform.SpeechKnown());
  }
}

// A pad plugged in while the game runs (SDL's virtual joystick) is taken up by the window, and
// its A reads on as Enter does.
TEST_F(DesktopPlatformTest, APadPluggedInWhileTheGameRunsReadsOn) {
  // The pad is SDL's own, so the system's device files know nothing of it.
  bool plugged = false;
  DesktopOptions options = GameOptions("first\r\nsecond\r\nEXIT:\r\n");
  options.padPresent = [&] { return plugged; };
  DesktopPlatform platform(options);
  Game engine(platform);
  platform.Attach(engine);
  engine.Start("");
  platform.Show();
  platform.PrepareInBackground();
  ASSERT_TRUE(RunEventsUntil([&] { return engine.current.number == 1; }));

  ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_JOYSTICK), 0) << SDL_GetError();
  SDL_VirtualJoystickDesc desc{};
  desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
  desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
  desc.naxes = SDL_CONTROLLER_AXIS_MAX;
  desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
  const int device = SDL_JoystickAttachVirtualEx(&desc);
  ASSERT_GE(device, 0) << SDL_GetError();
  SDL_Joystick* pad = SDL_JoystickOpen(device);
  ASSERT_NE(pad, nullptr) << SDL_GetError();
  plugged = true;
  // Pressed again and again: the window notices the pad within its look-out time, and the
  // first press after that counts.
  bool down = false;
  EXPECT_TRUE(RunEventsUntil([&] {
    down = !down;
    SDL_JoystickSetVirtualButton(pad, SDL_CONTROLLER_BUTTON_A, down ? 1 : 0);
    QThread::msleep(40);
    return engine.current.number == 2;
  })) << "the pad's A did not read on";
  SDL_JoystickClose(pad);
  SDL_JoystickDetachVirtual(device);
  SDL_QuitSubSystem(SDL_INIT_JOYSTICK);
  engine.CloseNow();
}

}  // namespace
}  // namespace zurik

#include "desktop_platform_test.moc"
