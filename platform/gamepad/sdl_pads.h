/*
 * SdlPads is the GamePads that owns SDL controller handles and closes each of them in its
 * destructor, which is why copying is deleted. Events come in through Poll, and pointer steps
 * through PointerStep.
 */
#pragma once
#include <map>
#include <optional>
#include <string>

#include "platform/gamepad/game_pads.h"

// Declared here so this header needs no SDL include.
typedef struct _SDL_GameController SDL_GameController;

namespace zurik {

// The game controllers through SDL's game-controller API.
class SdlPads : public GamePads {
 public:
  SdlPads();
  ~SdlPads() override;
  SdlPads(const SdlPads&) = delete;
  SdlPads& operator=(const SdlPads&) = delete;

  bool Available() const override { return available_; }
  const std::string& Why() const override { return why_; }
  int Connected() const override { return static_cast<int>(pads_.size()); }
  void Poll(const ButtonHandler& button) override;
  Point PointerStep(int ms) override;

 private:
  void Open(int deviceIndex);
  void Close(int instanceId);
  void LeftStickMoved(const ButtonHandler& button);

  bool available_ = false;
  std::string why_;
  std::map<int, SDL_GameController*> pads_;  // by joystick instance id
  // The direction last reported pressed, kept so that the next change lets it go first.
  std::optional<PadButton> stickHeld_;
  // Carries fractions of a pixel between PointerStep calls.
  PointerMotion pointer_;
};

}  // namespace zurik
