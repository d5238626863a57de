#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kernel/engine.h"
#include "kernel/graphics_library.h"
#include "kernel/menu.h"
#include "support/harness.h"

namespace zurik::test {

// Three rows whose labels each lead to a text line naming the row.
inline const char* const kThreeChoices =
    "SELECT1:右へ|right\n"
    "SELECT2:左へ|left\n"
    "SELECT3:戻る|back\n"
    "*:right\n右です\nEXIT:\n"
    "*:left\n左です\nEXIT:\n"
    "*:back\n戻ります\nEXIT:\n";

// The text line each row of kThreeChoices leads to, as TakeRan reports it.
inline std::string LineOfRow(int row) {
  const char* lines[] = {":右です", ":左です", ":戻ります"};
  return lines[row - 1];
}

// A game on the headless platform, driven the way a player drives it.
struct ChoiceGame : Harness {
  void Play(const std::string& scenario, bool fullScreen = false, bool readFirst = true) {
    if (fullScreen) platform.desktop = {640, 480};
    Harness::Play(scenario, readFirst);
  }

  // The platform reports a move after the engine puts the pointer somewhere, as a real pointer
  // would. A move that keeps making the engine move the pointer again is a fault.
  void DeliverPointerJump() {
    for (int moves = 0; platform.cursorMoved && !engine->Ended(); ++moves) {
      if (moves == 100) {
        ADD_FAILURE() << "the engine keeps moving the pointer after each reported move";
        return;
      }
      platform.cursorMoved = false;
      engine->MouseMove(0, platform.cursor.x, platform.cursor.y);
    }
  }
  void Move(int x, int y) {
    platform.cursor = {x, y};
    engine->MouseMove(0, x, y);
    DeliverPointerJump();
  }
  void Key(int code) {
    engine->KeyDown(code);
    DeliverPointerJump();
  }
  void Press(int button, int x, int y) {
    platform.cursor = {x, y};
    engine->MouseDown(button, x, y);
    engine->MouseUp(button, x, y);
  }

  // One tick of tmrGcls.
  void GclsTick() { Advance(engine->timers[tmrGcls].interval); }

  // The panel's top in the window's client area.
  int PanelTop() { return WindowOrigin(engine->controls.PicSelect).y; }
  LabelPair& Row(int row) {
    LabelPair* rows[] = {&engine->controls.lblSelect1, &engine->controls.lblSelect2,
                         &engine->controls.lblSelect3};
    return *rows[row - 1];
  }
  // Faces of rows 1 to 3: 'Y' yellow, 'W' white, '?' anything else.
  std::string Faces() {
    std::string s;
    for (int row = 1; row <= 3; ++row) {
      const Rgb c = Row(row)[1].foreColor;
      s += c == kYellow ? 'Y' : c == kWhite ? 'W' : '?';
    }
    return s;
  }
  // Top-level menus shown, in the bar's order; "" when none.
  std::string MenusShown() {
    std::string s;
    for (const MenuItem& m : platform.menus)
      if (m.visible) s += (s.empty() ? "" : " ") + m.name;
    return s;
  }
};

// Flat bands of colour: tints and copies show at a glance and pictures stay small.
inline void PaintBands(Image& scene) {
  const Rgb colours[] = {MakeRgb(30, 120, 200), MakeRgb(200, 160, 60), MakeRgb(90, 200, 90),
                         MakeRgb(160, 60, 140)};
  for (int y = 0; y < scene.height; ++y)
    for (int x = 0; x < scene.width; ++x) scene.At(x, y) = colours[(y / 60 + x / 160) % 4];
  scene.TouchAll();  // painted pixel by pixel, past the drawing operations
}

inline const char* const kAllMenus =
    "mnuDisplay mnuSave mnuSys mnuNewGame mnuHelp mnuEnd mnuPlayer";

}  // namespace zurik::test
