#pragma once
#include <string>

#include "port/platform.h"

namespace zurik {

class Engine;
class ProfileFile;

// "言語 / Language" in our menu: the original and each translation found, by its own name. Its
// captions are the same in every language, so a reader finds it whatever is shown.
inline constexpr const char* kLanguageMenuName = "mnuLanguage";
void AddLanguageMenuItems(MenuItem& menu);

// At start, once the settings are read: finds the game's translations and shows the language
// the command line names, else the one last chosen, else (never chosen) the desktop's when a
// translation for it is found, else the original.
void StartLanguage(Engine& e);
// The reader chose another language: its texts from now on, and the line being shown (with the
// choice panel's captions) shown again in it.
void ChooseLanguage(Engine& e, const std::string& tag);
bool RouteLanguageMenu(Engine& e, const std::string& name);
// The menu's item of a language: "mnuLanguage:" and its tag ("mnuLanguage:ja", the original).
bool IsLanguageMenuName(const std::string& name);

// The choice kept in section `zurik` as `Language` (a tag, "ja" for the original), written only
// once the reader has chosen.
void LoadLanguageSetting(Engine& e, const ProfileFile& file);
void SaveLanguageSetting(const Engine& e, ProfileFile& file);

}  // namespace zurik
