#pragma once
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "effects/picture_file.h"
#include "support/harness.h"

namespace zurik::test {

// A picture in which every pixel differs from every other, so a frame shows exactly which part
// of it was copied where.
inline Image Distinct(int width, int height, int salt = 0) {
  Image img(width, height);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x)
      img.At(x, y) = MakeRgb(x & 255, y & 255, ((x >> 8) | ((y >> 8) << 3)) ^ (salt << 6));
  return img;
}

// An engine over a temporary game folder on the recording platform, which keeps frames only
// from Record() on. Tests that need a known scene load it into MainPicture themselves.
struct CameraGame : RecordingHarness {
  explicit CameraGame(bool fullScreen = false) {
    platform.recording = false;
    if (fullScreen) platform.desktop = {640, 480};
  }

  // Writes open.scn with these lines and starts: the first line runs.
  void Play(const std::vector<std::string>& lines) {
    std::string text;
    for (const auto& line : lines) text += line + "\n";
    RecordingHarness::Play(text);
  }

  // Loads a picture of the game folder as the scene, as a background command would.
  void SetScene(const std::string& name) {
    LoadPictureFile(*engine, engine->controls.MainPicture, name);
  }

  // Plays the lines over the scene Distinct(640, 480, 1), keeping every frame they show: a first
  // line waits while the scene is set, then a press reads on. The last frame kept is the one
  // shown when the press's event ends.
  void PlayOverScene(std::vector<std::string> lines) {
    folder.WritePicture("scene.bmp", Distinct(640, 480, 1));
    lines.insert(lines.begin(), "HOLD:here");
    lines.push_back("EXIT:");
    Play(lines);
    SetScene("scene");
    Record();
    Click();
  }

  // From here on every frame shown is kept.
  void Record() {
    platform.recording = true;
    platform.shown.clear();
    platform.eventsAfterFrame.clear();
  }

  // A left click on the scene; recording, if on, ends with the press.
  void Click() {
    engine->MouseDown(kLeftButton, 320, 240);
    platform.recording = false;
    engine->MouseUp(kLeftButton, 320, 240);
  }

  // The time at which the nth line (0 the first) with this command word ran.
  uint64_t RanAt(const std::string& command, int nth = 0) const {
    for (const auto& r : platform.ran)
      if (r.command == command && nth-- == 0) return r.at;
    throw std::runtime_error("no line " + command + " ran");
  }

  Surface& Scene() const { return engine->controls.MainPicture; }
};

}  // namespace zurik::test
