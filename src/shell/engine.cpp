#include "shell/engine.h"

#include <algorithm>
#include <cstdio>
#include <utility>

#include "comforts/history_screen.h"
#include "comforts/screenshot.h"
#include "settings/display.h"
#include "settings/dialogs.h"
#include "shell/compositor.h"
#include "shell/geometry.h"
#include "shell/lifecycle.h"
#include "shell/menu.h"
#include "shell/services.h"
#include "text/input.h"

namespace zurik {

Engine::Engine(Platform& p) : platform(p), menus(MakeMenuBar()) {
  AttachHistoryScreen(*this);
}

template <typename F>
void Engine::Handle(F&& f) {
  if (ended) return;
  try {
    f();
  } catch (const EngineQuit&) {
    // A nested event stops here, inside the platform's event loop; the event around it unwinds
    // when that loop returns (ThrowIfEnded).
    return;
  }
  if (!ended && frameDirty) Present();
}

void Engine::ThrowIfEnded() const {
  if (ended) throw EngineQuit{};
}

void Engine::Sleep(uint32_t ms) {
  platform.Sleep(ms);
  ThrowIfEnded();
}

void Engine::DoEvents() {
  ++eventLoopDepth;
  platform.DoEvents();
  --eventLoopDepth;
  ThrowIfEnded();
}

void Engine::ServeWindow() {
  platform.ServeWindow();
  ThrowIfEnded();
}

MsgAnswer Engine::MessageBox(const std::string& text, const std::string& title, MsgIcon icon,
                             MsgButtons buttons) {
  const MsgAnswer answer = platform.MessageBox(text, title, icon, buttons);
  ThrowIfEnded();
  return answer;
}

void Engine::Start(const std::string& scenarioArgument) {
  platform.SetMenuBar(menus);
  for (Timer& timer : t)
    if (timer.enabled) {
      timer.enabled = false;
      StartTimer(*this, timer);
    }
  Handle([&] { Form_Load(*this, scenarioArgument); });
}

bool Engine::TickSkipped(const Timer& timer) const {
  return skipIdleTicks && timer.idle && timer.idle(*this);
}

namespace {

// Moves a timer's next tick along its grid to the first point after `now`.
void AdvanceDue(Timer& timer, uint64_t period, uint64_t now) {
  timer.due += period;
  if (timer.due <= now) timer.due += ((now - timer.due) / period + 1) * period;
}

}  // namespace

template <typename F>
void Engine::HandleInput(F&& f) {
  if (ended) return;
  const uint64_t now = platform.TimeGetTime();
  for (Timer& timer : t)
    if (timer.enabled && timer.due <= now && TickSkipped(timer))
      AdvanceDue(timer, TimerPeriod(*this, timer), now);
  Handle(std::forward<F>(f));
}

template <typename F>
void Engine::HandleWindowInput(F&& f) {
  if (dialog) return;  // a modal dialog is up
  HandleInput(std::forward<F>(f));
}

std::optional<uint64_t> Engine::NextTimerDue() const {
  std::optional<uint64_t> next;
  for (const Timer& timer : t)
    if (timer.enabled && !TickSkipped(timer) && (!next || timer.due < *next)) next = timer.due;
  return next;
}

void Engine::PumpTimers() {
  Handle([&] {
    const uint64_t now = platform.TimeGetTime();
    // Each due timer ticks once, earliest first, and its next tick follows from this one's due
    // time: a pump that comes a little late loses no tick, and one that comes very late runs
    // one tick instead of a burst of the missed ones.
    for (;;) {
      Timer* next = nullptr;
      for (Timer& timer : t)
        if (timer.enabled && timer.due <= now && (!next || timer.due < next->due)) next = &timer;
      if (!next) break;
      const bool skipped = TickSkipped(*next);
      AdvanceDue(*next, TimerPeriod(*this, *next), now);
      if (!skipped) next->handler(*this);
    }
  });
}

void Engine::MouseDown(int button, int x, int y) {
  HandleWindowInput([&] {
    MarkDirty();
    pressed_ = nullptr;
    pressedButton_ = 0;
    // The history screen, while up, takes every press (a right press closes it).
    if (HistoryMouseDown(*this, button)) return;
    pressed_ = HitTest(c, {x, y});
    pressedButton_ = button;
    ComfortsSeeMouseDown(*this);
    // A press a control keeps for itself (an open list closing) is followed by no click.
    if (RouteMouseDown(*this, pressed_, button, x, y)) pressedButton_ = 0;
  });
}

void Engine::MouseUp(int button, int x, int y) {
  HandleWindowInput([&] {
    MarkDirty();
    if (historyScreen.Open()) return;
    Surface* target = HitTest(c, {x, y});
    const bool click = target == pressed_ && button == pressedButton_;
    Surface* pressed = pressed_;
    pressed_ = nullptr;
    if (RouteMouseUp(*this, target, button, x, y)) return;
    // A click completes a left press on the same control.
    if (click && button == kLeftButton) RouteClick(*this, pressed);
  });
}

void Engine::MouseMove(int button, int x, int y) {
  HandleWindowInput([&] {
    MarkDirty();
    // Over the history screen the pointer only brings the menu bar at the top edge.
    if (historyScreen.Open())
      PicText_MouseMove(*this, button, x, y);
    else
      RouteMouseMove(*this, HitTest(c, {x, y}), button, x, y);
  });
}

void Engine::MouseWheel(int steps, int x, int y) {
  HandleWindowInput([&] {
    if (!HistoryWheel(*this, steps)) RouteMouseWheel(*this, HitTest(c, {x, y}), steps);
  });
}

void Engine::KeyDown(int keyCode, bool alt) {
  HandleWindowInput([&] {
    MarkDirty();
    // The history screen, while up, takes every key; else the reader's comforts (keys the game
    // never used) come first.
    if (!historyScreen.Open() && ComfortsTakeKey(*this, keyCode, alt)) return;
    // The shortcut comes before the game's key handler: Alt+Enter is not the game's Enter.
    if (IsFullScreenShortcut(keyCode, alt))
      ToggleFullScreen(*this);
    else if (IsScreenshotKey(keyCode))
      SaveScreenshot(*this);
    else if (!HistoryKeyDown(*this, keyCode))
      Form_KeyDown(*this, keyCode);
  });
}

void Engine::KeyUp(int keyCode) {
  HandleInput([&] { ComfortsKeyUp(*this, keyCode); });
}

void Engine::MenuCommand(const std::string& name) {
  HandleWindowInput([&] {
    MarkDirty();
    // A menu command is for the game: the history screen goes first.
    if (name != "mnuHistory") CloseHistory(*this);
    RouteMenu(*this, name);
  });
}

void Engine::CloseBox() {
  HandleInput([&] { CloseMainWindow(*this); });
}

void Engine::DialogOk(const std::string& text) {
  HandleInput([&] { RouteDialogOk(*this, text); });
}

void Engine::DialogCancel() {
  HandleInput([&] { RouteDialogCancel(*this); });
}

void Engine::DialogSelect(int index) {
  HandleInput([&] { RouteDialogSelect(*this, index); });
}

void Engine::CloseNow() {
  Handle([&] { QuitNow(*this); });
}

Image Engine::ComposeFrame() {
  Image frame(kSceneWidth, kSceneHeight);
  zurik::ComposeFrame(c, platform, frame);
  return frame;
}

void Engine::Present() {
  if (ended) return;
  const std::vector<Rect> changed = frame_.Update(c, platform);
  if (checkFrames) CheckFrame();
  platform.PresentFrame(frame_.Frame(), changed);
  frameDirty = false;
}

void Engine::CheckFrame() {
  zurik::ComposeFrame(c, platform, checkFrame_);
  const Image& kept = frame_.Frame();
  if (checkFrame_.pixels == kept.pixels) return;
  ++frameMismatches;
  const auto [k, w] = std::mismatch(kept.pixels.begin(), kept.pixels.end(),
                                    checkFrame_.pixels.begin(), checkFrame_.pixels.end());
  const auto at = static_cast<int>(k - kept.pixels.begin());
  char where[96];
  std::snprintf(where, sizeof where, "(%d, %d): %06X instead of %06X", at % kSceneWidth,
                at / kSceneWidth, k == kept.pixels.end() ? 0u : *k,
                w == checkFrame_.pixels.end() ? 0u : *w);
  platform.Diagnostic(std::string("frame brought up to date differs from a whole one at ") + where);
}

}  // namespace zurik
