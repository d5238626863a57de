#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "base/errors.h"
#include "base/image.h"
#include "base/keys.h"
#include "base/rnd.h"
#include "kernel/frame_updater.h"
#include "kernel/parts.h"
#include "kernel/state.h"
#include "kernel/story_observer.h"
#include "kernel/surface.h"
#include "kernel/timers.h"
#include "port/platform.h"

struct VorelApi;

namespace zurik {

// The line being run, for diagnostics and the playback log.
struct CurrentLine {
  std::string file;
  int number = 0;
  std::string text;
};

// The kernel of the engine: the game's shared state, its window's controls, timers and menu bar,
// the platform's waits and the frame the player sees. Procedures keep the game's names and work
// on it as free functions. What each event does is the game's: the wiring module (src/game/)
// derives the game from this class and answers the entry points.
class Engine {
 public:
  explicit Engine(Platform& platform);
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;
  virtual ~Engine();

  Platform& platform;
  Globals globals;         // the game's program-wide variables (g…)
  MainWindowState window;  // the main window's variables (m…)
  Controls controls;       // every surface and label of the main window, by name
  Timers timers;           // the main window's timers, in tick order
  std::vector<MenuItem> menus;
  // The modal dialog that is up: the main window takes no input meanwhile.
  std::optional<DialogId> dialog;
  Rnd rnd;
  const VorelApi* vorel = nullptr;
  // Nested event loops running (SLID lets events in between its frames).
  int eventLoopDepth = 0;
  // Told what the story does, for those above the reader that follow it.
  std::vector<StoryObserver*> observers;

  std::string caption;
  uint32_t timerGranularity = 16;
  // Ticks that would change nothing are skipped, and the platform sleeps through them. Off, every
  // tick runs (the game cannot tell the difference; tests compare both).
  bool skipIdleTicks = true;
  bool settingsLoaded = false;
  bool ended = false;
  bool frameDirty = true;
  // Checks every frame brought up to date against one composed whole (for tests); each
  // mismatch is counted and reported.
  bool checkFrames = false;
  int frameMismatches = 0;
  CurrentLine current;

  // A subsystem's own state (created by the wiring module).
  template <typename T>
  T& Part() const {
    return parts_.Get<T>();
  }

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

  // The confirmation before closing (false: the player refused) and the shutdown after it.
  virtual bool QueryUnload() = 0;
  virtual void Unload() = 0;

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
  // A message box's text or title as the reader sees it: in the language shown (the wiring
  // module knows the translations), else as the engine has it.
  virtual std::string ShownMessage(const std::string& text) const { return text; }
  // Lets the window answer a close during a long run of commands (Platform::ServeWindow);
  // unwinds with EngineQuit when it closed.
  void ServeWindow();

  // The frame the player sees, composed from the control tree.
  Image ComposeFrame();
  // Shows the frame now (a refresh).
  void Present();
  void MarkDirty() { frameDirty = true; }

 protected:
  Parts parts_;

  // The game's side of each entry point, run inside the kernel's handling (the frame is shown
  // afterwards, a close unwinds to here).
  virtual void OnStart(const std::string& scenarioArgument) = 0;
  virtual void OnMouseDown(int button, int x, int y) = 0;
  virtual void OnMouseUp(int button, int x, int y) = 0;
  virtual void OnMouseMove(int button, int x, int y) = 0;
  virtual void OnMouseWheel(int steps, int x, int y) = 0;
  virtual void OnKeyDown(int keyCode, bool alt) = 0;
  virtual void OnKeyUp(int keyCode) = 0;
  virtual void OnMenuCommand(const std::string& name) = 0;
  virtual void OnDialogOk(const std::string& text) = 0;
  virtual void OnDialogCancel() = 0;
  virtual void OnDialogSelect(int index) = 0;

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
};

// Mouse buttons as the handlers receive them.
constexpr int kLeftButton = 1;
constexpr int kRightButton = 2;
constexpr int kMiddleButton = 4;

}  // namespace zurik
