#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "translation/game_text.h"

namespace zurik {

class Platform;
struct CommandTable;

// The texts a player sees in one scenario file: its text lines and its choices' captions, read
// line by line as the reader reads them; which commands carry a caption the command table says.
// `file` is the file's name relative to the game folder, as on disk; empty texts are left out.
std::vector<GameText> ScenarioTexts(std::string_view file, std::string_view bytes,
                                    const CommandTable& commands);

// The texts of every scenario file (".scn", the liner notes' file aside) in the game folder, in
// the order of their names; files that cannot be read are passed over.
std::vector<GameText> GameScenarioTexts(Platform& platform, const CommandTable& commands);

// Every context that names a place in the game: each scenario text's, the liner notes'
// captions' and texts', and each screen's. A
// translation keeps only entries at these (Translation::KeepKnownPlaces).
std::vector<std::string> GamePlaces(Platform& platform, const CommandTable& commands);

// A scenario file's name in contexts: its path relative to the game folder ("rik.scn").
std::string ScenarioPlace(std::string_view path, std::string_view gameFolder);

}  // namespace zurik
