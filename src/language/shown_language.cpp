/*
 * Shows the game's text in the chosen translation. ChosenTranslation reads ShownLanguage's
 * `chosen` index against `loaded`, and every other function here goes through it, so an index out
 * of range means the original text. CurrentLineContext turns the running scenario's name and line
 * into the context a translation is keyed by, caching the folder's own spelling of the file name.
 * ScreenText and CaptionLabel fall back to the given text when the translation has no entry for
 * it.
 */
#include "language/shown_language.h"

#include "kernel/engine.h"
#include "language/language_match.h"
#include "translation/scenario_texts.h"

namespace zurik {

const Translation* ChosenTranslation(const Engine& e) {
  const ShownLanguage& l = e.Part<ShownLanguage>();
  // -1 and any index past the loaded entries both give null, the original, rather than failing.
  if (l.chosen < 0 || l.chosen >= static_cast<int>(l.loaded.size())) return nullptr;
  return l.loaded[static_cast<size_t>(l.chosen)].get();
}

std::string ShownLanguageTag(const Engine& e) {
  const Translation* t = ChosenTranslation(e);
  return t ? t->Tag() : std::string(kOriginalLanguage);
}

std::string CurrentLineContext(Engine& e) {
  ShownLanguage& l = e.Part<ShownLanguage>();
  const std::string& name = e.current.file;
  // The folder is searched only when the scenario name changes; an empty cached file forces a
  // search even when the name matches.
  if (name != l.placedName || l.placedFile.empty()) {
    // A scenario named in another letter case or with "\" is the file the folder holds.
    l.placedName = name;
    // When FindFile finds nothing, the scenario name itself serves as the place.
    l.placedFile = name;
    if (const auto path = e.platform.FindFile(e.globals.gAppPath, name))
      l.placedFile = ScenarioPlace(*path, e.globals.gAppPath);
  }
  return ScenarioContext(l.placedFile, e.current.number);
}

const std::string* TranslatedText(const Engine& e, std::string_view context,
                                  std::string_view source) {
  const Translation* t = ChosenTranslation(e);
  return t ? t->Find(context, source) : nullptr;
}

std::string ScreenText(const Engine& e, std::string_view screen, const std::string& text) {
  const std::string* shown = TranslatedText(e, ScreenContext(screen), text);
  return shown ? *shown : text;
}

void CaptionLabel(Engine& e, LabelPair& label, std::string_view screen,
                  const std::string& caption) {
  const std::string shown = ScreenText(e, screen, caption);
  for (Surface& s : label) s.caption = shown;
  e.MarkDirty();
}

}  // namespace zurik
