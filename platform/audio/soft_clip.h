#pragma once
#include <cmath>
#include <cstdint>

namespace zurik {

// A sample of the mix, bent smoothly towards full scale above 0.8 instead of being cut off, so
// that loud passages never clip: the same up to the knee, with the same slope there, and always
// below 1 in size.
inline float SoftClip(float x) {
  constexpr float kKnee = 0.8f;
  const float size = std::fabs(x);
  if (size <= kKnee) return x;
  const float over = (size - kKnee) / (1 - kKnee);
  return std::copysign(kKnee + (1 - kKnee) * over / (1 + over), x);
}

// A mixed sample in [-1, 1) as a 16-bit sample.
inline int16_t ToSample16(float x) {
  return static_cast<int16_t>(std::lround(SoftClip(x) * 32767.0f));
}

}  // namespace zurik
