#include "sound_effects.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "render.h"

namespace zurik::demo {

namespace {

// The same noise on every build.
class Noise {
 public:
  float Next() {
    state_ = state_ * 1664525u + 1013904223u;
    return static_cast<float>(state_ >> 8) / static_cast<float>(1u << 23) - 1.0f;
  }

 private:
  uint32_t state_ = 12345;
};

void Normalize(std::vector<float>& samples, float peak) {
  float loudest = 0;
  for (float s : samples) loudest = std::max(loudest, std::fabs(s));
  if (loudest > 0)
    for (float& s : samples) s *= peak / loudest;
}

// A small bell: its partials stand at the ratios of a struck bar and die away at their own pace.
void Bell(std::vector<float>& out, double at, double hz, double level) {
  constexpr double kRatios[] = {1.0, 2.76, 5.40, 8.93};
  constexpr double kLevels[] = {1.0, 0.5, 0.25, 0.12};
  constexpr double kDecays[] = {1.2, 0.8, 0.45, 0.25};
  const auto first = static_cast<size_t>(at * kAudioRate);
  for (size_t i = 0; first + i < out.size(); ++i) {
    const double t = static_cast<double>(i) / kAudioRate;
    double v = 0;
    for (int p = 0; p < 4; ++p)
      v += kLevels[p] * std::exp(-t / kDecays[p]) * std::sin(2 * M_PI * hz * kRatios[p] * t);
    out[first + i] += static_cast<float>(level * std::min(t / 0.002, 1.0) * v);
  }
}

}  // namespace

std::vector<float> PaintChime() {
  std::vector<float> out(static_cast<size_t>(2.6 * kAudioRate), 0.0f);
  Bell(out, 0.00, 1318.5, 1.0);  // E6
  Bell(out, 0.32, 1975.5, 0.7);  // B6
  Bell(out, 0.70, 1661.2, 0.8);  // G#6
  Normalize(out, 0.7f);
  return out;
}

std::vector<float> PaintDoor() {
  const size_t length = static_cast<size_t>(1.1 * kAudioRate);
  std::vector<float> out(length, 0.0f);
  Noise noise;
  // The rattle: noise through a gentle low-pass, chopped by the wheels' bumps 22 times a second,
  // swelling and fading as the door slides.
  float low = 0;
  const auto slide = static_cast<size_t>(0.62 * kAudioRate);
  for (size_t i = 0; i < slide; ++i) {
    const double t = static_cast<double>(i) / kAudioRate;
    low += 0.08f * (noise.Next() - low);
    const double bumps = 0.55 + 0.45 * std::sin(2 * M_PI * 22 * t + 3 * std::sin(2 * M_PI * 3 * t));
    const double swell = std::sin(M_PI * t / 0.62);
    out[i] = static_cast<float>(low * bumps * swell);
  }
  // The knock: a low thump of the frame with a short crack of wood.
  const auto knock = static_cast<size_t>(0.66 * kAudioRate);
  for (size_t i = 0; knock + i < length; ++i) {
    const double t = static_cast<double>(i) / kAudioRate;
    const double thump = std::exp(-t / 0.07) * std::sin(2 * M_PI * 95 * t);
    const double crack = std::exp(-t / 0.012) * noise.Next();
    out[knock + i] += static_cast<float>(1.6 * thump + 0.8 * crack);
  }
  Normalize(out, 0.75f);
  return out;
}

}  // namespace zurik::demo
