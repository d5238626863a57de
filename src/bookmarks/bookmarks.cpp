#include "bookmarks/bookmarks.h"

#include "bookmarks/shiori_screen.h"
#include "kernel/engine.h"

namespace zurik {

Then CmdLoad(Engine& e, const std::string&) {
  e.window.mLoadMode = kTrue;
  OpenShioriOverScene(e);
  return Then::Stop;
}

// The mode stays as it is: false whenever the screen is closed, so this is save mode.
Then CmdSave(Engine& e, const std::string&) {
  OpenShioriOverScene(e);
  return Then::Stop;
}

void mnuSave_Click(Engine& e) {
  const MainWindowState& m = e.window;
  if (m.mFastDrawing == kTrue || m.mTextHidden == kTrue || m.mGclsMode != GclsMode::Idle ||
      m.mShioriOpen == kTrue || m.mLinerMode == kTrue)
    return;
  OpenShioriOverScene(e);
}

}  // namespace zurik
