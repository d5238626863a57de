#pragma once
#include <string>
#include <vector>

namespace zurik {

// One text a player sees, where it stands, as a template entry gets it.
struct GameText {
  enum class Kind { TextLine, Caption, Engine, LinerText, LinerCaption };
  Kind kind = Kind::TextLine;
  std::string context;  // msgctxt
  std::string source;   // msgid: the text exactly as the scenario or the engine has it
  std::string file;     // where it is written: a scenario file, or the engine's screen
  int line = 0;         // 0 for the engine's own texts
};

// Every context of `texts`, for Translation::KeepKnownPlaces.
std::vector<std::string> ContextsOf(const std::vector<GameText>& texts);

}  // namespace zurik
