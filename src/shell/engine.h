#pragma once
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "base/image.h"
#include "base/keys.h"
#include "base/rnd.h"
#include "comforts/comforts.h"
#include "comforts/history.h"
#include "comforts/history_screen.h"
#include "liner/liner_widgets.h"
#include "platform/platform.h"
#include "script/scenario_file.h"
#include "settings/about_dialog.h"
#include "settings/font_dialog.h"
#include "settings/name_dialog.h"
#include "shell/frame_updater.h"
#include "shell/state.h"
#include "shell/surface.h"
#include "shell/timers.h"
#include "sound/mci.h"

struct VorelApi;

namespace zurik {

// Thrown once the main window has closed (or start-up refused to go on): unwinds whatever ran
// to the event that started it. Nothing after the close runs.
struct EngineQuit {};

// A failure inside a scenario command; the reader reports it and ends the program.
struct ScenarioError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// The line being run, for diagnostics and the playback log.
struct CurrentLine {
  std::string file;
  int number = 0;
  std::string text;
};

// The whole engine: the game's state, its window's controls and timers, the open scenario.
// Procedures keep the game's names and work on it as free functions.
class Engine {
 public:
  explicit Engine(Platform& platform);
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  Platform& platform;
  Globals g;
  MainWindowState m;
  Controls c;
  Timers t;
  NameDialog frmOption;
  FontDialog frmFont;
  VersionDialog frmVerEff;
  // The modal dialog that is up: the main window takes no input meanwhile.
  std::optional<DialogId> dialog;
  std::vector<MenuItem> menus;
  ScenarioFile scn;
  Rnd rnd;
  const VorelApi* vorel = nullptr;
  Mci mci;             // the devices the MCI command strings have opened
  LinerWidgets liner;  // what the liner screen's list and text box hold and show
  Comforts comforts;   // skip, auto-read, read-aloud and the record of read lines

  // The reader's history: the text shown in this run, and the screen that shows it.
  TextHistory history;
  HistoryScreen historyScreen;
  // Nested event loops running (SLID lets events in between its frames).
  int eventLoopDepth = 0;

  std::string caption;
  uint32_t timerGranularity = 16;
  // Ticks that would change nothing are skipped, and the platform sleeps through them. Off, every
  // tick runs (the game cannot tell the difference; tests compare both).
  bool skipIdleTicks = true;
  bool settingsLoaded = false;
  bool displaySwitched = false;  // the scene fills the screen
  bool displayMeasured = false;  // the desktop size was measured at the first switch
  // How the window shows the scene (the player's choices, kept in our settings section); a
  // window scale given on the command line wins over the stored one and is stored.
  Scaling scaling;
  std::optional<int> windowScaleArgument;
  bool ended = false;
  bool frameDirty = true;
  // Checks every frame brought up to date against one composed whole (for tests); each
  // mismatch is counted and reported.
  bool checkFrames = false;
  int frameMismatches = 0;
  CurrentLine current;

  // Entry points for the platform. Each runs one event to its end, shows the frame if it
  // changed, and returns; after the window has closed, Ended() is true.
  void Start(const std::string& scenarioArgument);
  void PumpTimers();
  std::optional<uint64_t> NextTimerDue() const;
  void MouseDown(int button, int x, int y);
  void MouseUp(int button, int x, int y);
  void MouseMove(int button, int x, int y);
  // `steps` notches of the wheel at a point, positive towards the player.
  void MouseWheel(int steps, int x, int y);
  // A key, with whether Alt was held (Alt+Enter and F11 switch full screen).
  void KeyDown(int keyCode, bool alt = false);
  // A key let go; only the comforts care (held Ctrl skips).
  void KeyUp(int keyCode);
  void MenuCommand(const std::string& name);
  void CloseBox();
  // Closes the main window without asking, as the error paths do.
  void CloseNow();
  bool Ended() const { return ended; }

  // The player's actions in the modal dialog that is up (nothing happens when none is): OK,
  // with the text of its text box; Cancel or its close box; a click on an entry of its list.
  void DialogOk(const std::string& text = {});
  void DialogCancel();
  void DialogSelect(int index);

  // The platform's waits and nested event loops, for the engine's own use. Events handled inside
  // them (SLID lets clicks, keys and timers run between its frames; a message box runs a loop
  // of its own) may close the window: each returns only while the window is open and otherwise
  // unwinds with EngineQuit, so nothing runs after the close however deep it was asked for.
  void Sleep(uint32_t ms);
  void DoEvents();
  MsgAnswer MessageBox(const std::string& text, const std::string& title, MsgIcon icon,
                       MsgButtons buttons);
  // Unwinds with EngineQuit once the window has closed.
  void ThrowIfEnded() const;
  // Lets the window answer a close during a long run of commands (Platform::ServeWindow);
  // unwinds with EngineQuit when it closed.
  void ServeWindow();

  // The frame the player sees, composed from the control tree.
  Image ComposeFrame();
  // Shows the frame now (a refresh).
  void Present();
  void MarkDirty() { frameDirty = true; }

 private:
  template <typename F>
  void Handle(F&& f);
  // An input event: idle timers whose tick has passed move on along their grid first, so a tick
  // skipped before the event is not run late after it.
  template <typename F>
  void HandleInput(F&& f);
  // Input to the main window, which takes none while a modal dialog is up.
  template <typename F>
  void HandleWindowInput(F&& f);
  bool TickSkipped(const Timer& timer) const;
  void CheckFrame();
  FrameUpdater frame_;
  Image checkFrame_;
  Surface* pressed_ = nullptr;
  int pressedButton_ = 0;
};

// Mouse buttons as the handlers receive them.
constexpr int kLeftButton = 1;
constexpr int kRightButton = 2;
constexpr int kMiddleButton = 4;

}  // namespace zurik
