#pragma once
#include <string>

#include "check/findings.h"

namespace zurik {

class Platform;

// `zurik --check --language LANG`: checks the translation in translations/LANG/ against the game
// of `platform`'s game folder, without running it. Reports what the translation's files cannot
// say (syntax, charset, marks), each text still untranslated or fuzzy, entries whose text or
// place is no longer in the game, and translated lines and captions that do not fit the text
// window or the choice panel in the font the translation is shown in.
CheckReport CheckTranslation(Platform& platform, const std::string& tag);

}  // namespace zurik
