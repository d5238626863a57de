#pragma once
#include <string>
#include <vector>

#include "port/platform.h"

namespace zurik {

class Engine;

// The font dialog "★フォントの変更★" as the engine keeps it. OK closes it, so its next opening
// builds the list again; Cancel only hides it, keeping the list and the selection.
struct FontDialog {
  bool created = false;
  bool visible = false;
  std::vector<std::string> List1;        // the screen's font names, kept sorted
  int ListIndex = -1;                    // the selected entry, or -1
  FontSpec Label1{"ＭＳ ゴシック", 18};  // the preview "サンプル"
};

// "フォントの変更(&F)...": the hourglass while the dialog is up, which it is modal.
void mnuFont_Click(Engine& e);
// A click on an entry: the preview takes that font at 18 points.
void frmFont_List1_Click(Engine& e, int index);
// Takes the previewed font for the story (a beep when nothing is selected) and closes.
void frmFont_cmdOK(Engine& e);
// Hides the dialog; its list and selection stay for the next opening.
void frmFont_cmdCancel(Engine& e);

// The font names for the list: the platform's, without the vertical-writing ones (their names
// start with "@"), in the list's order.
std::vector<std::string> SortedFontNames(std::vector<std::string> names);

}  // namespace zurik
