/*
 * Helpers for the shell: file paths and checks, the missing-file exit, the scenario name table,
 * and the two ways to close the main window. Both close paths end by throwing EngineQuit once the
 * close goes ahead.
 */
#include "shell/services.h"

#include "shell/engine.h"
#include "shell/lifecycle.h"

namespace zurik {

std::string AppFolder(Engine& e) {
  std::string folder = e.platform.ProgramFolder();
  // The separator is added only when missing, so a folder that already ends in '/' is kept as it
  // is.
  if (folder.empty() || folder.back() != '/') folder += '/';
  return folder;
}

bool FileExists(Engine& e, const std::string& path) {
  return !path.empty() && e.platform.GetAttributes(path).has_value();
}

void FileMissing(Engine& e, const std::string& name) {
  e.MessageBox("ファイル " + name + " が見つかりません", "Zu.Rik", MsgIcon::Stop, MsgButtons::Ok);
  QuitNow(e);
}

void InitScnTable(Engine& e) {
  static const char* const kNames[kScnTableSize] = {"open.scn",   "ending2.scn",
                                                    "",           "master.scn",
                                                    "rik.scn",    "rik_1.scn",
                                                    "rik_1a.scn", "rik_1b.scn",
                                                    "rik_2.scn",  "rik_2a.scn",
                                                    "rik_2b.scn", "rik_3.scn",
                                                    "rik_3a.scn", "rik_4.scn",
                                                    "rik_5.scn",  "rik_5a.scn",
                                                    "rik_5b.scn", "rik_5d.scn",
                                                    "rik_6.scn",  "rik_6a.scn",
                                                    "rik_6b.scn", "ending.scn",
                                                    "open_l.scn", "",
                                                    "",           "",
                                                    "",           "",
                                                    "",           ""};
  for (int i = 0; i < kScnTableSize; ++i) e.g.gScnTable[i] = kNames[i];
}

void CloseMainWindow(Engine& e) {
  // A close after the shutdown has run only unwinds again, without asking and without running
  // Form_Unload a second time.
  if (e.ended) throw EngineQuit{};
  if (!Form_QueryUnload(e)) return;
  Form_Unload(e);
  e.ended = true;
  e.platform.Quit();
  throw EngineQuit{};
}

void QuitNow(Engine& e) {
  // With gQuitNow set, Form_QueryUnload agrees without asking, so CloseMainWindow goes through and
  // throws.
  e.g.gQuitNow = kTrue;
  CloseMainWindow(e);
  throw EngineQuit{};  // not reached: without asking, the close always goes through
}

}  // namespace zurik
