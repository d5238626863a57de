#include "platform/gamepad/pad_map.h"

#include <cmath>
#include <cstdlib>
#include <utility>

#include "base/keys.h"
#include "base/text_util.h"

namespace zurik {

namespace {

constexpr std::pair<PadButton, const char*> kNames[] = {
    {PadButton::A, "A"},
    {PadButton::B, "B"},
    {PadButton::X, "X"},
    {PadButton::Y, "Y"},
    {PadButton::Back, "Back"},
    {PadButton::Guide, "Guide"},
    {PadButton::Start, "Start"},
    {PadButton::LeftStick, "LS"},
    {PadButton::RightStick, "RS"},
    {PadButton::LeftShoulder, "LB"},
    {PadButton::RightShoulder, "RB"},
    {PadButton::Up, "Up"},
    {PadButton::Down, "Down"},
    {PadButton::Left, "Left"},
    {PadButton::Right, "Right"},
};

// A stick's axis counts as pushed from half the way out, and as back in the middle below a
// quarter, so a stick resting near the edge does not flicker.
constexpr int kPushed = 16384;
constexpr int kCentred = 8192;
// Near the middle a stick never rests exactly at 0.
constexpr int kDeadZone = 6000;
constexpr int kPointerPixelsPerSecond = 640;

std::vector<PadInput> Tap(int keyCode) {
  return {{PadInput::Kind::KeyDown, keyCode, {}}, {PadInput::Kind::KeyUp, keyCode, {}}};
}

double AxisSpeed(int value) {
  const int magnitude = std::abs(value);
  if (magnitude <= kDeadZone) return 0;
  // Slow near the dead zone for aiming, quickly faster further out.
  const double out = static_cast<double>(magnitude - kDeadZone) / (32768 - kDeadZone);
  const double speed = out * out * kPointerPixelsPerSecond;
  return value < 0 ? -speed : speed;
}

// Whole pixels of `rest` plus this step's way, the fraction left in `rest`; a stick back in the
// middle drops the fraction, so a pointer at rest never creeps on later.
int AxisStep(double& rest, double speed, int ms) {
  if (speed == 0) {
    rest = 0;
    return 0;
  }
  const double way = rest + speed * ms / 1000.0;
  const double whole = std::trunc(way);
  rest = way - whole;
  return static_cast<int>(whole);
}

}  // namespace

std::optional<PadButton> PadButtonByName(std::string_view name) {
  for (const auto& [button, text] : kNames)
    if (EqualsNoCase(name, text)) return button;
  return std::nullopt;
}

std::string PadButtonName(PadButton button) {
  for (const auto& [b, text] : kNames)
    if (b == button) return text;
  return "";
}

const std::vector<PadButton>& AllPadButtons() {
  static const std::vector<PadButton> kAll = [] {
    std::vector<PadButton> all;
    for (const auto& [button, text] : kNames) all.push_back(button);
    return all;
  }();
  return kAll;
}

std::vector<PadInput> PadButtonInputs(PadButton button, bool pressed) {
  if (button == PadButton::LeftShoulder)
    return {{pressed ? PadInput::Kind::KeyDown : PadInput::Kind::KeyUp, kKeyCtrl, {}}};
  if (!pressed) return {};
  switch (button) {
    case PadButton::Up:
      return Tap(kKeyUp);
    case PadButton::Down:
      return Tap(kKeyDown);
    case PadButton::Left:
      return Tap(kKeyLeft);
    case PadButton::Right:
      return Tap(kKeyRight);
    case PadButton::A:
      return Tap(kKeyEnter);
    case PadButton::B:
      return {{PadInput::Kind::GoBack, 0, {}}};
    case PadButton::RightShoulder:
      return Tap(kKeyA);
    case PadButton::Start:
      return {{PadInput::Kind::Menu, 0, "mnuSave"}};
    case PadButton::Back:
      return {{PadInput::Kind::Menu, 0, "mnuHistory"}};
    default:
      return {};
  }
}

std::optional<PadButton> StickDirection(int x, int y, std::optional<PadButton> held) {
  const int ax = std::abs(x);
  const int ay = std::abs(y);
  if (held) {
    if (ax < kCentred && ay < kCentred) return std::nullopt;
    return held;
  }
  if (ax < kPushed && ay < kPushed) return std::nullopt;
  if (ay >= ax) return y < 0 ? PadButton::Up : PadButton::Down;
  return x < 0 ? PadButton::Left : PadButton::Right;
}

PointerSpeed StickSpeed(int x, int y) {
  return {AxisSpeed(x), AxisSpeed(y)};
}

Point PointerMotion::Step(PointerSpeed speed, int ms) {
  return {AxisStep(restX_, speed.x, ms), AxisStep(restY_, speed.y, ms)};
}

}  // namespace zurik
