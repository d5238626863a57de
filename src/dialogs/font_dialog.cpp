/*
 * Keeps the font dialog's list and preview in the engine and shows them through the modal dialog
 * layer. Opening builds the list only when none is created and selects the story's current font if
 * it is listed. Clicks change the preview; OK writes the previewed name to gFontName and applies
 * it. Both OK and Cancel close the dialog and clear the busy pointer set on opening.
 */
#include "dialogs/font_dialog.h"

#include <algorithm>

#include "base/text_util.h"
#include "dialogs/dialogs.h"
#include "settings/font.h"
#include "kernel/engine.h"

namespace zurik {

namespace {

// The list compares names without regard to letter case, as a sorted list box does.
bool ListOrder(const std::string& a, const std::string& b) {
  const std::string ua = UpperAscii(a);
  const std::string ub = UpperAscii(b);
  // Names equal apart from case fall back to byte order, so "Arial" sorts before "arial" and the
  // order stays total.
  return ua != ub ? ua < ub : a < b;
}

void CreateFontDialog(Engine& e) {
  FontDialog& d = e.Part<FontDialog>();
  d.created = true;
  d.List1 = SortedFontNames(e.platform.FontList());
  d.ListIndex = -1;
  d.Label1 = FontSpec{"ＭＳ ゴシック", 18};
  // A story font that is not in the list selects nothing; the preview keeps its own font.
  const auto it = std::find(d.List1.begin(), d.List1.end(), e.controls.PicText.font.name);
  // The click handler sets the index and the preview; the dialog is not visible yet, so it does
  // not refresh here.
  if (it != d.List1.end()) frmFont_List1_Click(e, static_cast<int>(it - d.List1.begin()));
}

void TakeDown(Engine& e) {
  e.Part<FontDialog>().visible = false;
  CloseModal(e, DialogId::Font);
  e.platform.SetBusyPointer(false);
}

}  // namespace

std::vector<std::string> SortedFontNames(std::vector<std::string> names) {
  // Empty names are dropped as well, so front() is only read on a name with characters.
  std::erase_if(names, [](const std::string& n) { return n.empty() || n.front() == '@'; });
  std::sort(names.begin(), names.end(), ListOrder);
  return names;
}

void mnuFont_Click(Engine& e) {
  e.platform.SetBusyPointer(true);
  if (!e.Part<FontDialog>().created) CreateFontDialog(e);
  e.Part<FontDialog>().visible = true;
  ShowModal(e, DialogId::Font);
}

void frmFont_List1_Click(Engine& e, int index) {
  FontDialog& d = e.Part<FontDialog>();
  // Out-of-range indexes, -1 among them, change nothing.
  if (index < 0 || index >= static_cast<int>(d.List1.size())) return;
  d.ListIndex = index;
  d.Label1.name = d.List1[static_cast<size_t>(index)];
  d.Label1.points = 18;
  if (d.visible) RefreshDialog(e, DialogId::Font);
}

void frmFont_cmdOK(Engine& e) {
  FontDialog& d = e.Part<FontDialog>();
  // With nothing selected, OK beeps but still closes. created is cleared either way, so the next
  // opening reads the platform's fonts again.
  if (d.ListIndex < 0) {
    e.platform.Beep();
  } else {
    e.globals.gFontName = d.Label1.name;
    ApplyFont(e);
  }
  d.created = false;
  TakeDown(e);
}

void frmFont_cmdCancel(Engine& e) {
  TakeDown(e);
}

}  // namespace zurik
