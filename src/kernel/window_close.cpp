#include "kernel/window_close.h"

#include "kernel/engine.h"

namespace zurik {

void FileMissing(Engine& e, const std::string& name) {
  e.MessageBox("ファイル " + name + " が見つかりません", "Zu.Rik", MsgIcon::Stop, MsgButtons::Ok);
  QuitNow(e);
}

void CloseMainWindow(Engine& e) {
  if (e.ended) throw EngineQuit{};
  if (!e.QueryUnload()) return;
  e.Unload();
  e.ended = true;
  e.platform.Quit();
  throw EngineQuit{};
}

void QuitNow(Engine& e) {
  e.globals.gQuitNow = kTrue;
  CloseMainWindow(e);
  throw EngineQuit{};  // not reached: without asking, the close always goes through
}

}  // namespace zurik
