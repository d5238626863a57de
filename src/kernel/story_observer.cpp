/*
 * Forwards each story event to every observer in the engine's list, in list order.
 */
#include "kernel/story_observer.h"

#include "kernel/engine.h"

namespace zurik {

void TellLeavingLine(Engine& e) {
  for (StoryObserver* o : e.observers) o->LeavingLine(e);
}

void TellTextLineShown(Engine& e, const std::u32string& text) {
  for (StoryObserver* o : e.observers) o->TextLineShown(e, text);
}

void TellTextDrawn(Engine& e, std::string_view text, int y) {
  // The engine only supplies the list here; TextDrawn and PageCleared observers get the text and
  // its top, or nothing.
  for (StoryObserver* o : e.observers) o->TextDrawn(text, y);
}

void TellPageCleared(Engine& e) {
  for (StoryObserver* o : e.observers) o->PageCleared();
}

}  // namespace zurik
