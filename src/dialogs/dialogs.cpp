/*
 * Links the engine's dialog state to the platform. ShowModal records the open dialog in e.dialog
 * and has the platform show a view built from that dialog's state. The routes send the platform's
 * OK, cancel and select on to whichever dialog e.dialog names. Each dialog's own handlers call
 * CloseModal, which clears e.dialog only while it still names that dialog.
 */
#include "dialogs/dialogs.h"

#include "dialogs/about_dialog.h"
#include "dialogs/dialog_texts.h"
#include "dialogs/font_dialog.h"
#include "dialogs/name_dialog.h"
#include "kernel/engine.h"

namespace zurik {

void ShowModal(Engine& e, DialogId id) {
  e.dialog = id;
  RefreshDialog(e, id);
}

void RefreshDialog(Engine& e, DialogId id) {
  e.platform.ShowDialog(ViewOf(e, id));
}

void CloseModal(Engine& e, DialogId id) {
  e.platform.CloseDialog(id);
  // A different dialog recorded since stays recorded.
  if (e.dialog == id) e.dialog.reset();
}

DialogView ViewOf(const Engine& e, DialogId id) {
  DialogView view;
  view.id = id;
  view.texts = ShownDialogTexts(e, id);
  // All six texts are compared with the originals, so a translation giving the same words counts
  // as untranslated.
  view.translated = view.texts != OriginalDialogTexts(id);
  switch (id) {
    case DialogId::Name:
      view.text = e.Part<NameDialog>().txtName;
      break;
    case DialogId::Font:
      view.items = e.Part<FontDialog>().List1;
      view.selected = e.Part<FontDialog>().ListIndex;
      view.preview = e.Part<FontDialog>().Label1;
      break;
    case DialogId::Version:
      // Each refresh during the animation passes the same picture, which the timer draws into in
      // place.
      view.picture = &e.Part<VersionDialog>().PicDest;
      break;
  }
  return view;
}

void RouteDialogOk(Engine& e, const std::string& text) {
  // With no dialog recorded, the platform's OK is ignored.
  if (!e.dialog) return;
  switch (*e.dialog) {
    case DialogId::Name:
      return frmOption_cmdOK(e, text);
    case DialogId::Font:
      return frmFont_cmdOK(e);
    case DialogId::Version:
      return frmVerEff_cmdOK(e);
  }
}

void RouteDialogCancel(Engine& e) {
  if (!e.dialog) return;
  switch (*e.dialog) {
    case DialogId::Name:
      return frmOption_cmdCancel(e);
    case DialogId::Font:
      return frmFont_cmdCancel(e);
    case DialogId::Version:
      // The version dialog has only OK; its close box does the same.
      return frmVerEff_cmdOK(e);
  }
}

void RouteDialogSelect(Engine& e, int index) {
  if (e.dialog == DialogId::Font) frmFont_List1_Click(e, index);
}

}  // namespace zurik
