#pragma once
#include <cstdint>

namespace zurik {

// The classic 24-bit linear congruential generator of the game's runtime: scenarios were
// tuned against its sequence, and a fixed seed replays a run exactly.
class Rnd {
 public:
  void Seed(uint32_t seed) { state_ = seed & 0xFFFFFF; }
  // A number in [0, 1).
  float Next() {
    state_ = (state_ * 1140671485u + 12820163u) & 0xFFFFFF;
    return static_cast<float>(state_) / 16777216.0f;
  }
  uint32_t State() const { return state_; }

 private:
  uint32_t state_ = 0x50000;
};

}  // namespace zurik
