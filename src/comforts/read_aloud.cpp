/*
 * Turns reading aloud on and off and hands each shown text line to the platform's speech, keeping
 * its state in the engine's Comforts part. Availability is asked of the platform once and cached
 * with the reason it is missing. SpeakLine sets the speaking flag that StopSpeakingLine checks, so
 * the platform is told to stop only after a line was handed to it.
 */
#include "comforts/read_aloud.h"

#include "base/text_util.h"
#include "comforts/comforts.h"
#include "comforts/skip.h"
#include "kernel/engine.h"
#include "language/shown_language.h"

namespace zurik {

bool ReadAloudAvailable(Engine& e) {
  Comforts& c = e.Part<Comforts>();
  // speechAvailable has no value until the first call; afterwards the cached answer is returned
  // without asking again.
  if (!c.speechAvailable) {
    const std::optional<std::string> why = e.platform.SpeechUnavailable();
    // No reason from the platform means speech can be used; a reason is kept as text.
    c.speechAvailable = !why;
    c.speechMissing = why.value_or("");
  }
  return *c.speechAvailable;
}

void SetReadAloud(Engine& e, bool on) {
  // Turning off silences a line already being spoken.
  if (!on) StopSpeakingLine(e);
  e.Part<Comforts>().readAloud = on;
  ComfortsChanged(e);
}

bool ReadAloudOn(const Engine& e) {
  return e.Part<Comforts>().readAloud;
}

std::string SpokenText(const std::u32string& text) {
  std::u32string words;
  for (char32_t c : text) {
    // Everything from the first '^' on is dropped and each ';' removed: "ab;c^d" gives "abc".
    if (c == U'^') break;
    if (c != U';') words += c;
  }
  return TrimSpaces(ToUtf8(words));
}

void SpeakLine(Engine& e, const std::u32string& text) {
  if (!e.Part<Comforts>().readAloud || SkipOn(e) || !ReadAloudAvailable(e)) return;
  const std::string words = SpokenText(text);
  if (words.empty()) return;
  e.platform.Speak(words, ShownLanguageTag(e));
  e.Part<Comforts>().speaking = true;
}

void StopSpeakingLine(Engine& e) {
  if (!e.Part<Comforts>().speaking) return;
  e.Part<Comforts>().speaking = false;
  e.platform.StopSpeaking();
}

}  // namespace zurik
