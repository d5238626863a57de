#include "bookmarks/bookmarks.h"

#include "bookmarks/shiori_screen.h"
#include "kernel/engine.h"
#include "kernel/story_holds.h"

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
  // The reader may open the bookmark screen while a line types out and over choices.
  if (!StoryWaitsForReader(e.window, kHoldTyping | kHoldChoices)) return;
  OpenShioriOverScene(e);
}

}  // namespace zurik
