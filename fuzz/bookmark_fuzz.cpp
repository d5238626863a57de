// The bookmark reader: any bytes as a bookmark file, read as the bookmark screen and a load read
// it, then written back by a save. The record's fields must come back as they were read, and
// whatever followed the record must stay.
#include <cstdlib>
#include <string>

#include "bookmarks/shiori_file.h"
#include "fuzz/fuzz_support.h"
#include "platform/files/path_resolver.h"
#include "platform/headless/headless_platform.h"
#include "game/game.h"
#include "kernel/engine.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace zurik;
  static const std::string game = fuzz::WorkFolder() + "bookmarks/";
  static HeadlessPlatform platform;
  static Engine* engine = [] {
    platform.programFolder = game;
    platform.echoDiagnostics = false;
    auto* e = new Game(platform);
    InitScnTable(*e);
    return e;
  }();
  const std::string bytes(fuzz::AsText(data, size));
  const std::string path = game + "zurik0.sav";
  fuzz::WriteFile(path, bytes);

  ReadShioriHeader(*engine, path);
  ReadShiori(*engine, "zurik0.sav");
  std::string error;
  if (!WriteShiori(*engine, "zurik0.sav", error)) std::abort();
  const std::string written = ReadWholeFile(path).value_or("");
  std::string padded = bytes;
  if (padded.size() < kShioriSize) padded.resize(kShioriSize, '\0');
  if (written.size() != padded.size()) std::abort();
  // The save mark, the clear count and flags 19 to 25 come back; the index is worked out again.
  if (written.compare(0, 3, padded, 0, 3) != 0 ||
      written.compare(5, std::string::npos, padded, 5, std::string::npos) != 0)
    std::abort();
  return 0;
}
