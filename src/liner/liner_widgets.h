#pragma once
#include <string>
#include <vector>

namespace zurik {

// What the liner screen's drop-down list `cmbLiner` holds and shows.
struct DropDownList {
  std::vector<std::string> items;
  int listIndex = -1;    // the chosen entry; -1 none
  bool dropped = false;  // the list is open below the control
  int hot = -1;          // the lit row of the open list
};

// The parts of a text box with a vertical scroll bar.
enum class ScrollPart { None, Text, UpArrow, DownArrow, PageUp, PageDown, Thumb };

// What the read-only text box `txtLiner` holds and shows.
struct ScrollingText {
  std::string text;
  std::vector<std::string> rows;  // the text wrapped to the box
  int topRow = 0;
  ScrollPart held = ScrollPart::None;  // the part of the scroll bar under a held button
  int thumbGrab = 0;                   // while the thumb is dragged: where it is held, from its top
};

enum class LinerFocus { List, Text };

// The state of the liner screen's two standard controls, which the engine draws itself.
struct LinerWidgets {
  DropDownList list;
  ScrollingText text;
  LinerFocus focus = LinerFocus::List;
};

}  // namespace zurik
