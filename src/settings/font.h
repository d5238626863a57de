#pragma once

namespace zurik {

class Engine;

// Puts the story font gFontName, at 18 points, on the main window (in whose font text is
// measured), the text window, its page buffer, the scene and the labels of the story: the text
// marks, the choice rows and the quit label. The bookmark screen and the next mark keep their own
// fonts; text already drawn stays as it is.
void ApplyFont(Engine& e);

}  // namespace zurik
