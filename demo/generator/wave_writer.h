#pragma once
#include <string>
#include <vector>

namespace zurik::demo {

// A wave file of 16-bit samples from samples in [-1, 1], interleaved by channel.
std::string WriteWave(const std::vector<float>& samples, int rate, int channels);

}  // namespace zurik::demo
