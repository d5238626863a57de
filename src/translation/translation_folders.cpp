/*
 * Finds translation folders and loads one language from them. TranslationFolders gives the game
 * folder's translations/ and, when it differs, the save folder's. FindTranslations groups their
 * language-tag subfolders by tag, and LoadTranslation reads each .po file of one tag, folder by
 * folder in that order and the files by sorted name.
 */
#include "translation/translation_folders.h"

#include <algorithm>
#include <map>

#include "base/text_util.h"
#include "port/platform.h"

namespace zurik {

namespace {

constexpr const char* kTranslationsFolder = "translations/";

bool IsPoName(const std::string& name) {
  const std::string folded = FoldCase(name);
  // The name is compared after FoldCase and must be longer than the suffix, so a name that is just
  // ".po" is refused.
  return folded.size() > 3 && folded.compare(folded.size() - 3, 3, ".po") == 0;
}

}  // namespace

std::vector<std::string> TranslationFolders(Platform& platform) {
  std::vector<std::string> folders{platform.GameFolder() + kTranslationsFolder};
  const std::string save = platform.SaveFolder();
  // Skipping an empty or identical save folder keeps the same folder from being read twice.
  if (!save.empty() && save != platform.GameFolder()) folders.push_back(save + kTranslationsFolder);
  return folders;
}

std::vector<FoundTranslation> FindTranslations(Platform& platform) {
  std::map<std::string, std::vector<std::string>> found;
  for (const std::string& folder : TranslationFolders(platform)) {
    const auto names = platform.ListFolder(folder);
    if (!names) continue;
    for (const std::string& name : *names)
      if (IsLanguageTag(name)) found[name].push_back(folder + name + "/");
  }
  std::vector<FoundTranslation> out;
  // The map yields tags in sorted order, each with its folders in game-folder-first order.
  for (auto& [tag, folders] : found) out.push_back({tag, std::move(folders)});
  return out;
}

Translation LoadTranslation(Platform& platform, const std::string& tag,
                            std::vector<std::string>& problems) {
  Translation translation(tag);
  for (const FoundTranslation& found : FindTranslations(platform)) {
    if (found.tag != tag) continue;
    for (const std::string& folder : found.folders) {
      const auto names = platform.ListFolder(folder);
      if (!names) {
        problems.push_back(folder +
                           ": the translation folder cannot be read; the original "
                           "text is shown");
        // A fresh Translation drops the entries already added from earlier files, while the
        // problems already appended stay.
        return Translation(tag);
      }
      std::vector<std::string> sorted = *names;
      std::sort(sorted.begin(), sorted.end());
      for (const std::string& name : sorted) {
        if (!IsPoName(name)) continue;
        const auto bytes = platform.ReadFileBytes(folder + name);
        if (!bytes) {
          problems.push_back(folder + name +
                             ": the file cannot be read; the original text is shown");
          return Translation(tag);
        }
        translation.AddPoFile(folder + name, *bytes, problems);
      }
    }
  }
  return translation;
}

}  // namespace zurik
