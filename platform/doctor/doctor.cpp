/*
 * Runs the checks behind --doctor, each printing lines through one shared Report that remembers
 * whether any item was missing. RunDoctor calls them in a fixed order (game files, fonts, sound
 * and CD, translations, writable folders, graphics library) and turns that memory into the exit
 * code. Each check builds what it needs itself, such as a HeadlessPlatform pointed at the game
 * folder, so the checks share nothing but the Report.
 */
#include "platform/doctor/doctor.h"

#include <QFontInfo>

#include <filesystem>
#include <string>
#include <vector>

#include "base/std_streams.h"
#include "check/check.h"
#include "platform/disc/disc_module.h"
#include "platform/files/graphics_library_loader.h"
#include "platform/files/user_folders.h"
#include "platform/headless/headless_platform.h"
#include "platform/module/device_library.h"
#include "platform/qt/qt_graphics.h"
#include "settings/settings.h"
#include "translation/translation.h"
#include "translation/translation_folders.h"

namespace zurik {

namespace {

// Prints one item: what was found, or that it is missing and how to mend that.
class Report {
 public:
  void Found(const std::string& item, const std::string& what) {
    StdOut() << item << ": " << what << '\n';
  }
  void Missing(const std::string& item, const std::string& what, const std::string& fix) {
    StdOut() << item << ": " << what << "\n  fix: " << fix << '\n';
    missing_ = true;
  }
  bool AnythingMissing() const { return missing_; }

