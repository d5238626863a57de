/*
 * Builds and runs the three-row choice panel. SELECT sets where the next panel opens, and SELECT1
 * and SELECT2 define rows. SELECT3 defines the last row, opens the panel and stops the story until
 * a pick. Each row keeps its caption on a shadow and a face label and its jump label in gSelLabel1
 * to 3; with a shown language the caption is translated. A pick seeks the label, hides the panel
 * and reads on from an empty page.
 */
#include "text/choices.h"

#include <utility>

#include "base/text_util.h"
#include "script/numbers.h"
#include "kernel/engine.h"
#include "kernel/graphics_library.h"
#include "kernel/raster.h"
#include "language/shown_language.h"
#include "text/text_window.h"
#include "text/translated_layout.h"

namespace zurik {

namespace {

// One text line plus the line spacing: the panel opens right under the line of the text cursor.
constexpr int kLineStep = 39;
// Height of one step of SELECT's row number: SELECT 5 opens the panel at top 5 * 24 + 39 = 159.
constexpr int kRowStep = 24;

// row must be 1 to 3, since it indexes the array directly.
LabelPair& Row(Engine& e, int row) {
  LabelPair* rows[] = {&e.controls.lblSelect1, &e.controls.lblSelect2, &e.controls.lblSelect3};
  return *rows[row - 1];
}

std::string& RowLabel(Engine& e, int row) {
  std::string* labels[] = {&e.globals.gSelLabel1, &e.globals.gSelLabel2, &e.globals.gSelLabel3};
  return *labels[row - 1];
}

void DefineRow(Engine& e, int row, const std::string& argument) {
  ChoiceRow parsed = ParseChoiceRow(row, argument);
  ShownLanguage& language = e.Part<ShownLanguage>();
  const std::string* translated = nullptr;
  // With a shown language found, the row's caption and the current line's context are recorded,
  // and the translation is looked up by them.
  if (!language.found.empty()) {
    ChoiceSource& source = language.choices[static_cast<size_t>(row - 1)];
    source = {parsed.caption, CurrentLineContext(e)};
    translated = TranslatedText(e, source.context, source.caption);
  }
  // Traced only when the translation differs from the scenario's caption.
  if (translated && *translated != parsed.caption) e.platform.TraceShown(*translated);
  SetChoiceCaption(e, row, translated ? *translated : parsed.caption, translated != nullptr);
  RowLabel(e, row) = std::move(parsed.label);
}

void OpenChoicePanel(Engine& e) {
  e.window.mTypePos = 0;
  e.globals.gSelCursor = 0;
  Surface& panel = e.controls.PicSelect;
  // With mSelRow 0 the panel opens one line step under the text cursor: gTextY 200 gives top 239.
  panel.top = e.window.mSelRow != 0 ? e.window.mSelRow * kRowStep + kLineStep
                                    : e.globals.gTextY + kLineStep;
  // Tinted after top is set, because TintPanel copies the scene at the panel's new position.
  TintPanel(e, panel);
  panel.visible = true;
  e.window.mSelecting = kTrue;
  // The cursor was reset to 0 and stays there unless the pointer already lies over a row.
  SyncSelCursor(e);
  e.MarkDirty();
}

void PickRow(Engine& e, int row) {
  // Only the third row refuses an empty caption, as the game has it: a choice of two leaves it
  // empty.
  if (row == 3 && e.controls.lblSelect3[0].caption.empty()) return;
  // A row picked while the text window is hidden would read on behind the dimmed picture, and
  // the restore would then paint the old scene over whatever the story drew meanwhile.
  if (e.window.mTextHidden == kTrue) return;
  // The label is sought before the page is cleared, so that NextLine reads on from the chosen
  // label.
  SeekLabel(e, RowLabel(e, row));
  e.window.mSelecting = kFalse;
  e.controls.PicSelect.visible = false;
  e.window.mLineBreak = kFalse;
  e.window.mPageBreak = kFalse;
  ClearTextPage(e);
  e.MarkDirty();
  NextLine(e);
}

void Highlight(Engine& e, int row) {
  // Only face labels (index 1) change colour. Every other row goes back to white, so at most one
  // row is lit.
  for (int r = 1; r <= 3; ++r) Row(e, r)[1].foreColor = r == row ? kYellow : kWhite;
  e.MarkDirty();
}

}  // namespace

void SetChoiceCaption(Engine& e, int row, const std::string& caption, bool translated) {
  LabelPair& labels = Row(e, row);
  std::string shown = caption;
  if (translated) {
    const Surface& face = labels[1];
    const TextMeasure measure = [&](std::u32string_view piece) {
      return e.platform.TextWidth(ToUtf8(piece), face.font);
    };
    // Each piece is measured as UTF-8 in the face's font, and the face's width is the limit.
    shown = ToUtf8(FitTranslatedCaption(ToUtf32(caption), face.width, measure));
  }
  // Shadow and face get the same caption and flag, so the two stay aligned.
  for (Surface& label : labels) {
    label.caption = shown;
    label.translated = translated;
  }
  e.MarkDirty();
}

ChoiceRow ParseChoiceRow(int row, const std::string& argument) {
  const size_t bar = argument.find('|');
  // For example, "Go north|north" gives caption "Go north" and label "north", and "a|b|c" gives
  // label "b|c".
  if (bar == std::string::npos)
    throw ScenarioError("SELECT" + std::to_string(row) + " needs caption|label");
  return {argument.substr(0, bar), argument.substr(bar + 1)};
}

int16_t ParseSelectRow(const std::string& argument) {
  return static_cast<int16_t>(ParseNumber(argument, INT16_MIN, INT16_MAX));
}

Then CmdSelect(Engine& e, const std::string& argument) {
  e.window.mSelRow = ParseSelectRow(argument);
  return Then::ReadOn;
}

Then CmdSelect1(Engine& e, const std::string& argument) {
  DefineRow(e, 1, argument);
  return Then::ReadOn;
}

Then CmdSelect2(Engine& e, const std::string& argument) {
  DefineRow(e, 2, argument);
  return Then::ReadOn;
}

Then CmdSelect3(Engine& e, const std::string& argument) {
  DefineRow(e, 3, argument);
  OpenChoicePanel(e);
  // Stop holds the reader until PickRow calls NextLine.
  return Then::Stop;
}

void TintPanel(Engine& e, Surface& panel) {
  // The main picture is copied from the panel's own left and top, so the panel shows the scene it
  // covers before the tint.
  BitBlt(panel.image, 0, 0, panel.width, panel.height, e.controls.MainPicture.image, panel.left,
         panel.top, RasterOp::SrcCopy);
  VorColorBlt(e, panel, panel.width, panel.height, 100);
}

void SyncSelCursor(Engine& e) {
  const Point p = e.platform.CursorPos();
  const Surface& panel = e.controls.PicSelect;
  // The right bound is the panel's width, not its right edge; the panel always starts at 0.
  if (p.x < panel.left || p.x > panel.width) return;
  // The inverse of ChoiceRowOfCursor: row 1 is cursor 2, row 2 is 3, and row 3 is 1; index 0 is
  // unused.
  constexpr uint8_t kCursorOfRow[] = {0, 2, 3, 1};
  for (int row = 1; row <= 3; ++row) {
    const Surface& shadow = Row(e, row)[0];
    const int top = panel.top + shadow.top;
    // A shadow's top is relative to the panel and both ends are inclusive, so a pointer on a
    // shared border goes to the upper row.
    if (p.y >= top && p.y <= top + shadow.height) {
      e.globals.gSelCursor = kCursorOfRow[row];
      return;
    }
  }
}

void lblSelect1_Click(Engine& e, int) {
  PickRow(e, 1);
}
void lblSelect2_Click(Engine& e, int) {
  PickRow(e, 2);
}
void lblSelect3_Click(Engine& e, int) {
  PickRow(e, 3);
}

void lblSelect1_MouseMove(Engine& e, int) {
  Highlight(e, 1);
}
void lblSelect2_MouseMove(Engine& e, int) {
  Highlight(e, 2);
}
void lblSelect3_MouseMove(Engine& e, int) {
  Highlight(e, 3);
}

// Compares addresses, so only the panel's own label objects match.
int ChoiceRowOf(Engine& e, const Surface* s) {
  for (int row = 1; row <= 3; ++row)
    for (const Surface& label : Row(e, row))
      if (s == &label) return row;
  return 0;
}

}  // namespace zurik
