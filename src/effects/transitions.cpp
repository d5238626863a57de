/*
 * Starts the GCLS scene change that the argument's mode names. Mode 0 clears at once and the
 * blinds change runs to its end inside the command; both let the story go on straight away. Modes
 * 1 to 5 only set up, start tmrGcls with a Starting mode and return Stop, so the story waits until
 * TransitionTick finishes them. A mode that IsGclsMode rejects is reported and the game quits.
 */
#include <string>

#include "effects/effect_arguments.h"
#include "effects/effects.h"
#include "effects/picture_file.h"
#include "effects/transitions.h"
#include "script/reader.h"
#include "kernel/engine.h"
#include "kernel/raster.h"
#include "kernel/window_close.h"
#include "kernel/timers.h"
#include "text/text_window.h"

namespace zurik {

namespace {

// The gap in each description is an ideographic space.
constexpr const char* kBadModeMessage =
    "GCLSコマンドの指定が違いマス。\n\n"
    "GCLS:0　そのまま消去\n"
    "GCLS:1　フェードアウト\n"
    "GCLS:2　フェードイン\n"
    "GCLS:3　白フェードアウト\n"
    "GCLS:4　２画面切り替え\n"
    "GCLS:5　カーテン風切り替え\n"
    "GCLS:6　移動切り替え";

void LoadMaster(Engine& e, const GclsArgument& a) {
  if (!a.hasPicture) {
    // A missing picture is reported with its mode and passed to FileMissing before the load is
    // tried.
    ReportLine(e, "GCLS " + a.mode + " needs a picture after \"|\"");
    FileMissing(e, a.picture);
  }
  LoadPictureFile(e, e.controls.Master, a.picture);
}

Then StartTimed(Engine& e, GclsMode startedMode) {
  StartTimer(e, e.timers[tmrGcls]);
  e.window.mGclsMode = startedMode;
  return Then::Stop;
}

Then ClearToWhite(Engine& e) {
  Surface& scene = e.controls.MainPicture;
  // The scene is filled with its backColor.
  FillBox(scene.image, 0, 0, scene.width, scene.height, scene.backColor);
  RefreshTextWindow(e);
  e.MarkDirty();
  e.Present();
  return ContinueAfterEffect(e);
}

Then BlindsChange(Engine& e, const GclsArgument& a) {
  e.controls.PicText.visible = false;
  LoadMaster(e, a);
  BlindsWipe(e);
  RefreshTextWindow(e);
  return ContinueAfterEffect(e);
}

[[noreturn]] void BadMode(Engine& e, const std::string& mode) {
  ReportLine(e, "GCLS mode \"" + mode + "\" is not one of 0 to 6");
  e.MessageBox(kBadModeMessage, "Zu.Rik", MsgIcon::None, MsgButtons::Ok);
  QuitNow(e);
}

}  // namespace

Then CmdGcls(Engine& e, const std::string& argument) {
  const GclsArgument a = SplitGclsArgument(argument);
  if (!IsGclsMode(a.mode)) BadMode(e, a.mode);
  switch (a.mode[0]) {
    case '0':
      return ClearToWhite(e);
    case '1':
      // The fade outs load no picture: they darken or whiten what is already on screen.
      return StartTimed(e, GclsMode::FadeOutStarting);
    case '2':
      LoadMaster(e, a);
      return StartTimed(e, GclsMode::FadeInStarting);
    case '3':
      return StartTimed(e, GclsMode::WhiteFadeStarting);
    case '4': {
      const Surface& scene = e.controls.MainPicture;
      // The current scene is kept in gBackDC before Master is replaced, because the two-screen
      // ticks take the old scene from there.
      BitBlt(*e.globals.gBackDC, 0, 0, scene.width, scene.height, scene.image, 0, 0,
             RasterOp::SrcCopy);
      LoadMaster(e, a);
      return StartTimed(e, GclsMode::TwoScreenStarting);
    }
    case '5':
      LoadMaster(e, a);
      return StartTimed(e, GclsMode::CurtainStarting);
    default:
      // Any other mode that IsGclsMode accepts becomes the blinds change.
      return BlindsChange(e, a);
  }
}

}  // namespace zurik
