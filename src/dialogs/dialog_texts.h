#pragma once
#include "port/platform.h"

namespace zurik {

class Engine;

// A dialog's words as the game has them.
DialogTexts OriginalDialogTexts(DialogId id);
// A dialog's words as the reader sees them: each from the translation shown, where it has one.
DialogTexts ShownDialogTexts(const Engine& e, DialogId id);

}  // namespace zurik
