#include "liner/liner.h"

#include <memory>
#include <utility>

#include "bookmarks/shiori_screen.h"
#include "liner/drop_down_list.h"
#include "liner/liner_files.h"
#include "liner/text_box.h"
#include "script/line.h"
#include "kernel/engine.h"
#include "liner/liner_widgets.h"
#include "language/shown_language.h"
#include "translation/screens.h"
#include "translation/translation.h"

namespace zurik {

namespace {

// The picture of an entry. One that exists but is not a picture leaves the space empty, so the
// player can still read the text and leave; the author is told on standard error.
void ShowPicture(Engine& e, const std::string& name) {
  Surface& staff = e.controls.imgStaff;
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

// Entry k's caption in the list as the reader sees it.
void CaptionList(Engine& e) {
  LinerWidgets& w = e.Part<LinerWidgets>();
  const LinerSources& sources = w.sources;
  w.list.items = sources.names;
  for (size_t k = 0; k < sources.names.size() && k < sources.nameLines.size(); ++k)
    if (const std::string* shown = TranslatedText(
            e, ScenarioContext(sources.indexPlace, sources.nameLines[k]), sources.names[k]))
      w.list.items[k] = *shown;
}

// Entry k's text as the reader sees it, and whether it is a translation.
std::pair<std::string, bool> ShownText(const Engine& e, size_t k) {
  const LinerSources& sources = e.Part<LinerWidgets>().sources;
  const std::string& source = e.globals.gLinerText[k];
  if (k < sources.blockLines.size() && !source.empty())
    if (const std::string* shown =
            TranslatedText(e, ScenarioContext(sources.textPlace, sources.blockLines[k]), source))
      return {*shown, true};
  return {source, false};
}

}  // namespace

Then CmdLiner(Engine& e, const std::string&) {
  e.window.mLinerMode = kTrue;
  DimSceneForScreen(e);
  OpenLiner(e);
  return Then::Stop;
}

void OpenLiner(Engine& e) {
  Controls& c = e.controls;
  c.PicSelect.visible = false;
  c.PicText.visible = false;
  LoadLinerText(e, DataPath(e, "liner.scn"));
  LoadLinerIndex(e);
  CaptionList(e);
  for (Surface* s : {&c.cmbLiner, &c.txtLiner, &c.imgStaff, &c.lblPrev[0], &c.lblPrev[1]})
    s->visible = true;
  CaptionLabel(e, c.lblPrev, screens::kLiner, kPrevCaption);
  e.Part<LinerWidgets>().focus = LinerFocus::List;
  drop_down::SetDropped(c.cmbLiner, e.Part<LinerWidgets>().list, false);
  e.Part<LinerWidgets>().text.held = ScrollPart::None;
  if (e.Part<LinerWidgets>().list.items.empty())
    throw ScenarioError("liner.ini names no entry to show");
  e.Part<LinerWidgets>().list.listIndex = 0;
  cmbLiner_Click(e);
  e.MarkDirty();
}

void cmbLiner_Click(Engine& e) {
  const auto k = static_cast<size_t>(e.Part<LinerWidgets>().list.listIndex);
  RedrawLinerList(e);
  const auto [shown, translated] = ShownText(e, k);
  text_box::SetText(e.platform, e.controls.txtLiner, e.Part<LinerWidgets>().text, shown,
                    translated);
  RedrawLinerText(e);
  ShowPicture(e, e.globals.gLinerGrp[k]);
  e.MarkDirty();
}

void ShowLinerInLanguage(Engine& e) {
  if (e.window.mLinerMode != kTrue || e.Part<LinerWidgets>().list.listIndex < 0) return;
  CaptionLabel(e, e.controls.lblPrev, screens::kLiner, kPrevCaption);
  CaptionList(e);
  cmbLiner_Click(e);
}

void ChooseLinerEntry(Engine& e, int index) {
  DropDownList& list = e.Part<LinerWidgets>().list;
  if (index < 0 || index >= static_cast<int>(list.items.size()) || index == list.listIndex) {
    RedrawLinerList(e);
    return;
  }
  list.listIndex = index;
  cmbLiner_Click(e);
}

void RedrawLinerList(Engine& e) {
  drop_down::Draw(e.platform, e.controls.cmbLiner, e.Part<LinerWidgets>().list,
                  e.Part<LinerWidgets>().focus == LinerFocus::List);
  e.MarkDirty();
}

void RedrawLinerText(Engine& e) {
  text_box::Draw(e.platform, e.controls.txtLiner, e.Part<LinerWidgets>().text);
  e.MarkDirty();
}

void HideLinerControls(Engine& e) {
  Controls& c = e.controls;
  drop_down::SetDropped(c.cmbLiner, e.Part<LinerWidgets>().list, false);
  e.Part<LinerWidgets>().text.held = ScrollPart::None;
  for (Surface* s : {&c.cmbLiner, &c.txtLiner, &c.imgStaff}) s->visible = false;
  e.MarkDirty();
}

void LeaveLinerToReturn(Engine& e) {
  e.window.mLinerMode = kFalse;
  RunCommand(e, "SCN", e.globals.gLinerReturn);
}

void CloseScreenOverScene(Engine& e) {
  Controls& c = e.controls;
  HideLinerControls(e);
  HideShioriScreen(e);
  e.globals.gSelCursor = 0;
  e.window.mShioriOpen = kFalse;
  RestoreScene(e);
  c.PicSelect.visible = e.window.mSelWasVisible == kTrue;
  c.PicText.visible = e.window.mTextWasVisible == kTrue;
}

void lblPrev_Click(Engine& e, int) {
  CloseScreenOverScene(e);
  // The liner-notes screen, which this label leaves too, goes on to its return scenario. That
  // scenario may open the load screen at once; its mLoadMode is then not this screen's.
  if (e.window.mLinerMode == kTrue)
    LeaveLinerToReturn(e);
  else if (e.window.mLoadMode == kTrue) {
    e.window.mLoadMode = kFalse;
    e.globals.gFlags[255] = 0;
    RunCommand(e, "SCN", "open_l.scn");
  }
}

}  // namespace zurik
