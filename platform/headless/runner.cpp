/*
 * Plays the game without a window, driven by a parsed input script. RunHeadless sets up
 * HeadlessPlatform from the options and applies the desktop-setup actions at the top of the script
 * before the Game starts. It then hands each remaining action to Perform in order; only "wait"
 * moves the virtual clock forward. After every action, any cursor jumps the engine made are fed
 * back to it. The run ends when the engine ends, an action fails, the platform reports the stop-at
 * file reached, or time runs out, and the exit status tells which of these happened.
 */
#include "platform/headless/runner.h"

#include <algorithm>
#include <chrono>
#include <fstream>
#include <memory>
#include <optional>
#include <vector>

#include "base/std_streams.h"
#include "platform/gamepad/pad_delivery.h"
#include "platform/headless/headless_platform.h"
#include "platform/headless/input_script.h"
#include "platform/headless/virtual_clock.h"
#include "platform/host/engine_host.h"
#include "platform/graphics/game_graphics.h"
#include "liner/drop_down_list.h"
#include "game/game.h"
#include "kernel/engine.h"
#include "liner/liner_widgets.h"
#include "display/display.h"
#include "language/shown_language.h"

namespace zurik {

namespace {

// Moving the cursor can make the engine move it again. Each new position is sent back as a plain
// move, for at most the rounds ReportPointerJumps allows, and this stops once the engine has
// ended.
void DeliverPointerJumps(Engine& engine, HeadlessPlatform& platform) {
  ReportPointerJumps(
      [&]() -> std::optional<Point> {
        if (!platform.cursorMoved || engine.Ended()) return std::nullopt;
        platform.cursorMoved = false;
        return platform.cursor;
      },
      [&](Point to) { engine.MouseMove(0, to.x, to.y); });
}

bool WritePng(const Image& frame, const std::string& file) {
  const std::optional<std::string> png = EncodeGamePng(frame);
  if (!png) return false;
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  // The result is false when encoding, writing or flushing fails; trunc replaces any file already
  // there.
  return out.write(png->data(), static_cast<std::streamsize>(png->size())) && out.flush();
}

// The point is stored on the platform so later pad presses and jump checks start from it. The move
// comes before the button, so the engine sees the pointer at the spot. With release false the
// button stays down, as "press" and "rpress" need.
void Press(Engine& engine, HeadlessPlatform& platform, int button, int x, int y, bool release) {
  platform.cursor = {x, y};
  engine.MouseMove(0, x, y);
  engine.MouseDown(button, x, y);
  if (release) engine.MouseUp(button, x, y);
}

// Opens the liner screen's list with a click on its arrow and clicks entry `entry`; false
// when the screen is not up or the list has no such entry.
bool ChooseEntry(Engine& engine, HeadlessPlatform& platform, int entry) {
  const Surface& list = engine.controls.cmbLiner;
  // The parser refuses negative entries, so only the upper bound is checked here.
  if (!list.visible || entry >= static_cast<int>(engine.Part<LinerWidgets>().list.items.size()))
    return false;
  const Point at = WindowOrigin(list);
  // The arrow, 8 pixels in from the right edge, is clicked only when the list is not already
  // dropped.
  if (!engine.Part<LinerWidgets>().list.dropped)
    Press(engine, platform, kLeftButton, at.x + list.width - 8, at.y + drop_down::kFaceHeight / 2,
          true);
  // Rows start one pixel below the face and each row is clicked in its middle: with rows 16 high,
  // entry 2 is clicked at kFaceHeight + 1 + 32 + 8 below the list's top.
  const int rowHeight = drop_down::RowHeight(list);
  Press(engine, platform, kLeftButton, at.x + list.width / 2,
        at.y + drop_down::kFaceHeight + 1 + entry * rowHeight + rowHeight / 2, true);
  return true;
}

void SetUpDesktop(HeadlessPlatform& platform, const InputAction& a) {
  if (a.verb == "desktop")
    platform.desktop = {a.x, a.y};
  else if (a.verb == "full-screen")
    platform.fullScreenFails = a.text == "REFUSE";
  else if (a.verb == "log-window")
    platform.logWindow = true;
  else if (a.verb == "desktop-language")
    platform.desktopLanguages.push_back(a.text);
}

// The player's hand in a dialog: types the name or clicks the font, then presses the button.
bool PerformDialog(Engine& engine, HeadlessPlatform& platform, const InputAction& a) {
  const auto fail = [&](const std::string& why) {
    StdErr() << "input line " << a.line << ": " << why << '\n';
    return false;
  };
  // The dialog named by the action must be the one that is up; otherwise the run stops with status
  // 2.
  if (!platform.dialog || a.dialog != DialogName(platform.dialog->id))
    return fail("no " + a.dialog + " dialog is up");
  const bool ok = a.button == "OK";
  // The log entry is written before the font lookup, so a font missing from the list still leaves
  // its entry.
  platform.log.Write(platform.now, "dialog",
                     {{"op", ok ? "ok" : "cancel"}, {"id", a.dialog}, {"text", a.text}});
  if (a.dialog == "font") {
    const std::vector<std::string>& items = platform.dialog->items;
    const auto it = std::find(items.begin(), items.end(), a.text);
    if (it == items.end()) return fail("no font " + a.text + " in the list");
    // The font must match an item exactly, and its position in the list is the index selected
    // before OK or Cancel.
    engine.DialogSelect(static_cast<int>(it - items.begin()));
  }
  if (ok)
    engine.DialogOk(a.text);
  else
    engine.DialogCancel();
  return true;
}

bool Perform(Engine& engine, HeadlessPlatform& platform, const InputAction& a) {
  const auto mouse = [&](int button, bool release) {
    Press(engine, platform, button, a.x, a.y, release);
  };
  // "wait" is the only action here that moves the virtual clock forward; every other action
  // happens at the current time.
  if (a.verb == "wait")
    AdvanceClock(engine, platform, static_cast<uint64_t>(a.x));
  else if (a.verb == "click")
    mouse(1, true);
  else if (a.verb == "rclick")
    mouse(2, true);
  else if (a.verb == "press")
    mouse(1, false);
  else if (a.verb == "rpress")
    mouse(2, false);
  else if (a.verb == "move") {
    platform.cursor = {a.x, a.y};
    engine.MouseMove(0, a.x, a.y);
  } else if (a.verb == "key") {
    // The key goes down with the Alt flag and then comes straight up.
    engine.KeyDown(KeyCodeOf(a.text), a.alt);
    engine.KeyUp(KeyCodeOf(a.text));
  } else if (a.verb == "hold")
    engine.KeyDown(KeyCodeOf(a.text));
  else if (a.verb == "release")
    engine.KeyUp(KeyCodeOf(a.text));
  else if (a.verb == "pad" || a.verb == "pad-hold" || a.verb == "pad-release") {
    // The parser refused unknown pad names, so the lookup finds a button here. "pad" sends down
    // and up, "pad-hold" only down, "pad-release" only up.
    const PadButton button = *PadButtonByName(a.text);
    if (a.verb != "pad-release") DeliverPadButton(engine, button, true, platform.cursor);
    if (a.verb != "pad-hold") DeliverPadButton(engine, button, false, platform.cursor);
  } else if (a.verb == "menu") {
    // The window delivers no command for an item that is disabled or hidden, or that sits in a
    // menu that is; neither does the runner.
    if (MenuItemChoosable(platform.menus, a.text).value_or(true)) engine.MenuCommand(a.text);
  } else if (a.verb == "answer")
    platform.answers.push_back(a.text == "OK" ? MsgAnswer::Ok : MsgAnswer::Cancel);
  else if (a.verb == "shot" || a.verb == "dialog-shot") {
    // "dialog-shot" needs a dialog that is up and has a non-empty picture; "shot" always composes
    // the game's current frame.
    if (a.verb == "dialog-shot" && (!platform.dialog || platform.dialogPicture.Empty())) {
      StdErr() << "input line " << a.line << ": no dialog with a picture is up\n";
      return false;
    }
    const Image& picture = a.verb == "shot" ? engine.ComposeFrame() : platform.dialogPicture;
    if (!WritePng(picture, a.text)) {
      StdErr() << "input line " << a.line << ": cannot write " << a.text << '\n';
      return false;
    }
  } else if (a.verb == "close")
    engine.CloseBox();
  else if (a.verb == "stop-at")
    platform.stopAtFile = a.text;
  else if (a.verb == "choose") {
    // An entry the list does not show ends the run with status 2.
    if (!ChooseEntry(engine, platform, a.count)) {
      StdErr() << "input line " << a.line << ": the liner list shows no entry " << a.count << '\n';
      return false;
    }
  } else if (a.verb == "wheel") {
    platform.cursor = {a.x, a.y};
    engine.MouseMove(0, a.x, a.y);
    // The cursor is moved to the wheel's point first, so the notches reach what lies under it.
    engine.MouseWheel(a.count, a.x, a.y);
  } else if (IsDesktopSetup(a))
    SetUpDesktop(platform, a);
  else if (a.verb == "dialog" && !PerformDialog(engine, platform, a))
    return false;
  // This runs after every successful action, desktop setups included.
  DeliverPointerJumps(engine, platform);
  return true;
}

}  // namespace

int RunHeadless(const RunnerOptions& options) {
  std::vector<InputAction> actions;
  // Without a script the list stays empty: the game starts, gets its first tick and closes.
  if (!options.inputPath.empty()) {
    std::ifstream in(options.inputPath);
    if (!in) {
      StdErr() << "cannot read input script " << options.inputPath << '\n';
      return 2;
    }
    try {
      actions = ParseInputScript(in);
    } catch (const std::exception& err) {
      StdErr() << options.inputPath << ": " << err.what() << '\n';
      return 2;
    }
  }

  // logFile is declared before platform so it is destroyed after it, because the platform's log
  // holds only its pointer.
  std::unique_ptr<std::ofstream> logFile;
  HeadlessPlatform platform;
  if (options.logPath == "-") {
    platform.log.SetStream(&StdOut());
  } else if (!options.logPath.empty()) {
    logFile = std::make_unique<std::ofstream>(options.logPath, std::ios::binary | std::ios::trunc);
    if (!*logFile) {
      StdErr() << "cannot write log " << options.logPath << '\n';
      return 2;
    }
    platform.log.SetStream(logFile.get());
  }
  platform.programFolder = options.programFolder;
  platform.gameFolder = options.gameFolder;
  platform.configFolder = options.configFolder;
  // The runner keeps the player's records where it keeps the settings, never in the player's own
  // folders.
  platform.playerDataFolder = options.configFolder;
  platform.picturesFolder = options.picturesFolder;
  platform.libraryMode = options.libraryLinked ? HeadlessPlatform::LibraryMode::Linked
                                               : HeadlessPlatform::LibraryMode::Load;
  if (options.disc) platform.silentSound.cd.SetInserter(options.disc);
  // Without a given seed each run takes one from the wall clock, so such runs can differ.
  platform.seed =
      options.seed
          ? *options.seed
          : static_cast<uint32_t>(std::chrono::system_clock::now().time_since_epoch().count());

  int status = 0;
  {
    // This scope destroys the engine before the final "end" log entry is written.
    Game engine(platform);
    bool timedOut = false;
    if (options.timeLimitSeconds > 0) {
      platform.deadline =
          std::chrono::steady_clock::now() + std::chrono::seconds(options.timeLimitSeconds);
      // The flag makes the report happen once. CloseNow ends the engine, and that stops both the
      // clock loop and the action loop.
      platform.onOverTime = [&] {
        if (timedOut) return;
        timedOut = true;
        const CurrentLine& at = engine.current;
        StdErr() << "time limit of " << options.timeLimitSeconds << " s reached";
        if (at.number > 0) StdErr() << " at " << at.file << ":" << at.number << ": " << at.text;
        StdErr() << ", after " << platform.linesRun
                 << " scenario lines; the run ends (a loop without a wait for the player?)\n";
        platform.log.Write(platform.now, "time-limit",
                           {{"seconds", int64_t{options.timeLimitSeconds}}});
        engine.CloseNow();
      };
    }
    ApplyEngineOptions(engine, options);
    // The desktop set up at the top of the script is the one the game starts on.
    size_t first = 0;
    // Only the unbroken run of setup actions at the top is applied before start-up; later ones are
    // performed in their place during the run.
    for (; first < actions.size() && IsDesktopSetup(actions[first]); ++first)
      SetUpDesktop(platform, actions[first]);
    // The runner's desktop reads no language unless the script gives it one.
    engine.Part<ShownLanguage>().desktop = platform.desktopLanguages;
    engine.Start(options.scenario);
    // The first line is read one timer tick after start-up.
    if (!engine.Ended()) AdvanceClock(engine, platform, options.timerMs);
    for (size_t i = first; i < actions.size(); ++i) {
      const InputAction& a = actions[i];
      // An engine that ended by itself, e.g. when the scenario finished, leaves the remaining
      // actions unplayed with status 0.
      if (engine.Ended()) break;
      if (!Perform(engine, platform, a)) {
        status = 2;
        break;
      }
      // A stop at the named file is a normal end, so the status stays 0.
      if (platform.stopReached) {
        platform.log.Write(platform.now, "stop", {{"file", platform.stopAtFile}});
        break;
      }
      if (platform.OverTime()) break;
    }
    // A time limit passed during the last action or clock advance is reported here if the loop
    // ended without the engine closing.
    if (!engine.Ended() && platform.OverTime()) platform.onOverTime();
    if (timedOut) status = kRunnerTimeLimitStatus;
    if (!engine.Ended()) engine.CloseNow();
    // Status 3 is set only when nothing earlier failed, so 2 and 4 are kept.
    if (options.checkFrames && (engine.frameMismatches > 0 || platform.staleFrames > 0)) {
      StdErr() << engine.frameMismatches << " frames differed from whole compositions, "
               << platform.staleFrames << " were handed on with changes left out\n";
      if (status == 0) status = 3;
    }
  }
  // This is written on every path that reaches the end, including failed actions and time limits.
  platform.log.Write(platform.now, "end");
  return status;
}

}  // namespace zurik
