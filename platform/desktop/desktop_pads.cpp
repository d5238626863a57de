#include "platform/desktop/desktop_pads.h"

#include <utility>

namespace zurik {

namespace {

// A pad plugged in is noticed within two seconds: looking wakes the program, which otherwise
// sleeps while the story waits. One in use is read at the display's pace.
constexpr int kLookMs = 2000;
constexpr int kReadMs = 16;

}  // namespace

DesktopPads::DesktopPads(SdlPads::ButtonHandler button, PointerHandler pointer)
    : button_(std::move(button)), pointer_(std::move(pointer)) {
  QObject::connect(&timer_, &QTimer::timeout, [this] { Poll(); });
}

void DesktopPads::Start() {
  if (pads_.Available()) timer_.start(kLookMs);
}

void DesktopPads::Poll() {
  pads_.Poll(button_);
  if (pads_.Connected() == 0) {
    if (timer_.interval() != kLookMs) timer_.start(kLookMs);
    return;
  }
  if (timer_.interval() != kReadMs) timer_.start(kReadMs);
  const Point step = pads_.PointerStep(kReadMs);
  if (step.x != 0 || step.y != 0) pointer_(step);
}

}  // namespace zurik
