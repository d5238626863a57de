#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <QImage>
#include <QString>
#include <stdexcept>

#include "effects/picture_file.h"
#include "platform/headless/headless_platform.h"
#include "platform/headless/virtual_clock.h"
#include "shell/engine.h"
#include "support/game_folder.h"

namespace zurik::test {

// The headless platform that also keeps every frame shown, with the virtual time and the
// scene's place in the window at that moment, and notes when pending events were let run.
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

  const Engine* engine = nullptr;
  bool recording = false;
  uint32_t presentCost = 0;  // virtual milliseconds that showing one frame takes
  std::vector<Shown> shown;
  std::vector<int> eventsAfterFrame;  // number of frames shown when events were let run
  std::vector<Ran> ran;

  void PresentFrame(const Image& frame, const std::vector<Rect>& changed) override;
  void DoEvents() override;
  void TraceLine(const std::string& file, int line, const std::string& command,
                 const std::string& argument) override;
};

// An engine over a temporary game folder whose open.scn holds the given lines, on the
// recording platform. Tests that need a known scene load it into MainPicture themselves.
struct CameraGame {
  GameFolder folder;
  RecordingPlatform platform;
  std::unique_ptr<Engine> engine;

  explicit CameraGame(bool fullScreen = false);
  void WritePicture(const std::string& name, const Image& picture) const;
  // Writes open.scn and starts: the first line runs.
  void Play(const std::vector<std::string>& lines);
  // Loads a picture of the game folder as the scene, as a background command would.
  void SetScene(const std::string& name);
  // Plays the lines over the scene Distinct(640, 480, 1), keeping every frame they show: a first
  // line waits while the scene is set, then a press reads on. The last frame kept is the one
  // shown when the press's event ends.
  void PlayOverScene(std::vector<std::string> lines);
  // From here on every frame shown is kept.
  void Record();
  // A left click on the scene; recording, if on, ends with the press.
  void Click();
  void Advance(uint64_t ms);
  // The time at which the nth line (0 the first) with this command word ran.
  uint64_t RanAt(const std::string& command, int nth = 0) const;
  Surface& Scene() const { return engine->c.MainPicture; }
};

// A picture in which every pixel differs from every other, so a frame shows exactly which part
// of it was copied where.
Image Distinct(int width, int height, int salt = 0);
// The part of `picture` at (x, y) of the scene's size.
Image Crop(const Image& picture, int x, int y, int width = 640, int height = 480);

inline void RecordingPlatform::PresentFrame(const Image& frame, const std::vector<Rect>& changed) {
  HeadlessPlatform::PresentFrame(frame, changed);
  if (!recording) return;
  const Point place =
      engine ? Point{engine->c.MainPicture.left, engine->c.MainPicture.top} : Point{};
  shown.push_back({frame, now, place});
  now += presentCost;
}

inline void RecordingPlatform::DoEvents() {
  HeadlessPlatform::DoEvents();
  if (recording) eventsAfterFrame.push_back(static_cast<int>(shown.size()));
}

inline void RecordingPlatform::TraceLine(const std::string& file, int line,
                                         const std::string& command, const std::string& argument) {
  HeadlessPlatform::TraceLine(file, line, command, argument);
  ran.push_back({command, now});
}

inline CameraGame::CameraGame(bool fullScreen) {
  platform.programFolder = folder.Path();
  platform.libraryMode = HeadlessPlatform::LibraryMode::Linked;
  platform.echoDiagnostics = false;
  if (fullScreen) platform.desktop = {640, 480};
  engine = std::make_unique<Engine>(platform);
  platform.engine = engine.get();
}

inline void CameraGame::WritePicture(const std::string& name, const Image& picture) const {
  QImage q(picture.width, picture.height, QImage::Format_RGB32);
  for (int y = 0; y < picture.height; ++y)
    for (int x = 0; x < picture.width; ++x) q.setPixel(x, y, 0xFF000000u | picture.At(x, y));
  if (!q.save(QString::fromStdString(folder.Path() + name), "BMP"))
    throw std::runtime_error("cannot write " + name);
}

inline void CameraGame::Play(const std::vector<std::string>& lines) {
  std::string text;
  for (const auto& line : lines) text += line + "\n";
  folder.WriteScenario("open.scn", text);
  engine->Start("");
  Advance(engine->timerGranularity);
}

inline void CameraGame::SetScene(const std::string& name) {
  LoadPictureFile(*engine, engine->c.MainPicture, name);
}

inline void CameraGame::PlayOverScene(std::vector<std::string> lines) {
  WritePicture("scene.bmp", Distinct(640, 480, 1));
  lines.insert(lines.begin(), "HOLD:here");
  lines.push_back("EXIT:");
  Play(lines);
  SetScene("scene");
  Record();
  Click();
}

inline void CameraGame::Record() {
  platform.recording = true;
  platform.shown.clear();
  platform.eventsAfterFrame.clear();
}

inline void CameraGame::Click() {
  engine->MouseDown(kLeftButton, 320, 240);
  platform.recording = false;
  engine->MouseUp(kLeftButton, 320, 240);
}

inline void CameraGame::Advance(uint64_t ms) {
  AdvanceClock(*engine, platform, ms);
}

inline uint64_t CameraGame::RanAt(const std::string& command, int nth) const {
  for (const auto& r : platform.ran)
    if (r.command == command && nth-- == 0) return r.at;
  throw std::runtime_error("no line " + command + " ran");
}

inline Image Distinct(int width, int height, int salt) {
  Image img(width, height);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x)
      img.At(x, y) = MakeRgb(x & 255, y & 255, ((x >> 8) | ((y >> 8) << 3)) ^ (salt << 6));
  return img;
}

inline Image Crop(const Image& picture, int x, int y, int width, int height) {
  Image part(width, height);
  for (int row = 0; row < height; ++row)
    for (int col = 0; col < width; ++col) part.At(col, row) = picture.At(x + col, y + row);
  return part;
}

}  // namespace zurik::test
