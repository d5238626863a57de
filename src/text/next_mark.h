#pragma once

namespace zurik {

class Engine;

// The mark that tells the reader a click goes on: "▼" after a line, "■" after a page.
void SetNextMarkCaption(Engine& e, const char* caption);
// Puts the mark right after the last character shown, at (gTextX, gTextY).
void PlaceNextMark(Engine& e);
void HideNextMark(Engine& e);
// True while a tick of the blinking timer would change nothing: no line waits for the reader
// and the mark is already hidden.
bool NextMarkIdle(const Engine& e);

}  // namespace zurik
