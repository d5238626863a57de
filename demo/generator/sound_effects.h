#pragma once
#include <vector>

namespace zurik::demo {

// The demo's wave sounds, made from their physics rather than recorded: mono at kAudioRate.
std::vector<float> PaintChime();  // a wind bell struck three times
std::vector<float> PaintDoor();   // a wooden sliding door rattling open and knocking home

}  // namespace zurik::demo
