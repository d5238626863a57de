#pragma once
#include <QImage>
#include <QString>

#include <memory>
#include <string>
#include <vector>

#include "effects/picture_file.h"
#include "platform/headless/headless_platform.h"
#include "platform/headless/virtual_clock.h"
#include "shell/engine.h"
#include "support/game_folder.h"

namespace zurik::test {

// The headless platform that also keeps every frame shown, so the frames of a blocking effect
// can be looked at one by one.
class FrameRecorder : public HeadlessPlatform {
 public:
  std::vector<Image> frames;
  void PresentFrame(const Image& frame, const std::vector<Rect>& changed) override {
    HeadlessPlatform::PresentFrame(frame, changed);
    frames.push_back(frame);
  }
};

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
// be loaded.
struct TransitionGame {
  GameFolder folder;
  FrameRecorder platform;
  std::unique_ptr<Engine> engine;

  TransitionGame() {
    platform.programFolder = folder.Path();
    platform.libraryMode = HeadlessPlatform::LibraryMode::Linked;
    platform.echoDiagnostics = false;
    engine = std::make_unique<Engine>(platform);
    WritePicture("old.bmp", OldScene());
    WritePicture("new.bmp", NewScene());
  }

  void WritePicture(const std::string& name, const Image& image) const {
    QImage q(image.width, image.height, QImage::Format_RGB32);
    for (int y = 0; y < image.height; ++y)
      for (int x = 0; x < image.width; ++x) q.setPixel(x, y, 0xFF000000u | image.At(x, y));
    q.save(QString::fromStdString(folder.Path() + name), "BMP");
  }

  // Plays up to the GCLS line: a text page waits over the old scene, then a click runs
  // "GCLS:<argument>"; "次" and EXIT follow it. `head` goes before the page (RETURN, WAIT).
  void PlayGcls(const std::string& argument, const std::string& head = "") {
    folder.WriteScenario("open.scn", head + "頁\nGCLS:" + argument + "\n次\nEXIT:\n");
    engine->Start("");
    Advance(engine->timerGranularity);
    while (engine->m.mTypePos > 0) Advance(engine->timerGranularity);
    LoadPictureFile(*engine, engine->c.MainPicture, "old");
    Ran();
    platform.frames.clear();
    Click();
  }

  void Click(Point at = {320, 240}) {
    engine->MouseDown(kLeftButton, at.x, at.y);
    engine->MouseUp(kLeftButton, at.x, at.y);
  }

  void Advance(uint64_t ms) { AdvanceClock(*engine, platform, ms); }

  // One tick of tmrGcls, at its due time.
  void Tick() { Advance(engine->t.tmrGcls.due - platform.now); }

  // Ticks until the transition ends; the number of ticks it took.
  int RunToEnd() {
    int ticks = 0;
    while (engine->m.mGclsMode != GclsMode::Idle && ticks < 1000) {
      Tick();
      ++ticks;
    }
    return ticks;
  }

  // The lines run since the last call, as "COMMAND:argument".
  std::vector<std::string> Ran() {
    std::vector<std::string> ran;
    for (const auto& l : platform.lines) ran.push_back(l.command + ":" + l.argument);
    platform.lines.clear();
    return ran;
  }

  const Image& Scene() const { return engine->c.MainPicture.image; }
};

}  // namespace zurik::test
