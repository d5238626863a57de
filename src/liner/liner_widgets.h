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
  bool translated = false;        // wrapped by the Unicode line-breaking rules
  std::vector<std::string> rows;  // the text wrapped to the box
  int topRow = 0;
  ScrollPart held = ScrollPart::None;  // the part of the scroll bar under a held button
  int thumbGrab = 0;                   // while the thumb is dragged: where it is held, from its top
};

enum class LinerFocus { List, Text };

// Where the liner notes' texts stand, so a translation can be looked up for each: the files'
// places in the game folder, the line of each entry's key in liner.ini and of each block's first
// text in liner.scn, and the entries' captions as liner.ini has them.
struct LinerSources {
  std::string indexPlace, textPlace;
  std::vector<int> nameLines, blockLines;
  std::vector<std::string> names;
};

// The state of the liner screen's two standard controls, which the engine draws itself.
struct LinerWidgets {
  DropDownList list;
  LinerSources sources;
  ScrollingText text;
  LinerFocus focus = LinerFocus::List;
};

}  // namespace zurik
