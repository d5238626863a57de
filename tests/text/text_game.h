#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/image.h"
#include "base/text_util.h"
#include "kernel/menu.h"
#include "support/harness.h"

namespace zurik::test {

constexpr Rgb kKey = MakeRgb(128, 128, 255);
// A point of the text window that no test text reaches.
constexpr int kClickX = 630;
constexpr int kClickY = 470;

// Text drawn at a place: one character of the typewriter or one chunk of fast display.
struct Piece {
  std::string text;
  int x = 0;
  int y = 0;
};

// The page buffer holding exactly these pieces on the key colour, each drawn black 2 pixels
// right and down, then white in its place.
inline Image ExpectedPage(Platform& platform, const std::vector<Piece>& pieces,
                          const FontSpec& font = {"ＭＳ ゴシック", 18}) {
  Image page(640, 480, kKey);
  for (const Piece& p : pieces) {
    platform.DrawText(page, p.x + 2, p.y + 2, p.text, font, kBlack);
    platform.DrawText(page, p.x, p.y, p.text, font, kWhite);
  }
  return page;
}

// One piece per character of `text`, from (x, y), `step` pixels apart.
inline std::vector<Piece> Row(const std::u32string& text, int x, int y, int step) {
  std::vector<Piece> row;
  for (char32_t c : text) {
    row.push_back({ToUtf8(std::u32string_view(&c, 1)), x, y});
    x += step;
  }
  return row;
}

inline std::vector<Piece> Join(std::vector<Piece> a, const std::vector<Piece>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// A game whose scenario is a list of lines.
struct TextGame : Harness {
  // Writes the lines (and an EXIT after them) and starts; the first line is read unless
  // `readFirst` is false.
  void Play(const std::vector<std::string>& lines, bool readFirst = true) {
    std::string scn;
    for (const std::string& l : lines) scn += l + "\n";
    Harness::Play(scn + "EXIT:\n", readFirst);
  }

  bool FastDisplay() { return FindMenuItem(engine->menus, "mnuTxtSpeed")->checked; }
  void SetFastDisplay(bool on) {
    if (FastDisplay() != on) engine->MenuCommand("mnuTxtSpeed");
  }

  // Goes on as the reader's click does.
  void GoOn() { Click(kClickX, kClickY); }

  // Plays the lines one after another, each shown in full before the click that reads on.
  void PlayThrough(const std::vector<std::string>& lines, bool fast = false) {
    Play(lines, false);
    SetFastDisplay(fast);
    Advance(engine->timerGranularity);
    for (size_t i = 0; i < lines.size(); ++i) {
      if (i > 0) GoOn();
      TypeOut();
    }
  }

  const Image& Page() const { return engine->controls.PicTextBuffer.image; }
  Point TextPos() const { return {engine->globals.gTextX, engine->globals.gTextY}; }
};

}  // namespace zurik::test
