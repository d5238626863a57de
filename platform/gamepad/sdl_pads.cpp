/*
 * Drives the game controllers through SDL without an SDL window. The constructor starts the
 * controller subsystem. Poll drains only controller events from SDL's queue, opening and closing
 * pads in pads_ by instance id and mapping buttons to PadButtons. The left stick becomes d-pad
 * presses through StickDirection, with stickHeld_ carried between polls, while PointerStep reads
 * the right sticks directly.
 */
#include "platform/gamepad/sdl_pads.h"

#include <SDL.h>

#include <cstdlib>

#include "platform/sdl/sdl_subsystems.h"

namespace zurik {

namespace {

// Buttons outside this list give nothing, and Poll drops them.
std::optional<PadButton> ButtonOf(int sdlButton) {
  switch (sdlButton) {
    case SDL_CONTROLLER_BUTTON_A:
      return PadButton::A;
    case SDL_CONTROLLER_BUTTON_B:
      return PadButton::B;
    case SDL_CONTROLLER_BUTTON_X:
      return PadButton::X;
    case SDL_CONTROLLER_BUTTON_Y:
      return PadButton::Y;
    case SDL_CONTROLLER_BUTTON_BACK:
      return PadButton::Back;
    case SDL_CONTROLLER_BUTTON_GUIDE:
      return PadButton::Guide;
    case SDL_CONTROLLER_BUTTON_START:
      return PadButton::Start;
    case SDL_CONTROLLER_BUTTON_LEFTSTICK:
      return PadButton::LeftStick;
    case SDL_CONTROLLER_BUTTON_RIGHTSTICK:
      return PadButton::RightStick;
    case SDL_CONTROLLER_BUTTON_LEFTSHOULDER:
      return PadButton::LeftShoulder;
    case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER:
      return PadButton::RightShoulder;
    case SDL_CONTROLLER_BUTTON_DPAD_UP:
      return PadButton::Up;
    case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
      return PadButton::Down;
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
      return PadButton::Left;
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
      return PadButton::Right;
    default:
      return std::nullopt;
  }
}

}  // namespace

SdlPads::SdlPads() {
  available_ = StartSdlSubsystems(SDL_INIT_GAMECONTROLLER, [] {
    // The game's window is Qt's, not SDL's: SDL must not wait for a window of its own to have
    // the focus before it hands on a pad's events.
    SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
  });
  if (!available_) why_ = SDL_GetError();
}

SdlPads::~SdlPads() {
  for (const auto& [id, pad] : pads_) SDL_GameControllerClose(pad);
  // The subsystem is stopped only when the constructor started it.
  if (available_) StopSdlSubsystems(SDL_INIT_GAMECONTROLLER);
}

void SdlPads::Open(int deviceIndex) {
  // A joystick with no controller mapping in SDL is not opened.
  if (!SDL_IsGameController(deviceIndex)) return;
  SDL_GameController* pad = SDL_GameControllerOpen(deviceIndex);
  if (!pad) return;
  const int id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pad));
  // When this instance is already kept, the new handle is closed, so each instance has one entry.
  if (!pads_.emplace(id, pad).second) SDL_GameControllerClose(pad);
}

void SdlPads::Close(int instanceId) {
  const auto it = pads_.find(instanceId);
  if (it == pads_.end()) return;
  SDL_GameControllerClose(it->second);
  pads_.erase(it);
}

// Example: pad 1 at (20000, 0) and pad 2 at (-10000, -15000) sum to 20000 and 25000, so pad 2
// steers, and a tie keeps the earlier pad. On a change the old direction is let go before the new
// one is pressed.
void SdlPads::LeftStickMoved(const ButtonHandler& button) {
  int x = 0, y = 0;
  for (const auto& [id, pad] : pads_) {
    const int px = SDL_GameControllerGetAxis(pad, SDL_CONTROLLER_AXIS_LEFTX);
    const int py = SDL_GameControllerGetAxis(pad, SDL_CONTROLLER_AXIS_LEFTY);
    if (std::abs(px) + std::abs(py) > std::abs(x) + std::abs(y)) x = px, y = py;
  }
  const std::optional<PadButton> now = StickDirection(x, y, stickHeld_);
  if (now == stickHeld_) return;
  if (stickHeld_) button(*stickHeld_, false);
  stickHeld_ = now;
  if (now) button(*now, true);
}

void SdlPads::Poll(const ButtonHandler& button) {
  if (!available_) return;
  // No SDL window loop runs, so this call fills SDL's queue from the devices.
  SDL_PumpEvents();
  SDL_Event event;
  // Only the controller event types are taken; other types stay queued.
  while (SDL_PeepEvents(&event, 1, SDL_GETEVENT, SDL_CONTROLLERAXISMOTION,
                        SDL_CONTROLLERSENSORUPDATE) > 0) {
    switch (event.type) {
      case SDL_CONTROLLERDEVICEADDED:
        // For an added device `which` is a device index, for a removed one an instance id, which
        // is why Open and Close take different numbers.
        Open(event.cdevice.which);
        break;
      case SDL_CONTROLLERDEVICEREMOVED:
        Close(event.cdevice.which);
        // Reading the remaining sticks again lets go of a direction the removed pad was holding.
        LeftStickMoved(button);
        break;
      case SDL_CONTROLLERBUTTONDOWN:
      case SDL_CONTROLLERBUTTONUP:
        if (const auto b = ButtonOf(event.cbutton.button))
          button(*b, event.type == SDL_CONTROLLERBUTTONDOWN);
        break;
      case SDL_CONTROLLERAXISMOTION:
        if (event.caxis.axis == SDL_CONTROLLER_AXIS_LEFTX ||
            event.caxis.axis == SDL_CONTROLLER_AXIS_LEFTY)
          LeftStickMoved(button);
        break;
      default:
        break;
    }
  }
  // The same pads as joysticks, and the audio device coming at each opening (the pads keep
  // SDL's queue alive across the device's rests): nobody reads these, and left there they would
  // fill the queue until it drops the pads' own events.
  SDL_FlushEvents(SDL_JOYAXISMOTION, SDL_JOYBATTERYUPDATED);
  SDL_FlushEvents(SDL_AUDIODEVICEADDED, SDL_AUDIODEVICEREMOVED);
}

Point SdlPads::PointerStep(int ms) {
  PointerSpeed speed;
  for (const auto& [id, pad] : pads_) {
    const PointerSpeed p = StickSpeed(SDL_GameControllerGetAxis(pad, SDL_CONTROLLER_AXIS_RIGHTX),
                                      SDL_GameControllerGetAxis(pad, SDL_CONTROLLER_AXIS_RIGHTY));
    // The speeds of all pads add up, so two sticks pushed the same way move faster. With no pad
    // the speed is zero and Step drops its carried fraction.
    speed.x += p.x;
    speed.y += p.y;
  }
  return pointer_.Step(speed, ms);
}

}  // namespace zurik