 private:
  // Set by any Missing call and never cleared, so a single missing item makes RunDoctor return 1.
  bool missing_ = false;
};

// A folder the game writes into, or would make: writable when its nearest existing folder is.
bool WillBeWritable(std::string folder) {
  namespace fs = std::filesystem;
  std::error_code ec;
  // Climbs to the nearest path that exists, stopping at an empty path or at the root, whose parent
  // is itself, and tests that one, since the missing folders would be made inside it.
  fs::path p(folder);
  while (!p.empty() && !fs::exists(p, ec) && p != p.parent_path()) p = p.parent_path();
  return FolderWritable(p.string());
}

void Fonts(Report& r) {
  struct GameFace {
    const char* name;
    const char* package;
  };
  for (const GameFace& f : {GameFace{"ＭＳ ゴシック", "fonts-ipafont-gothic"},
                            GameFace{"ＭＳ Ｐゴシック", "fonts-ipafont-gothic"},
                            GameFace{"ＭＳ 明朝", "fonts-ipafont-mincho"}}) {
    // The mapped face the game asks for is compared with the family Qt actually resolves at size
    // 18; any difference means a substitute is drawn, and the fix names the package for that face.
    const std::string wanted = MappedFamilyName(f.name);
    const std::string used = QFontInfo(GameFont(FontSpec{f.name, 18})).family().toStdString();
    if (used == wanted)
      r.Found(std::string("font ") + f.name, used);
    else
      r.Missing(std::string("font ") + f.name, wanted + " is not installed; " + used + " stands in",
                std::string("apt-get install ") + f.package);
  }
}

void Sound(Report& r, const DoctorOptions& o) {
  DeviceModule* devices = Devices();
  // Without the device module neither the soundfont nor the audio device can be asked about, but
  // the CD checks below still run.
  if (!devices) {
    r.Missing("sound and game pads", std::string(kDeviceModuleFile) + " cannot be loaded",
              "reinstall the program; the module lies beside its graphics library");
  } else {
    if (const auto font = devices->FindSoundFont(o.soundFont))
      r.Found("soundfont", *font);
    else
      r.Missing("soundfont", "none, so MIDI music is silent",
                "apt-get install fluid-soundfont-gm, or name one with --soundfont FILE or "
                "ZURIK_SOUNDFONT");
    if (const auto device = devices->AudioDevice())
      r.Found("audio device", *device);
    else
      r.Missing("audio device", "none, so the game plays silently",
                "start the sound server (PipeWire or PulseAudio) or check ALSA, or set "
                "SDL_AUDIODRIVER");
  }
  SetDiscModuleFolder(o.programFolder);
  const DiscReport disc = DescribeDiscSource(o.cd, o.gameFolder, true);
  // A problem describing the disc ends the CD checks here, before any track lines.
  if (!disc.problem.empty()) {
    r.Missing("CD source", disc.problem,
              "name a CD drive (/dev/sr0) or a readable disc image (.cue, .ccd, .mds, .toc, "
              ".nrg or .iso, or a data file with its table beside it) with --cd");
    return;
  }
  // The source "none" means the game runs without a disc, which is reported as found rather than
  // missing.
  if (disc.source == "none") {
    r.Found("CD source",
            "none: the game has no disc (put ripped tracks such as track02.ogg in the game "
            "folder or its cd folder, insert the game's disc, or name a disc image)");
    return;
  }
  r.Found("CD source", disc.source);
  r.Found("CD tracks", std::to_string(disc.tracks) + disc.trackList);
  if (!disc.dataTrack.empty()) r.Found("CD data track", disc.dataTrack);
}

void GameFiles(Report& r, const DoctorOptions& o) {
  HeadlessPlatform platform;
  platform.gameFolder = o.gameFolder;
  // A missing start scenario is reported but does not stop the folder check below.
  if (const auto start = platform.FindFile(o.gameFolder, "open.scn"))
    r.Found("start scenario", *start);
  else
    r.Missing("start scenario", "open.scn is not in " + o.gameFolder,
              "name the game's folder with --game DIR");
  const CheckReport check = CheckGame(platform, o.gameFolder);
  // An unreadable folder leaves nothing to compare, so the case-only check is skipped.
  if (!check.folderReadable) {
    r.Missing("game folder", o.gameFolder + " cannot be read",
              "name a readable folder with --game");
    return;
  }
  if (check.caseOnlyNames.empty()) {
    r.Found("names matched only by letter case", "none");
  } else {
    std::string list;
    // Each pair is printed on its own indented line as the name asked for, then the name found on
    // disk.
    for (const auto& [asked, found] : check.caseOnlyNames) list += "\n  " + asked + " -> " + found;
    r.Missing("names matched only by letter case",
              std::to_string(check.caseOnlyNames.size()) + list,
              "rename the files (or the names in the scenarios) so that they match exactly; "
              "zurik --check tells where each is used");
  }
}

// Each translation found, with its entries counted and every problem reading it.
void Translations(Report& r, const DoctorOptions& o) {
  HeadlessPlatform platform;
  platform.gameFolder = o.gameFolder;
  const std::vector<FoundTranslation> found = FindTranslations(platform);
  if (found.empty()) {
    r.Found("translations", "none (the original text only)");
    return;
  }
  for (const FoundTranslation& t : found) {
    std::vector<std::string> problems;
    const Translation entries = LoadTranslation(platform, t.tag, problems);
    // A fuzzy entry counts only as fuzzy even when it has text, and an empty one only in the
    // total: entries {text, fuzzy, empty} give 1 of 3 translated, 1 fuzzy.
    int translated = 0, fuzzy = 0, total = 0;
    for (const TranslationEntry& entry : entries.Entries()) {
      ++total;
      if (entry.fuzzy)
        ++fuzzy;
      else if (!entry.text.empty())
        ++translated;
    }
    std::string what = LanguageOwnName(t.tag);
    for (const std::string& folder : t.folders) what += ", " + folder;
    what += ": " + std::to_string(translated) + " of " + std::to_string(total) +
            " entries translated, " + std::to_string(fuzzy) + " fuzzy";
    const std::string item = "translation " + t.tag;
    // A translation is reported missing only when loading it gave problems, never for having few
    // entries translated.
    if (problems.empty()) {
      r.Found(item, what);
      continue;
    }
    what += "; " + std::to_string(problems.size()) + " problems (their entries show the original):";
    for (const std::string& problem : problems) what += "\n  " + problem;
    r.Missing(item, what,
              "mend the files named; zurik --check --language " + t.tag + " tells more");
  }
}

void Folders(Report& r, const DoctorOptions& o) {
  // The save folder is chosen as the game chooses it, from whether the game folder may be written
  // and the XDG data home.
  const std::string saves =
      ChooseSaveFolder(o.gameFolder, MayWriteGameFolder(o.gameFolder), XdgDataHome());
  if (WillBeWritable(saves))
    r.Found("bookmarks", saves + " (writable)");
  else
    r.Missing("bookmarks", saves + " cannot be written", "make the folder writable for this user");
  // An empty --config falls back to the XDG config home, and the settings file name is appended to
  // whichever folder is used.
  const std::string config = o.configFolder.empty() ? XdgConfigHome() : o.configFolder;
  if (WillBeWritable(config))
    r.Found("settings", config + kSettingsFileName + " (writable)");
  else
    r.Missing("settings", config + kSettingsFileName + " cannot be written",
              "make the folder writable, or name another with --config DIR");
}

void GraphicsLibrary(Report& r, const DoctorOptions& o) {
  HeadlessPlatform platform;
  // The library is looked for only in the program folder under the platform's file name; a file
  // that loads but lacks a routine also counts as missing.
  const std::string path = o.programFolder + platform.GraphicsLibraryName();
  GraphicsLibraryLoader loader;
  if (loader.Load(path))
    r.Found("graphics library", path);
  else
    r.Missing("graphics library", path + " is missing or cannot be loaded",
              "build the program again (cmake --build build), which puts it beside zurik");
}

}  // namespace

// The game folder line always comes first; exit code 1 means at least one check printed a fix.
int RunDoctor(const DoctorOptions& options) {
  Report r;
  r.Found("game folder", options.gameFolder);
  GameFiles(r, options);
  Fonts(r);
  Sound(r, options);
  Translations(r, options);
  Folders(r, options);
  GraphicsLibrary(r, options);
  return r.AnythingMissing() ? 1 : 0;
}

}  // namespace zurik
