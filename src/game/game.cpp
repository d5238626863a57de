#include "game/game.h"

#include "comforts/comforts.h"
#include "comforts/history.h"
#include "comforts/history_screen.h"
#include "comforts/screenshot.h"
#include "dialogs/about_dialog.h"
#include "dialogs/dialogs.h"
#include "dialogs/font_dialog.h"
#include "dialogs/name_dialog.h"
#include "display/display.h"
#include "game/command_table.h"
#include "game/input_routes.h"
#include "game/menu_bar.h"
#include "game/pointer.h"
#include "game/shutdown.h"
#include "game/startup.h"
#include "game/timer_table.h"
#include "kernel/compositor.h"
#include "language/shown_language.h"
#include "translation/screens.h"
#include "liner/liner_widgets.h"
#include "script/scenario_file.h"
#include "sound/mci.h"
#include "sound/volumes.h"

namespace zurik {

namespace {

// The reader's comforts follow the story: the history keeps what the text window draws, and
// the read lines, skip, auto-read and read-aloud learn when a line is shown and left.
class ComfortsFollowStory : public StoryObserver {
 public:
  explicit ComfortsFollowStory(TextHistory& history) : history_(history) {}
  void LeavingLine(Engine& e) override { zurik::LeavingLine(e); }
  void TextLineShown(Engine& e, const std::u32string& text) override {
    zurik::TextLineShown(e, text);
  }
  void TextDrawn(std::string_view text, int y) override { history_.Drew(text, y); }
  void PageCleared() override { history_.PageCleared(); }

 private:
  TextHistory& history_;
};

// Once the story goes on from a text line, a change of language no longer shows it again.
class LanguageFollowsStory : public StoryObserver {
 public:
  void LeavingLine(Engine& e) override { e.Part<ShownLanguage>().lineStart.reset(); }
};

}  // namespace

Game::Game(Platform& platform) : Engine(platform) {
  parts_.Add<CommandTable>(GameCommands());
  parts_.Add<ScenarioFile>();
  parts_.Add<NameDialog>();
  parts_.Add<FontDialog>();
  parts_.Add<VersionDialog>();
  parts_.Add<DisplayState>();
  parts_.Add<Mci>();
  parts_.Add<SoundVolumes>();
  parts_.Add<LinerWidgets>();
  parts_.Add<Comforts>();
  parts_.Add<ShownLanguage>();
  TextHistory& history = parts_.Add<TextHistory>();
  parts_.Add<HistoryScreen>();
  AddTimers(timers);
  menus = MakeMenuBar();
  // The history screen lies over every other control.
  AttachHistoryScreen(*this);
  follower_ = std::make_unique<ComfortsFollowStory>(history);
  observers.push_back(follower_.get());
  languageFollower_ = std::make_unique<LanguageFollowsStory>();
  observers.push_back(languageFollower_.get());
}

Game::~Game() = default;

bool Game::QueryUnload() {
  return Form_QueryUnload(*this);
}

void Game::Unload() {
  Form_Unload(*this);
}

std::string Game::ShownMessage(const std::string& text) const {
  return ScreenText(*this, screens::kMessage, text);
}

void Game::OnStart(const std::string& scenarioArgument) {
  Form_Load(*this, scenarioArgument);
}

// The input chain: the history screen, while up, takes every press, key and wheel; else the
// reader's comforts see each input first (keys the game never used are theirs), then the
// full-screen keys, the screenshot key, and the game's own handlers.

void Game::OnMouseDown(int button, int x, int y) {
  MarkDirty();
  pressed_ = nullptr;
  pressedButton_ = 0;
  // The history screen, while up, takes every press (a right press closes it).
  if (HistoryMouseDown(*this, button)) return;
  pressed_ = HitTest(controls, {x, y});
  pressedButton_ = button;
  ComfortsSeeMouseDown(*this);
  // A press a control keeps for itself (an open list closing) is followed by no click.
  if (RouteMouseDown(*this, pressed_, button, x, y)) pressedButton_ = 0;
}

void Game::OnMouseUp(int button, int x, int y) {
  MarkDirty();
  if (Part<HistoryScreen>().Open()) return;
  Surface* target = HitTest(controls, {x, y});
  const bool click = target == pressed_ && button == pressedButton_;
  Surface* pressed = pressed_;
  pressed_ = nullptr;
  if (RouteMouseUp(*this, target, button, x, y)) return;
  // A click completes a left press on the same control.
  if (click && button == kLeftButton) RouteClick(*this, pressed);
}

void Game::OnMouseMove(int button, int x, int y) {
  MarkDirty();
  // Over the history screen the pointer only brings the menu bar at the top edge.
  if (Part<HistoryScreen>().Open())
    PicText_MouseMove(*this, button, x, y);
  else
    RouteMouseMove(*this, HitTest(controls, {x, y}), button, x, y);
}

void Game::OnMouseWheel(int steps, int x, int y) {
  if (!HistoryWheel(*this, steps)) RouteMouseWheel(*this, HitTest(controls, {x, y}), steps);
}

void Game::OnKeyDown(int keyCode, bool alt) {
  MarkDirty();
  if (!Part<HistoryScreen>().Open() && ComfortsTakeKey(*this, keyCode, alt)) return;
  // The shortcut comes before the game's key handler: Alt+Enter is not the game's Enter.
  if (IsFullScreenShortcut(keyCode, alt))
    ToggleFullScreen(*this);
  else if (IsScreenshotKey(keyCode))
    SaveScreenshot(*this);
  else if (!HistoryKeyDown(*this, keyCode))
    Form_KeyDown(*this, keyCode);
}

void Game::OnKeyUp(int keyCode) {
  ComfortsKeyUp(*this, keyCode);
}

void Game::OnMenuCommand(const std::string& name) {
  MarkDirty();
  // A menu command is for the game: the history screen goes first.
  if (name != "mnuHistory") CloseHistory(*this);
  RouteMenu(*this, name);
}

void Game::OnDialogOk(const std::string& text) {
  RouteDialogOk(*this, text);
}

void Game::OnDialogCancel() {
  RouteDialogCancel(*this);
}

void Game::OnDialogSelect(int index) {
  RouteDialogSelect(*this, index);
}

}  // namespace zurik
