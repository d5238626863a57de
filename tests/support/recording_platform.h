#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "base/image.h"
#include "platform/headless/headless_platform.h"

namespace zurik {
class Engine;
}

namespace zurik::test {

// The headless platform that also keeps every frame shown, with the virtual time and the scene's
// place in the window at that moment, notes when pending events were let run, and times every
// line run; so the frames of a blocking effect can be looked at one by one.
class RecordingPlatform : public HeadlessPlatform {
 public:
  struct Shown {
    Image frame;
    uint64_t at = 0;
    Point scenePlace;
  };
  struct Ran {
    std::string command;
    uint64_t at = 0;
  };

  const Engine* engine = nullptr;  // gives the scene's place; set by the harness
  bool recording = true;           // frames and event runs are kept while set
  uint32_t presentCost = 0;        // virtual milliseconds that showing one frame takes
  std::vector<Shown> shown;
  std::vector<int> eventsAfterFrame;  // number of frames shown when events were let run
  std::vector<Ran> ran;

  void PresentFrame(const Image& frame, const std::vector<Rect>& changed) override;
  void DoEvents() override;
  void TraceLine(const std::string& file, int line, const std::string& command,
                 const std::string& argument) override;
};

}  // namespace zurik::test
