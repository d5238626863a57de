#pragma once
#include <string>
#include <string_view>

namespace zurik {

class Engine;

// What the reader and the text window tell those who follow the story (the reader's comforts):
// the kernel keeps the list, the wiring module fills it.
class StoryObserver {
 public:
  virtual ~StoryObserver() = default;
  // The reader goes on from the line the story stood at.
  virtual void LeavingLine(Engine&) {}
  // A text line reaches the text window (the name put in, as it will be typed).
  virtual void TextLineShown(Engine&, const std::u32string&) {}
  // The text window drew a piece of text with its top at `y`.
  virtual void TextDrawn(std::string_view, int) {}
  // The text page was emptied.
  virtual void PageCleared() {}
};

// Tell every observer of the engine, in the order they were added.
void TellLeavingLine(Engine& e);
void TellTextLineShown(Engine& e, const std::u32string& text);
void TellTextDrawn(Engine& e, std::string_view text, int y);
void TellPageCleared(Engine& e);

}  // namespace zurik
