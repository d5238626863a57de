/*
 * Runs every platform event through Handle, which drops events once ended is set, absorbs
 * EngineQuit, and presents the frame when the handler marked it dirty. Sleep, DoEvents,
 * ServeWindow and MessageBox re-enter the platform and check ended on return, throwing EngineQuit.
 * A quit during a nested loop therefore unwinds the outer handler too. Timers keep due times on a
 * fixed grid, and idle checks let pumping and input skip ticks that would change nothing. Present
 * sends only the changed rectangles of a kept frame, optionally compared with a whole
 * recomposition.
 */
#include "kernel/engine.h"

#include <algorithm>
#include <cstdio>
#include <utility>

#include "kernel/compositor.h"
#include "kernel/geometry.h"
#include "kernel/menu.h"
#include "kernel/window_close.h"

namespace zurik {

Engine::Engine(Platform& p) : platform(p) {}

Engine::~Engine() = default;

template <typename F>
void Engine::Handle(F&& f) {
  // Once ended, no handler runs and no frame is presented.
  if (ended) return;
  try {
    f();
  } catch (const EngineQuit&) {
    // A nested event stops here, inside the platform's event loop; the event around it unwinds
    // when that loop returns (ThrowIfEnded).
    return;
  }
  // At most one present per event, after the handler has made all its changes.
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
  // eventLoopDepth counts the nested loops running while the platform pumps events.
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
  const MsgAnswer answer =
      platform.MessageBox(ShownMessage(text), ShownMessage(title), icon, buttons);
  ThrowIfEnded();
  return answer;
}

void Engine::Start(const std::string& scenarioArgument) {
  platform.SetMenuBar(menus);
  // Each timer enabled in the table has its flag cleared and is then started through StartTimer.
  for (Timer& timer : timers)
    if (timer.enabled) {
      timer.enabled = false;
      StartTimer(*this, timer);
    }
  // Start-up runs inside Handle, so a quit during it is absorbed here and a dirty frame is
  // presented.
  Handle([&] { OnStart(scenarioArgument); });
}

bool Engine::TickSkipped(const Timer& timer) const {
  // A tick is skippable only when skipping is on and the timer has an idle check that reports
  // true.
  return skipIdleTicks && timer.idle && timer.idle(*this);
}

namespace {

// Moves a timer's next tick along its grid to the first point after `now`.
void AdvanceDue(Timer& timer, uint64_t period, uint64_t now) {
  // Example with period 100, due 1000 and now 1350: due becomes 1100, still not past now, so
  // ((1350-1100)/100+1)*100 = 300 is added, giving 1400.
  timer.due += period;
  if (timer.due <= now) timer.due += ((now - timer.due) / period + 1) * period;
}

}  // namespace

template <typename F>
void Engine::HandleInput(F&& f) {
  if (ended) return;
  const uint64_t now = platform.TimeGetTime();
  // Before input is handled, due timers whose tick would be skipped are moved to their next grid
  // point after now, so their next tick is counted on the grid from the present.
  for (Timer& timer : timers)
    if (timer.enabled && timer.due <= now && TickSkipped(timer))
      AdvanceDue(timer, TimerPeriod(*this, timer), now);
  Handle(std::forward<F>(f));
}

template <typename F>
void Engine::HandleWindowInput(F&& f) {
  // While a dialog is up, window input is dropped; key-up, the close box and the dialog's replies
  // use HandleInput and still run.
  if (dialog) return;  // a modal dialog is up
  HandleInput(std::forward<F>(f));
}

std::optional<uint64_t> Engine::NextTimerDue() const {
  std::optional<uint64_t> next;
  for (const Timer& timer : timers)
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
      for (Timer& timer : timers)
        if (timer.enabled && timer.due <= now && (!next || timer.due < next->due)) next = &timer;
      if (!next) break;
      const bool skipped = TickSkipped(*next);
      // The due time is advanced before the handler runs, so changes the handler makes to its own
      // timer are not overwritten afterwards.
      AdvanceDue(*next, TimerPeriod(*this, *next), now);
      if (!skipped) next->handler(*this);
    }
  });
}

void Engine::MouseDown(int button, int x, int y) {
  HandleWindowInput([&] { OnMouseDown(button, x, y); });
}

void Engine::MouseUp(int button, int x, int y) {
  HandleWindowInput([&] { OnMouseUp(button, x, y); });
}

void Engine::MouseMove(int button, int x, int y) {
  HandleWindowInput([&] { OnMouseMove(button, x, y); });
}

void Engine::MouseWheel(int steps, int x, int y) {
  HandleWindowInput([&] { OnMouseWheel(steps, x, y); });
}

void Engine::KeyDown(int keyCode, bool alt) {
  HandleWindowInput([&] { OnKeyDown(keyCode, alt); });
}

void Engine::KeyUp(int keyCode) {
  HandleInput([&] { OnKeyUp(keyCode); });
}

void Engine::MenuCommand(const std::string& name) {
  HandleWindowInput([&] { OnMenuCommand(name); });
}

void Engine::CloseBox() {
  // The close box uses HandleInput, not HandleWindowInput, so it still works while a dialog is up.
  HandleInput([&] { CloseMainWindow(*this); });
}

void Engine::DialogOk(const std::string& text) {
  HandleInput([&] { OnDialogOk(text); });
}

void Engine::DialogCancel() {
  HandleInput([&] { OnDialogCancel(); });
}

void Engine::DialogSelect(int index) {
  HandleInput([&] { OnDialogSelect(index); });
}

void Engine::CloseNow() {
  // Goes straight to Handle, without the idle-timer catch-up that input gets.
  Handle([&] { QuitNow(*this); });
}

Image Engine::ComposeFrame() {
  // A fresh whole frame, built apart from the kept frame_.
  Image frame(kSceneWidth, kSceneHeight);
  zurik::ComposeFrame(controls, platform, frame);
  return frame;
}

void Engine::Present() {
  if (ended) return;
  // Update brings the kept frame up to date and returns the changed rectangles, which go to the
  // platform with it.
  const std::vector<Rect> changed = frame_.Update(controls, platform);
  if (checkFrames) CheckFrame();
  platform.PresentFrame(frame_.Frame(), changed);
  frameDirty = false;
}

void Engine::CheckFrame() {
  zurik::ComposeFrame(controls, platform, checkFrame_);
  const Image& kept = frame_.Frame();
  if (checkFrame_ == kept) return;
  ++frameMismatches;
  const auto keptPixels = kept.Pixels();
  const auto wholePixels = std::as_const(checkFrame_).Pixels();
  // The first differing pixel's index gives x = at % kSceneWidth and y = at / kSceneWidth; with a
  // width of 640, index 1285 is (5, 2). An iterator at its end prints 0.
  const auto [k, w] =
      std::mismatch(keptPixels.begin(), keptPixels.end(), wholePixels.begin(), wholePixels.end());
  const auto at = static_cast<int>(k - keptPixels.begin());
  char where[96];
  std::snprintf(where, sizeof where, "(%d, %d): %06X instead of %06X", at % kSceneWidth,
                at / kSceneWidth, k == keptPixels.end() ? 0u : *k,
                w == wholePixels.end() ? 0u : *w);
  platform.Diagnostic(std::string("frame brought up to date differs from a whole one at ") + where);
}

}  // namespace zurik
