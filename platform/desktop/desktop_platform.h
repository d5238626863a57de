#pragma once
#include <QElapsedTimer>
#include <QTimer>

#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/sound/desktop_sound.h"
#include "platform/desktop/desktop_main.h"
#include "platform/desktop/desktop_pads.h"
#include "platform/desktop/game_dialogs.h"
#include "platform/desktop/instance_lock.h"
#include "platform/desktop/main_window.h"
#include "platform/graphics/graphics_platform_base.h"
#include "platform/speech/speech_service.h"
#include "port/platform.h"

namespace zurik {

class Engine;

// The platform on a real desktop: a Qt main window, the wall clock, modal message boxes. Its
// timer ticks the engine's timers from the event loop, except while a message box is up.
class DesktopPlatform : public GraphicsPlatformBase {
 public:
  explicit DesktopPlatform(const DesktopOptions& options);
  ~DesktopPlatform() override;

  // Routes the window's input and the timer ticks to `engine` from now on.
  void Attach(Engine& engine);
  // Shows the window and starts ticking the engine's timers.
  void Show();
  MainWindow& Window() { return *window_; }

  std::string ProgramFolder() override { return options_.programFolder; }
  std::string GameFolder() override;
  bool AnotherInstanceRunning() override;
  uint32_t RandomSeed() override;
  std::string ConfigFolder() override;

  uint32_t TimeGetTime() override;
  void Sleep(uint32_t ms) override;
  void DoEvents() override;

  MsgAnswer MessageBox(const std::string& text, const std::string& title, MsgIcon icon,
                       MsgButtons buttons) override;
  void Beep() override;

  void SetCaption(const std::string& caption) override;
  Size DesktopSize() override;
  void SetMenuBar(const std::vector<MenuItem>& menus) override { window_->SetMenus(menus); }
  void ShowMenuBar(bool visible) override { window_->SetMenuBarShown(visible); }
  bool SetFullScreen(bool on) override;
  void CenterWindow() override { window_->Center(); }
  int DisplayBitsPerPixel() override;
  void SetWindowFrame(bool withCaption) override { window_->SetFrameShown(withCaption); }
  void SetClientSize(Size size) override { window_->SetClientSize(size); }
  void MoveWindow(Point topLeft) override { window_->MoveTo(topLeft); }
  void SetScaling(const Scaling& scaling) override { window_->SetScaling(scaling); }
  void PresentFrame(const Image& frame, const std::vector<Rect>& changed) override {
    window_->SetFrame(frame, changed);
  }
  Point CursorPos() override;
  void SetCursorPos(Point p) override;
  void Quit() override;

  void ShowDialog(const DialogView& view) override;
  void CloseDialog(DialogId id) override;
  void SetBusyPointer(bool busy) override;
  // The game's dialog that is up, if any.
  GameDialog* Dialog() const { return dialog_.get(); }

  SoundDevices& Sound() override { return sound_; }
  DesktopSound& Audio() { return sound_; }
  // What may take a while and the game will want soon, begun once the window is up: the
  // soundfont (when the game has MIDI music), the speech service and the gamepads.
  void PrepareInBackground();
  bool ShellOpen(const std::string& verb, const std::string& target) override;

  void Diagnostic(const std::string& message) override;

  // The reader's comforts.
  std::optional<std::string> SpeechUnavailable() override { return speech_.Unavailable(); }
  bool SpeechKnown() override { return speech_.Known(); }
  void Speak(const std::string& text, const std::string& language) override {
    speech_.Say(text, language);
  }
  void StopSpeaking() override { speech_.Stop(); }
  void TraceLine(const std::string&, int, const std::string&, const std::string&) override {}
  void TraceMci(const std::string&, int, const std::string&) override {}
  void TraceWave(const std::string&, const std::string&) override {}

  // Events are handled, but the game's timers wait and input is kept for after the run.
  void ServeWindow() override;

 protected:
  // The player's pictures folder (XDG_PICTURES_DIR of user-dirs.dirs, else ~/Pictures).
  std::string PicturesFolder() override;
  DateTime LocalNow() override;

 private:
  void Tick();
  // Wakes the process when the engine's next timer falls due.
  void ArmTicker();
  // After each event handed to the engine: once it has ended, the event loop ends too.
  void AfterEvent();
  WindowHandlers Handlers();
  // Hands one input event to the engine, or keeps it while a run of commands is being served.
  void Input(std::function<void()> event);
  // Hands on the input kept during a run, one event per turn of the event loop.
  void ReplayKeptInput();

  DesktopOptions options_;
  std::unique_ptr<MainWindow> window_;
  Engine* engine_ = nullptr;
  QElapsedTimer clock_;
  QTimer ticker_;
  int modalDepth_ = 0;
  int serving_ = 0;  // inside ServeWindow
  std::deque<std::function<void()>> keptInput_;
  std::optional<bool> anotherInstance_;
  std::unique_ptr<InstanceLock> lock_;  // taken at the single-instance test
  DesktopSound sound_;
  std::unique_ptr<GameDialog> dialog_;
  // Where the engine last jumped the pointer, until the jump is reported as a move.
  std::optional<Point> jump_;
  SpeechService speech_;
  std::unique_ptr<DesktopPads> pads_;
};

}  // namespace zurik
