/*
 * Collects the holds on the story as a bitmask, setting one bit for each condition of the window
 * state that is on; the checks are independent.
 */
#include "kernel/story_holds.h"

namespace zurik {

unsigned StoryHolds(const MainWindowState& m) {
  unsigned holds = 0;
  // Only positions above zero count: -1, waiting for the player, is not a hold.
  if (m.mTypePos > 0) holds |= kHoldTyping;
  if (m.mFastDrawing == kTrue) holds |= kHoldFastDrawing;
  if (m.mTextHidden == kTrue) holds |= kHoldTextHidden;
  if (m.mGclsMode != GclsMode::Idle) holds |= kHoldTextEffect;
  if (m.mSelecting == kTrue) holds |= kHoldChoices;
  if (m.mShioriOpen == kTrue) holds |= kHoldBookmarks;
  if (m.mLinerMode == kTrue) holds |= kHoldLiner;
  return holds;
}

}  // namespace zurik
