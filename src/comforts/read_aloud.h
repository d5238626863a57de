#pragma once
#include <string>

namespace zurik {

class Engine;

// Whether reading aloud can be used here; asked of the platform once.
bool ReadAloudAvailable(Engine& e);
void SetReadAloud(Engine& e, bool on);
bool ReadAloudOn(const Engine& e);
// Reads a text line as shown (marks left out) in the language shown (the original's "ja", or
// the translation's tag); nothing while off or while skipping.
void SpeakLine(Engine& e, const std::u32string& text);
// The reader goes on: what is being said stops.
void StopSpeakingLine(Engine& e);
// The words of a text line as the reader sees them: up to the page end, without the line
// breaks' marks.
std::string SpokenText(const std::u32string& text);

}  // namespace zurik
