#pragma once
#include <memory>
#include <string>

#include "platform/headless/headless_platform.h"
#include "shell/engine.h"

namespace zurik::test {

// A temporary program folder (with the graphics library's file) that is also the game folder;
// removed when the object goes.
class GameFolder {
 public:
  GameFolder();
  ~GameFolder();
  GameFolder(const GameFolder&) = delete;
  GameFolder& operator=(const GameFolder&) = delete;

  const std::string& Path() const { return path_; }  // ends in '/'
  // Writes a scenario file: `utf8` is converted to Shift_JIS and each "\n" becomes CR LF.
  void WriteScenario(const std::string& name, const std::string& utf8) const;
  // Writes bytes as they are.
  void WriteRaw(const std::string& name, const std::string& bytes) const;
  void Remove(const std::string& name) const;

 private:
  std::string path_;
};

// An engine on the headless platform, over a game folder.
struct Harness {
  GameFolder folder;
  HeadlessPlatform platform;
  std::unique_ptr<Engine> engine;

  Harness();
  ~Harness();
  // Runs the start-up sequence and, unless told otherwise, the first timer tick that reads the
  // first line.
  void Start(const std::string& scenarioArgument = "", bool firstTick = true);
  // A left click (press and release) at a point of the scene, at once.
  void Click(int x = 320, int y = 240);
  // Lets time pass until no line is being typed and no transition runs, as a reader waits for
  // the page before clicking on.
  void Settle();
  // Settle, then click: the reader goes on.
  void Next();
  // Moves the virtual clock, ticking timers that fall due.
  void Advance(uint64_t ms);
  // The lines run so far, as "COMMAND:argument" (a text line is ":text"); forgets them.
  std::vector<std::string> TakeRan();
  // The texts of the message boxes shown so far.
  std::vector<std::string> MessageTexts() const;
};

}  // namespace zurik::test
