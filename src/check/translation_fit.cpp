/*
 * Walks the game's texts in order and checks translated text lines and choice captions against the
 * room the translation has. Translated text lines are added to a page string, and the whole page
 * is laid out again after each addition; only its first overflow is warned about. A "^" ends the
 * page and carries what follows it into the next one. A caption, an untranslated line or a change
 * of file empties the page.
 */
#include "check/translation_fit.h"

#include "base/text_util.h"
#include "check/findings.h"
#include "text/translated_layout.h"
#include "translation/translation.h"

namespace zurik {

namespace {

// Replaces each "$" with the name, byte by byte; UTF-8 multibyte characters pass through
// unchanged, since none of their bytes equals '$'.
std::string WithName(const std::string& text, const std::string& name) {
  std::string out;
  for (const char c : text) {
    if (c == '$')
      out += name;
    else
      out += c;
  }
  return out;
}

// Linear search for the entry with the same context and source. The first match wins; nullptr when
// none has both.
const TranslationEntry* EntryOf(const std::vector<TranslationEntry>& entries, const GameText& t) {
  for (const TranslationEntry& e : entries)
    if (e.context == t.context && e.source == t.source) return &e;
  return nullptr;
}

}  // namespace

void ReportTranslatedOverflow(const std::vector<GameText>& texts, const Translation& translation,
                              const TranslatedTextRoom& room, FindingList& findings) {
  // Held by value here, so the pointers EntryOf returns stay valid for the whole loop.
  const std::vector<TranslationEntry> entries = translation.Entries();
  std::string page, pageStart, file;
  // Whether the current page has already been warned about; newPage clears it.
  bool told = false;
  const auto newPage = [&](std::string rest) {
    page = std::move(rest);
    told = false;
  };
  for (const GameText& t : texts) {
    if (t.kind != GameText::Kind::TextLine && t.kind != GameText::Kind::Caption) continue;
    if (t.file != file) {
      file = t.file;
      newPage("");
    }
    const std::string* shown = translation.Find(t.context, t.source);
    // The entry is looked up only when a translation was found; it gives the file and line the
    // warning is reported at.
    const TranslationEntry* entry = shown ? EntryOf(entries, t) : nullptr;
    if (t.kind == GameText::Kind::Caption) {
      newPage("");
      if (!entry) continue;
      const std::u32string caption = ToUtf32(WithName(*shown, room.playerName));
      const std::u32string fitted = FitTranslatedCaption(caption, room.captionWidth, room.measure);
      if (fitted != caption)
        findings.Warning(room.shown(entry->file), entry->line,
                         "the choice of " + t.context + " is too wide for its row; it shows as \"" +
                             ToUtf8(fitted) + "\"");
      continue;
    }
    if (!entry) {
      newPage("");  // the original keeps its own layout
      continue;
    }
    // The first line of a page names where it starts in the message.
    if (page.empty()) pageStart = t.context;
    page += WithName(*shown, room.playerName);
    const TranslatedLayout fit =
        LayOutTranslatedText(ToUtf32(page), room.textWidth, room.textLines, room.measure);
    if (fit.overflows && !told) {
      findings.Warning(
          room.shown(entry->file), entry->line,
          "the page from " + pageStart + " to " + t.context + " runs below the text window");
      told = true;
    }
    // Only the last '^' counts: with page "ab^cd", "cd" becomes the new page, started at this
    // line's context.
    const size_t end = page.rfind('^');
    if (end != std::string::npos) {
      newPage(page.substr(end + 1));
      pageStart = t.context;
    }
  }
}

}  // namespace zurik
