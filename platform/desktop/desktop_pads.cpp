#include "platform/desktop/desktop_pads.h"

#include <utility>

#include "platform/gamepad/joystick_presence.h"
#include "platform/module/device_library.h"

namespace zurik {

namespace {

// A pad plugged in is noticed within two seconds: looking wakes the program, which otherwise
// sleeps while the story waits. One in use is read at the display's pace.
constexpr int kLookMs = 2000;
constexpr int kReadMs = 16;

}  // namespace

DesktopPads::DesktopPads(GamePads::ButtonHandler button, PointerHandler pointer,
                         std::function<bool()> present)
    : button_(std::move(button)), pointer_(std::move(pointer)), present_(std::move(present)) {
  if (!present_) present_ = [] { return JoystickPresent(); };
  QObject::connect(&timer_, &QTimer::timeout, [this] { Poll(); });
}

void DesktopPads::Start() {
  timer_.start(kLookMs);
  Poll();
}

bool DesktopPads::Ready() {
  if (pads_) return true;
  if (!present_()) return false;
  DeviceModule* devices = Devices();
  if (devices) pads_ = devices->MakePads();
  if (!pads_ || !pads_->Available()) {
    pads_.reset();
    timer_.stop();
    return false;
  }
  return true;
}

void DesktopPads::Poll() {
  if (!Ready()) return;
  pads_->Poll(button_);
  if (pads_->Connected() == 0) {
    if (timer_.interval() != kLookMs) timer_.start(kLookMs);
    return;
  }
  if (timer_.interval() != kReadMs) timer_.start(kReadMs);
  const Point step = pads_->PointerStep(kReadMs);
  if (step.x != 0 || step.y != 0) pointer_(step);
}

}  // namespace zurik
