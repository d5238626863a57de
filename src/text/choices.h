#pragma once
#include <cstdint>
#include <string>

#include "script/reader.h"

namespace zurik {

class Engine;
struct Surface;

Then CmdSelect(Engine& e, const std::string& argument);

// A row's argument, "caption|label", split at the first "|" and not trimmed; without "|" the
// line fails (ScenarioError).
struct ChoiceRow {
  std::string caption;
  std::string label;
};
ChoiceRow ParseChoiceRow(int row, const std::string& argument);
// SELECT's row number, where the next panel opens (0: under the text).
int16_t ParseSelectRow(const std::string& argument);

// Sets the caption of choice row 1, 2 or 3 (both its shadow and face). A translated caption
// (`translated`) that is wider than the row is cut at the last line-break opportunity that
// leaves room for "…", as measured in the row's font; the original is kept as it is.
void SetChoiceCaption(Engine& e, int row, const std::string& caption, bool translated);

Then CmdSelect1(Engine& e, const std::string& argument);
Then CmdSelect2(Engine& e, const std::string& argument);
// Defines row 3 and opens the panel; the story waits for a pick.
Then CmdSelect3(Engine& e, const std::string& argument);

// Copies the scene under `panel` into it and tints it like the text window.
void TintPanel(Engine& e, Surface& panel);
// Makes the row under the pointer the keyboard cursor; elsewhere the cursor stays.
void SyncSelCursor(Engine& e);

// Picking a row: a jump to its label on an empty page. The key handler calls them with index 0.
void lblSelect1_Click(Engine& e, int index);
void lblSelect2_Click(Engine& e, int index);
void lblSelect3_Click(Engine& e, int index);
// Hovering a row lights up its face.
void lblSelect1_MouseMove(Engine& e, int index);
void lblSelect2_MouseMove(Engine& e, int index);
void lblSelect3_MouseMove(Engine& e, int index);

// The choice row (1 to 3) a label of the panel belongs to; 0 for any other control.
int ChoiceRowOf(Engine& e, const Surface* s);

// Picks row 1, 2 or 3 of the choice panel as its click does; 0 picks nothing.
void PickChoiceRow(Engine& e, int row);
// The row a digit key picks (1 to 3, main keys and keypad), else 0.
int DigitRow(int keyCode);
// A key while the choice panel is up: Enter and Space pick the row under the cursor, the arrows
// move it round the rows, a digit picks its row.
void ChoicePanelKey(Engine& e, int keyCode);

}  // namespace zurik
