#pragma once
// A temporary game folder and an engine on the headless platform, for benchmarks.
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "platform/headless/headless_platform.h"
#include "game/game.h"
#include "kernel/engine.h"

namespace zurik::bench {

// A temporary program folder (with the graphics library's file) that is also the game folder.
struct Folder {
  std::string path;
  Folder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "zurik-bench-XXXXXX").string();
    path = std::string(mkdtemp(pattern.data())) + "/";
    Write("libvorel32.so", "");
  }
  ~Folder() { std::filesystem::remove_all(path); }
  Folder(const Folder&) = delete;
  Folder& operator=(const Folder&) = delete;
  // Bytes as they are (scenario files in Shift_JIS with CR LF).
  void Write(const std::string& name, const std::string& bytes) const {
    std::ofstream(path + name, std::ios::binary) << bytes;
  }
};

// The headless platform as a window takes frames: it counts them and the pixels it would upload,
// without the headless check of every frame against the last, a comparison of the whole scene
// that would hide what the engine itself spends on a small change.
struct WindowPlatform : HeadlessPlatform {
  int64_t pixelsPresented = 0;
  void PresentFrame(const Image&, const std::vector<Rect>& changed) override {
    ++framesPresented;
    for (const Rect& r : changed) pixelsPresented += int64_t{r.width} * r.height;
  }
};

// An engine over a folder, quiet, not recording lines.
struct Game {
  WindowPlatform platform;
  std::unique_ptr<Engine> engine;
  explicit Game(const Folder& folder) {
    platform.programFolder = folder.path;
    platform.echoDiagnostics = false;
    platform.recordLines = false;
    engine = std::make_unique<zurik::Game>(platform);
  }
  // Start-up and the first timer tick, which reads the first line.
  void Start() {
    engine->Start("");
    platform.now += engine->timerGranularity;
    engine->PumpTimers();
  }
};

}  // namespace zurik::bench
