#include "liner/liner.h"

#include <memory>
#include <utility>

#include "bookmarks/shiori_screen.h"
#include "liner/drop_down_list.h"
#include "liner/liner_files.h"
#include "liner/text_box.h"
#include "script/line.h"
#include "shell/engine.h"

namespace zurik {

namespace {

// The picture of an entry. One that exists but is not a picture leaves the space empty, so the
// player can still read the text and leave; the author is told on standard error.
void ShowPicture(Engine& e, const std::string& name) {
  Surface& staff = e.c.imgStaff;
  const std::string file = WithBmpExt(name);
  const std::string path = DataPath(e, file);
  auto picture = e.platform.LoadPicture(path);
  if (!picture) {
    ReportLine(e, "liner picture " + file + " is not a picture");
    staff.picture.reset();
    SetSize(staff, 0, 0);
    return;
  }
  // The picture control takes the picture's size; the scene's edges cut what lies beyond them.
  SetSize(staff, picture->width, picture->height);
  SetPicture(staff, std::make_shared<const Image>(std::move(*picture)));
}

}  // namespace

Then CmdLiner(Engine& e, const std::string&) {
  e.m.mLinerMode = kTrue;
  DimSceneForScreen(e);
  OpenLiner(e);
  return Then::Stop;
}

void OpenLiner(Engine& e) {
  Controls& c = e.c;
  c.PicSelect.visible = false;
  c.PicText.visible = false;
  LoadLinerText(e, DataPath(e, "liner.scn"));
  LoadLinerIndex(e);
  for (Surface* s : {&c.cmbLiner, &c.txtLiner, &c.imgStaff, &c.lblPrev[0], &c.lblPrev[1]})
    s->visible = true;
  e.liner.focus = LinerFocus::List;
  drop_down::SetDropped(c.cmbLiner, e.liner.list, false);
  e.liner.text.held = ScrollPart::None;
  if (e.liner.list.items.empty()) throw ScenarioError("liner.ini names no entry to show");
  e.liner.list.listIndex = 0;
  cmbLiner_Click(e);
  e.MarkDirty();
}

void cmbLiner_Click(Engine& e) {
  const auto k = static_cast<size_t>(e.liner.list.listIndex);
  RedrawLinerList(e);
  text_box::SetText(e.platform, e.c.txtLiner, e.liner.text, e.g.gLinerText[k]);
  RedrawLinerText(e);
  ShowPicture(e, e.g.gLinerGrp[k]);
  e.MarkDirty();
}

void ChooseLinerEntry(Engine& e, int index) {
  DropDownList& list = e.liner.list;
  if (index < 0 || index >= static_cast<int>(list.items.size()) || index == list.listIndex) {
    RedrawLinerList(e);
    return;
  }
  list.listIndex = index;
  cmbLiner_Click(e);
}

void RedrawLinerList(Engine& e) {
  drop_down::Draw(e.platform, e.c.cmbLiner, e.liner.list, e.liner.focus == LinerFocus::List);
  e.MarkDirty();
}

void RedrawLinerText(Engine& e) {
  text_box::Draw(e.platform, e.c.txtLiner, e.liner.text);
  e.MarkDirty();
}

void HideLinerControls(Engine& e) {
  Controls& c = e.c;
  drop_down::SetDropped(c.cmbLiner, e.liner.list, false);
  e.liner.text.held = ScrollPart::None;
  for (Surface* s : {&c.cmbLiner, &c.txtLiner, &c.imgStaff}) s->visible = false;
  e.MarkDirty();
}

void LeaveLinerToReturn(Engine& e) {
  e.m.mLinerMode = kFalse;
  RunCommand(e, "SCN", e.g.gLinerReturn);
}

}  // namespace zurik
