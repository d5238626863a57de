#include "support/game_folder.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>

#include "base/cp932.h"
#include "platform/headless/virtual_clock.h"

namespace zurik::test {

GameFolder::GameFolder() {
  std::string pattern = (std::filesystem::temp_directory_path() / "zurik-test-XXXXXX").string();
  if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary folder");
  path_ = pattern + "/";
  WriteRaw("libvorel32.so", "");
}

GameFolder::~GameFolder() {
  std::error_code ec;
  std::filesystem::permissions(path_, std::filesystem::perms::owner_all,
                               std::filesystem::perm_options::add, ec);
  std::filesystem::remove_all(path_, ec);
}

void GameFolder::WriteScenario(const std::string& name, const std::string& utf8) const {
  std::string crlf;
  for (char c : utf8) {
    if (c == '\n')
      crlf += "\r\n";
    else
      crlf += c;
  }
  const auto sjis = EncodeCp932(crlf);
  if (!sjis) throw std::runtime_error("text has no Shift_JIS form: " + utf8);
  WriteRaw(name, *sjis);
}

void GameFolder::WriteRaw(const std::string& name, const std::string& bytes) const {
  const std::filesystem::path file = path_ + name;
  std::filesystem::create_directories(file.parent_path());
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out << bytes;
  if (!out) throw std::runtime_error("cannot write " + file.string());
}

void GameFolder::Remove(const std::string& name) const {
  std::filesystem::remove(path_ + name);
}

Harness::Harness() {
  platform.programFolder = folder.Path();
  platform.libraryMode = HeadlessPlatform::LibraryMode::Linked;
  platform.echoDiagnostics = false;
  engine = std::make_unique<Engine>(platform);
  engine->checkFrames = true;
}

Harness::~Harness() {
  std::string first;
  for (const std::string& d : platform.diagnostics)
    if (first.empty() && d.find("frame brought up to date") != std::string::npos) first = d;
  EXPECT_EQ(engine->frameMismatches, 0) << first;
}

void Harness::Start(const std::string& scenarioArgument, bool firstTick) {
  engine->Start(scenarioArgument);
  if (firstTick) Advance(engine->timerGranularity);
}

void Harness::Click(int x, int y) {
  engine->MouseDown(1, x, y);
  engine->MouseUp(1, x, y);
}

void Harness::Settle() {
  // Bounded, so a line that never ends fails the test instead of hanging it.
  for (int i = 0; i < 10000 && !engine->Ended(); ++i) {
    if (engine->m.mTypePos <= 0 && engine->m.mGclsMode == GclsMode::Idle) return;
    Advance(engine->timerGranularity);
  }
}

void Harness::Next() {
  Settle();
  Click();
}

void Harness::Advance(uint64_t ms) {
  AdvanceClock(*engine, platform, ms);
}

std::vector<std::string> Harness::TakeRan() {
  std::vector<std::string> ran;
  for (const auto& l : platform.lines) ran.push_back(l.command + ":" + l.argument);
  platform.lines.clear();
  return ran;
}

std::vector<std::string> Harness::MessageTexts() const {
  std::vector<std::string> texts;
  for (const auto& m : platform.messages) texts.push_back(m.text);
  return texts;
}

}  // namespace zurik::test
