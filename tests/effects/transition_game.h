#pragma once
#include <string>

#include "base/image.h"
#include "effects/picture_file.h"
#include "support/harness.h"

namespace zurik::test {

// Two scenes that differ at every pixel, so any pixel from the wrong one shows.
inline Image OldScene() {
  Image img(640, 480);
  for (int y = 0; y < img.height; ++y)
    for (int x = 0; x < img.width; ++x) img.At(x, y) = MakeRgb(x & 255, y & 255, 40);
  return img;
}
inline Image NewScene() {
  Image img(640, 480);
  for (int y = 0; y < img.height; ++y)
    for (int x = 0; x < img.width; ++x) img.At(x, y) = MakeRgb(x / 3, y / 2, 100 + (x + y) % 100);
  return img;
}

// A game whose scene holds "old.bmp" when the GCLS line under test runs; "new.bmp" is there to
// be loaded. Every frame shown is kept.
struct TransitionGame : RecordingHarness {
  TransitionGame() {
    folder.WritePicture("old.bmp", OldScene());
    folder.WritePicture("new.bmp", NewScene());
  }

  // Plays up to the GCLS line: a text page waits over the old scene, then a click runs
  // "GCLS:<argument>"; "次" and EXIT follow it. `head` goes before the page (RETURN, WAIT).
  void PlayGcls(const std::string& argument, const std::string& head = "") {
    Play(head + "頁\nGCLS:" + argument + "\n次\nEXIT:\n");
    TypeOut();
    LoadPictureFile(*engine, engine->controls.MainPicture, "old");
    TakeRan();
    platform.shown.clear();
    Click();
  }

  // One tick of tmrGcls, at its due time.
  void Tick() { Advance(engine->timers[tmrGcls].due - platform.now); }

  // Ticks until the transition ends; the number of ticks it took.
  int RunToEnd() {
    int ticks = 0;
    while (engine->window.mGclsMode != GclsMode::Idle && ticks < 1000) {
      Tick();
      ++ticks;
    }
    return ticks;
  }

  const Image& Scene() const { return engine->controls.MainPicture.image; }
};

}  // namespace zurik::test
