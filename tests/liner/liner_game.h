#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/text_util.h"

#include "language/shown_language.h"
#include "liner/drop_down_list.h"
#include "liner/text_box.h"
#include "text/choice_game.h"
#include "liner/liner_widgets.h"

namespace zurik::test {

inline const char* const kLinerScn = "あとがき\n\n本文\n*\n制作\n";
inline const char* const kLinerIni =
    "[liner]\ncount=2\nreturn=rik.scn|after\nname0=あとがき\ngrp0=staff\nname1=制作\n"
    "grp1=crew.bmp\n";

constexpr Rgb kStaffColor = MakeRgb(200, 40, 40);
constexpr Rgb kCrewColor = MakeRgb(40, 40, 200);

// A game whose open.scn shows a line, runs LINER, and would go on with a line of its own; the
// liner files give two entries, each with its picture, and leave to rik.scn after a label.
struct LinerGame : ChoiceGame {
  Image scene;

  // A null file is not written. The screen opens unless told otherwise; with `englishPo`, the
  // game has that English translation and is played in it.
  explicit LinerGame(const char* scn = kLinerScn, const char* ini = kLinerIni, bool open = true,
                     const char* englishPo = nullptr) {
    if (scn) folder.WriteScenario("liner.scn", scn);
    if (ini) folder.WriteScenario("liner.ini", ini);
    if (englishPo) {
      folder.WriteRaw("translations/en/liner.po", englishPo);
      engine->Part<ShownLanguage>().commandLine = "en";
    }
    folder.WritePicture("staff.bmp", Image(40, 30, kStaffColor));
    folder.WritePicture("crew.bmp", Image(20, 50, kCrewColor));
    folder.WriteScenario("rik.scn", "前\n*:after\n続き\nEXIT:\n");
    Play("はじめに\nLINER:\n戻った\nEXIT:\n");
    PaintBands(engine->controls.MainPicture.image);
    scene = engine->controls.MainPicture.image;
    if (!open) return;
    Next();
    TakeRan();
  }

  Surface& List() { return engine->controls.cmbLiner; }
  Surface& TextBox() { return engine->controls.txtLiner; }
  const DropDownList& ListState() { return engine->Part<LinerWidgets>().list; }
  const ScrollingText& TextState() { return engine->Part<LinerWidgets>().text; }
  Point ListAt() { return WindowOrigin(List()); }
  Point TextAt() { return WindowOrigin(TextBox()); }

  // A click on the list's arrow, then on entry `entry` of the open list.
  void ClickArrow() { Press(kLeftButton, ListAt().x + List().width - 8, ListAt().y + 12); }
  void ClickEntry(int entry) {
    const int row = drop_down::RowHeight(List());
    Press(kLeftButton, ListAt().x + 100,
          ListAt().y + drop_down::kFaceHeight + 1 + entry * row + row / 2);
  }
  void Choose(int entry) {
    ClickArrow();
    ClickEntry(entry);
  }
  void ClickBack() { Press(kLeftButton, 50, 433); }
  // A click at a point of the text box (its own coordinates).
  void ClickText(int x, int y) { Press(kLeftButton, TextAt().x + x, TextAt().y + y); }
  void Wheel(int steps, int x, int y) {
    Move(x, y);
    engine->MouseWheel(steps, x, y);
  }
};

// `text` wrapped into more than one row, each row (its spaces aside) within `width`, and the rows
// together giving back the text unchanged.
inline void ExpectWrappedWithin(const std::vector<std::string>& rows, const std::string& text,
                                Platform& p, const FontSpec& font, int width, const char* what) {
  EXPECT_GT(rows.size(), 1u) << what;
  std::string joined;
  for (const std::string& row : rows) {
    EXPECT_LE(p.TextWidth(TrimSpaces(row), font), width) << what << ": " << row;
    joined += row;
  }
  EXPECT_EQ(joined, text) << what << ": nothing lost or added";
}

}  // namespace zurik::test
