/*
 * Runs the Language menu and switches the shown translation. StartLanguage finds the translations
 * and picks one from the command line, then the stored setting, then the desktop language, and
 * calls Show. Show loads the files on first use, tells the platform, recaptions the menu bar from
 * the original captions saved in ShownLanguage, and rebuilds the submenu. ChooseLanguage does the
 * same for a menu pick, stores the choice, and redraws the choices, the liner and the current line
 * in the new language. An index of -1 means the original Japanese.
 */
#include "game/language_menu.h"

#include <map>
#include <utility>
#include <vector>

#include "kernel/engine.h"
#include "kernel/menu.h"
#include "language/language_match.h"
#include "language/shown_language.h"
#include "liner/liner.h"
#include "settings/profile_file.h"
#include "settings/settings.h"
#include "text/choices.h"
#include "text/next_mark.h"
#include "text/text_window.h"
#include "translation/screens.h"
#include "translation/translation.h"
#include "translation/translation_folders.h"

namespace zurik {

namespace {

constexpr const char* kLanguageMenu = kLanguageMenuName;
constexpr const char* kLanguageKey = "Language";
// Caption of the submenu item that goes back to the original text.
constexpr const char* kOriginalCaption = "日本語 (オリジナル)";

std::string ItemName(std::string_view tag) {
  // The tag is appended to a fixed prefix, so "fr" gives "mnuLanguage:fr"; IsLanguageMenuName and
  // RouteLanguageMenu depend on this prefix.
  return "mnuLanguage:" + std::string(tag);
}

// Walks the menu tree depth first. emplace keeps the first caption seen for a name, and skipping
// the Language menu also skips its submenu.
void TakeOriginals(const std::vector<MenuItem>& items, std::map<std::string, std::string>& into) {
  for (const MenuItem& item : items) {
    if (item.name == kLanguageMenu) continue;  // its own names, in every language
    into.emplace(item.name, item.caption);
    TakeOriginals(item.items, into);
  }
}

void Recaption(const Engine& e, std::vector<MenuItem>& items,
               const std::map<std::string, std::string>& originals) {
  for (MenuItem& item : items) {
    if (item.name == kLanguageMenu) continue;
    // "-" captions mark separators and are never passed to ScreenText.
    if (const auto it = originals.find(item.name); it != originals.end() && it->second != "-")
      item.caption = ScreenText(e, screens::kMenu, it->second);
    Recaption(e, item.items, originals);
  }
}

int IndexOf(const ShownLanguage& l, std::string_view tag) {
  // Returns the first found translation whose tag matches under SameTag, or -1 when none does.
  for (size_t i = 0; i < l.found.size(); ++i)
    if (SameTag(l.found[i].tag, tag)) return static_cast<int>(i);
  return -1;
}

std::vector<std::string> FoundTags(const ShownLanguage& l) {
  std::vector<std::string> tags;
  for (const FoundTranslation& t : l.found) tags.push_back(t.tag);
  return tags;
}

// Reads the translation's files the first time it is chosen; their problems go to the author.
void Load(Engine& e, int index) {
  ShownLanguage& l = e.Part<ShownLanguage>();
  // loaded holds one slot per found translation and stays null until that translation is first
  // chosen; later choices reuse it.
  if (l.loaded[static_cast<size_t>(index)]) return;
  std::vector<std::string> problems;
  auto loaded = std::make_shared<Translation>(
      LoadTranslation(e.platform, l.found[static_cast<size_t>(index)].tag, problems));
  // Problems are only reported, and the translation is stored anyway.
  for (const std::string& problem : problems) e.platform.Diagnostic(problem);
  l.loaded[static_cast<size_t>(index)] = std::move(loaded);
}

void ShowLanguageMenu(Engine& e) {
  ShownLanguage& l = e.Part<ShownLanguage>();
  MenuItem* menu = FindMenuItem(e.menus, kLanguageMenu);
  if (!menu) return;
  // The submenu is hidden when no translation was found.
  menu->visible = !l.found.empty();
  menu->items.clear();
  MenuItem original = MenuEntry(ItemName(kOriginalLanguage), kOriginalCaption);
  // Only the original entry is checked while chosen is negative; otherwise exactly one translation
  // entry is checked.
  original.checked = l.chosen < 0;
  menu->items.push_back(std::move(original));
  for (size_t i = 0; i < l.found.size(); ++i) {
    MenuItem item = MenuEntry(ItemName(l.found[i].tag), LanguageOwnName(l.found[i].tag));
    item.checked = l.chosen == static_cast<int>(i);
    menu->items.push_back(std::move(item));
  }
  // The separator is shown or hidden together with the submenu.
  if (MenuItem* separator = FindMenuItem(e.menus, "mnuLanguageSep"))
    separator->visible = menu->visible;
}

// The menu bar's captions in the language shown.
void RecaptionMenus(Engine& e) {
  std::map<std::string, std::string>& originals = e.Part<ShownLanguage>().menuCaptions;
  // The originals are taken on the first recaption, before any caption in the bar has been
  // replaced.
  if (originals.empty()) TakeOriginals(e.menus, originals);
  Recaption(e, e.menus, originals);
}

void Show(Engine& e, int index) {
  ShownLanguage& l = e.Part<ShownLanguage>();
  if (index >= 0) Load(e, index);
  l.chosen = index;
  // An empty tag tells the platform the original is shown.
  e.platform.SetTextLanguage(index < 0 ? "" : l.found[static_cast<size_t>(index)].tag);
  RecaptionMenus(e);
  ShowLanguageMenu(e);
  // The platform gets the whole bar only after both the captions and the submenu have been
  // rebuilt.
  e.platform.SetMenuBar(e.menus);
}

// The line being typed or waited at, typed again from where it started in the language now
// shown; a line shown whole is shown whole again at once.
void ShowLineAgain(Engine& e) {
  ShownLanguage& l = e.Part<ShownLanguage>();
  MainWindowState& m = e.window;
  // Nothing is redone when no line start is kept, no text has been typed (mTypePos is 0), or the
  // text, a transition, the bookmark screen or the liner is in the way.
  if (!l.lineStart || m.mTypePos == 0 || m.mTextHidden == kTrue || m.mGclsMode != GclsMode::Idle ||
      m.mShioriOpen == kTrue || m.mLinerMode == kTrue)
    return;
  // A negative mTypePos marks a line that is already fully shown.
  const bool shownWhole = m.mTypePos < 0;
  const LineStart& start = *l.lineStart;
  HideNextMark(e);
  e.globals.gTextX = start.textX;
  e.globals.gTextY = start.textY;
  m.mPageBreak = start.pageBreak;
  m.mLineBreak = start.lineBreak;
  // The page is restored as it was before the line began, so the new text is typed over it rather
  // than after the old-language text.
  e.controls.PicTextBuffer.image = start.page;
  RefreshTextWindow(e);
  const std::string* translated = TranslatedText(e, start.context, start.source);
  // Falls back to the source text when there is no translation, passing whether one was found.
  ShowTextLine(e, translated ? *translated : start.source, translated != nullptr);
  if (shownWhole)
    while (m.mTypePos > 0) tmrText_Timer(e);
}

void RecaptionChoices(Engine& e) {
  ShownLanguage& l = e.Part<ShownLanguage>();
  for (int row = 1; row <= 3; ++row) {
    const ChoiceSource& source = l.choices[static_cast<size_t>(row - 1)];
    // A row with no saved context keeps its caption.
    if (source.context.empty()) continue;
    const std::string* translated = TranslatedText(e, source.context, source.caption);
    SetChoiceCaption(e, row, translated ? *translated : source.caption, translated != nullptr);
  }
}

}  // namespace

void AddLanguageMenuItems(MenuItem& menu) {
  MenuItem separator = MenuSeparator("mnuLanguageSep");
  separator.visible = false;
  menu.items.push_back(std::move(separator));
  // Shown once translations are found; its caption says what it is in both languages, since
  // a reader looking for it may read only one.
  MenuItem languages = MenuEntry(kLanguageMenu, "言語 / Language(&N)");
  languages.visible = false;
  menu.items.push_back(std::move(languages));
}

void StartLanguage(Engine& e) {
  ShownLanguage& l = e.Part<ShownLanguage>();
  l.found = FindTranslations(e.platform);
  // Each found translation gets one empty load slot.
  l.loaded.assign(l.found.size(), nullptr);
  int index = -1;
  if (l.commandLine) {
    // Asking for the original on the command line leaves index at -1.
    if (!SameTag(*l.commandLine, kOriginalLanguage)) {
      index = IndexOf(l, *l.commandLine);
      if (index < 0) {
        std::string known;
        for (const FoundTranslation& t : l.found) known += " " + t.tag;
        e.platform.Diagnostic(
            "--language " + *l.commandLine + ": the game has no such translation" +
            (known.empty() ? "" : " (it has:" + known + ")") + "; the original is shown");
      }
    }
  } else if (!l.stored.empty()) {
    // A stored tag that is no longer found gives -1, so the original is shown.
    index = IndexOf(l, l.stored);
  } else if (const auto desktop = MatchLanguage(l.desktop, FoundTags(l))) {
    index = IndexOf(l, *desktop);
  }
  // This return comes after the choice, so a bad --language argument is still reported when no
  // translations exist.
  if (l.found.empty()) return;  // nothing to choose: the menu stays hidden, nothing changes
  Show(e, index);
}

void ChooseLanguage(Engine& e, const std::string& tag) {
  ShownLanguage& l = e.Part<ShownLanguage>();
  const int index = SameTag(tag, kOriginalLanguage) ? -1 : IndexOf(l, tag);
  // A tag that is neither the original nor a found translation is ignored: nothing is stored or
  // shown.
  if (index < 0 && !SameTag(tag, kOriginalLanguage)) return;
  // The found translation's own tag is stored, not the menu name's spelling of it.
  l.stored = index < 0 ? std::string(kOriginalLanguage) : l.found[static_cast<size_t>(index)].tag;
  // This makes SaveLanguageSetting write the choice out.
  l.storedChanged = true;
  Show(e, index);
  // These run after Show has set chosen, so they redraw in the language just picked.
  RecaptionChoices(e);
  ShowLinerInLanguage(e);
  ShowLineAgain(e);
  e.MarkDirty();
}

bool IsLanguageMenuName(const std::string& name) {
  const std::string prefix = ItemName("");
  // The name must be longer than the prefix, so the bare prefix with no tag is not taken as a
  // language item.
  return name.size() > prefix.size() && name.compare(0, prefix.size(), prefix) == 0;
}

bool RouteLanguageMenu(Engine& e, const std::string& name) {
  if (!IsLanguageMenuName(name)) return false;
  // Whatever follows the prefix is the tag.
  ChooseLanguage(e, name.substr(ItemName("").size()));
  return true;
}

void LoadLanguageSetting(Engine& e, const ProfileFile& file) {
  // A missing key leaves stored empty, which StartLanguage treats as no setting and moves on to
  // the desktop match.
  e.Part<ShownLanguage>().stored = file.Read(kPlayerSection, kLanguageKey).value_or("");
}

void SaveLanguageSetting(const Engine& e, ProfileFile& file) {
  const ShownLanguage& l = e.Part<ShownLanguage>();
  // The setting is written only when the player chose a language during this run, so an untouched
  // file keeps its value.
  if (l.storedChanged) file.Write(kPlayerSection, kLanguageKey, l.stored);
}

}  // namespace zurik
