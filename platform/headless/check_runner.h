#pragma once
#include <string>

namespace zurik {

// `zurik --check`: checks the game in `gameFolder` without running it and prints the findings
// on standard output, as lines or as JSON; returns the exit status (0 clean or warnings only,
// 1 errors, 2 the folder cannot be read). With a `language`, the translation in
// translations/LANG/ is checked instead of the scenario.
int RunCheck(const std::string& gameFolder, bool json, const std::string& language = "");

// `zurik --extract-text`: writes the template (POT) of every text a player sees in the game to
// `output` (empty or "-": standard output); with `mergeLanguage`, brings the files of
// translations/LANG/ up to date with the game's texts instead. Returns the exit status (0 done,
// 1 a translation's file that cannot be read as PO, so nothing was merged, 2 nothing to read
// or write).
int RunExtractText(const std::string& gameFolder, const std::string& output,
                   const std::string& mergeLanguage);

}  // namespace zurik
