/*
 * Carries out the check and extract-text commands on a HeadlessPlatform pointed at the game
 * folder. RunCheck checks the game or one translation, prints the report as text or JSON, and
 * writes a summary on standard error. RunExtractText builds a PO template from the game's texts
 * and either writes it or passes it to Merge. Merge reads every .po file of the translation's
 * folders, merges them with the template and replaces them in place.
 */
#include "platform/headless/check_runner.h"

#include <algorithm>
#include <fstream>
#include <regex>

#include "base/std_streams.h"
#include "base/text_util.h"
#include "check/check.h"
#include "check/language_check.h"
#include "extraction/game_texts.h"
#include "extraction/translation_merge.h"
#include "platform/headless/headless_platform.h"
#include "translation/po_writer.h"
#include "translation/translation.h"
#include "translation/translation_folders.h"

namespace zurik {

int RunCheck(const std::string& gameFolder, bool json, const std::string& language) {
  // The headless platform finds, reads, decodes and measures as the game's window does.
  HeadlessPlatform platform;
  // This is set before anything is read, so every path the platform resolves starts from this
  // folder.
  platform.gameFolder = gameFolder;
  const CheckReport report =
      language.empty() ? CheckGame(platform, gameFolder) : CheckTranslation(platform, language);
  if (json)
    StdOut() << report.Json();
  else
    StdOut() << report.Text();
  // An unreadable folder is reported in either output mode; the counts are written only with text
  // output.
  if (!report.folderReadable) {
    StdErr() << "zurik: cannot read the game folder " << gameFolder << '\n';
  } else if (!json) {
    if (const auto& t = report.translation)
      StdErr() << t->language << ": " << t->texts << " texts, " << t->translated << " translated, "
               << t->untranslated << " untranslated, " << t->fuzzy << " fuzzy\n";
    StdErr() << report.Count(Severity::Error) << " errors, " << report.Count(Severity::Warning)
             << " warnings\n";
  }
  return report.ExitStatus();
}

namespace {

// The game's name in the template: its folder's.
std::string ProjectName(const std::string& folder) {
  const std::vector<std::string> parts = SplitPath(folder, "/");
  // The last path element names the project, e.g. "/games/story" gives "story"; a path with no
  // element gives "game".
  return parts.empty() ? "game" : parts.back();
}

bool IsPoName(const std::string& name) {
  const std::string folded = FoldCase(name);
  // The match ignores case and needs a character before the extension: "EN.PO" matches, while
  // ".po" alone does not.
  return folded.size() > 3 && folded.compare(folded.size() - 3, 3, ".po") == 0;
}

int Merge(HeadlessPlatform& platform, const PoFile& templ, const std::string& tag) {
  // A bad tag fails with status 2 before anything is read.
  if (!IsLanguageTag(tag)) {
    StdErr() << "zurik: \"" << tag << "\" is not a language tag such as \"en\" or \"pt-BR\"\n";
    return 2;
  }
  std::vector<std::string> folders;
  for (const FoundTranslation& f : FindTranslations(platform))
    if (f.tag == tag) folders = f.folders;
  if (folders.empty()) {
    StdErr() << "zurik: the game has no translation " << tag << " (no folder translations/" << tag
             << "/); make one from the template: zurik --extract-text -o game.pot, then "
             << "msginit -i game.pot -l " << tag << " -o " << platform.GameFolder()
             << "translations/" << tag << "/" << tag << ".po\n";
    return 2;
  }
  std::vector<NamedPoFile> files;
  std::vector<std::string> problems;
  for (const std::string& folder : folders) {
    auto names = platform.ListFolder(folder);
    if (!names) {
      StdErr() << "zurik: cannot read the translation folder " << folder << '\n';
      return 2;
    }
    // Sorting fixes the order of the files whatever order the listing returns.
    std::sort(names->begin(), names->end());
    for (const std::string& name : *names) {
      if (!IsPoName(name)) continue;
      // One unreadable file stops the merge before any file is written.
      const auto bytes = platform.ReadFileBytes(folder + name);
      if (!bytes) {
        StdErr() << "zurik: cannot read " << folder << name << '\n';
        return 2;
      }
      // ReadPo adds its complaints to `problems` instead of failing, so every file is read before
      // they are judged.
      files.push_back({folder + name, ReadPo(folder + name, *bytes, problems)});
    }
  }
  // Merging a file read only in part would lose what could not be read.
  if (!problems.empty()) {
    for (const std::string& p : problems) StdErr() << p << '\n';
    StdErr() << "zurik: nothing merged; mend these first\n";
    return 1;
  }
  if (files.empty()) {
    // A folder made but no file yet: the translation starts as the template.
    PoEntry header = *templ.Header();
    header.flags.clear();
    header.strs = {
        std::regex_replace(header.Str(), std::regex("Language: \n"), "Language: " + tag + "\n")};
    files.push_back({folders.front() + tag + ".po", PoFile{{header}}});
  }
  MergeCounts counts;
  const std::vector<NamedPoFile> merged = MergeTranslation(files, templ, counts);
  for (size_t i = 0; i < merged.size(); ++i) {
    std::string error;
    // A failed write returns 2, and files written before it stay replaced.
    if (!platform.ReplaceFile(merged[i].name, WritePo(merged[i].po), error)) {
      StdErr() << "zurik: cannot write " << merged[i].name << ": " << error << '\n';
      return 2;
    }
  }
  StdErr() << "zurik: " << tag << ": " << counts.kept << " kept, " << counts.added << " new, "
           << counts.fuzzy << " fuzzy, " << counts.obsolete << " obsolete\n";
  return 0;
}

}  // namespace

int RunExtractText(const std::string& gameFolder, const std::string& output,
                   const std::string& mergeLanguage) {
  HeadlessPlatform platform;
  platform.gameFolder = gameFolder;
  if (!platform.ListFolder(platform.GameFolder())) {
    StdErr() << "zurik: cannot read the game folder " << gameFolder << '\n';
    return 2;
  }
  const PoFile templ = TemplateOf(GameTexts(platform), ProjectName(platform.GameFolder()));
  // With a merge language, no template is written.
  if (!mergeLanguage.empty()) return Merge(platform, templ, mergeLanguage);
  const std::string pot = WritePo(templ);
  if (output.empty() || output == "-") {
    StdOut() << pot;
    return 0;
  }
  // Binary mode keeps the line endings as WritePo made them, and trunc replaces any old content.
  std::ofstream out(output, std::ios::binary | std::ios::trunc);
  out << pot;
  out.close();
  // The stream is closed before it is tested, so a failure in the final flush counts as well.
  if (!out) {
    StdErr() << "zurik: cannot write " << output << '\n';
    return 2;
  }
  // The header entry is not a text, so one entry less than the template holds is reported.
  StdErr() << "zurik: " << templ.entries.size() - 1 << " texts written to " << output << '\n';
  return 0;
}

}  // namespace zurik
