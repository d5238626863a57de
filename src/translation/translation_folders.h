#pragma once
#include <string>
#include <vector>

#include "translation/translation.h"

namespace zurik {

class Platform;

// The folders translations are looked for in, each ending in "translations/": the game
// folder's, then, when the game folder cannot be written (an installed game, a disc image's
// copy), the one in the player's own folder for this game, where the bookmarks go too.
std::vector<std::string> TranslationFolders(Platform& platform);

// A translation found: its tag and the LANG folders that hold it (ending in '/').
struct FoundTranslation {
  std::string tag;
  std::vector<std::string> folders;
};
// Every translations/LANG/ folder of those places, by tag; names that are not language tags
// are passed over.
std::vector<FoundTranslation> FindTranslations(Platform& platform);

// Reads every .po file of the translation `tag` in those places (the game folder's first, each
// folder's files by name). Problems are appended as "FILE:LINE: message"; a folder or file that
// cannot be read gives one problem and no entries, so the original text is shown.
Translation LoadTranslation(Platform& platform, const std::string& tag,
                            std::vector<std::string>& problems);

}  // namespace zurik
