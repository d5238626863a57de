#pragma once
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "base/image.h"
#include "base/rnd.h"
#include "platform/platform.h"
#include "script/scenario_file.h"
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
  std::vector<MenuItem> menus;
  ScenarioFile scn;
  Rnd rnd;
  const VorelApi* vorel = nullptr;
  Mci mci;  // the devices the MCI command strings have opened

  std::string caption;
  uint32_t timerGranularity = 16;
  bool settingsLoaded = false;
  bool displaySwitched = false;  // the scene fills the screen
  bool ended = false;
  bool frameDirty = true;
  CurrentLine current;

  // Entry points for the platform. Each runs one event to its end, shows the frame if it
  // changed, and returns; after the window has closed, Ended() is true.
  void Start(const std::string& scenarioArgument);
  void PumpTimers();
  std::optional<uint64_t> NextTimerDue() const;
  void MouseDown(int button, int x, int y);
  void MouseUp(int button, int x, int y);
  void MouseMove(int button, int x, int y);
  void KeyDown(int keyCode);
  void MenuCommand(const std::string& name);
  void CloseBox();
  // Closes the main window without asking, as the error paths do.
  void CloseNow();
  bool Ended() const { return ended; }

  // The frame the player sees, composed from the control tree.
  Image ComposeFrame();
  // Shows the frame now (a refresh).
  void Present();
  void MarkDirty() { frameDirty = true; }

 private:
  template <typename F>
  void Handle(F&& f);
  Image frame_;
  Surface* pressed_ = nullptr;
  int pressedButton_ = 0;
};

// Mouse buttons and key codes as the handlers receive them.
constexpr int kLeftButton = 1;
constexpr int kRightButton = 2;
constexpr int kMiddleButton = 4;
constexpr int kKeyEnter = 13;
constexpr int kKeySpace = 32;
constexpr int kKeyUp = 38;
constexpr int kKeyDown = 40;

}  // namespace zurik
