/*
 * Collects the engine's built-in texts for the translation template, each tagged with its screen's
 * context and a line of 0. Menu captions come from the menu bar as it is built, and labels from a
 * newly made Controls. Dialog strings come from their original texts, and message boxes from
 * literal copies of their wording. The bookmark questions and failure messages are generated for
 * each slot. Add drops empty texts and "-", so separators and absent dialog parts give no entry.
 */
#include "extraction/engine_texts.h"

#include <string>
#include <string_view>

#include "bookmarks/shiori_screen.h"
#include "dialogs/dialog_texts.h"
#include "game/language_menu.h"
#include "game/menu_bar.h"
#include "kernel/surface.h"
#include "settings/settings.h"
#include "translation/screens.h"
#include "translation/translation.h"

namespace zurik {

namespace {

constexpr int kSlots = 3;

void Add(std::vector<GameText>& texts, std::string_view screen, const std::string& source) {
  if (source.empty() || source == "-") return;
  texts.push_back(
      {GameText::Kind::Engine, ScreenContext(screen), source, ScreenContext(screen), 0});
}

void AddMenu(std::vector<GameText>& texts, const std::vector<MenuItem>& items) {
  for (const MenuItem& item : items) {
    // The language menu's submenu is skipped too, since the loop moves on before recursing.
    if (item.name == kLanguageMenuName) continue;  // the same in every language
    Add(texts, screens::kMenu, item.caption);
    // Submenus follow their parent item, depth first.
    AddMenu(texts, item.items);
  }
}

std::string Slot(int i) {
  // Slots are numbered from 1 in the text, so index 0 gives しおり1.
  return "しおり" + std::to_string(i + 1);
}

// The message boxes the engine raises itself, as their call sites word them.
void AddMessages(std::vector<GameText>& texts) {
  const std::string_view m = screens::kMessage;
  // These must match the strings the message boxes are given exactly, because the translation is
  // looked up by context and source; the GCLS text is the same as the GCLS command's
  // kBadModeMessage.
  for (const char* text : {
           "終了します。よろしいですか？",
           "既に起動されています",
           "名前を入力して下さい。",
           "解像度を変更できませんでした。\nウィンドウ表示で起動します。",
           "シナリオ記述エラー\n\nEXIT:がありません",
           "シナリオ記述エラー\n\n無効なラベル名の指定があります",
           "シナリオ記述エラー\n\nフラグの値が不正です\n0 から 255 の間に設定して下さい\n"
           "ＯＫを押すとそのまま続行します",
           "GCLSコマンドの指定が違いマス。\n\nGCLS:0　そのまま消去\nGCLS:1　フェードアウト\n"
           "GCLS:2　フェードイン\nGCLS:3　白フェードアウト\nGCLS:4　２画面切り替え\n"
           "GCLS:5　カーテン風切り替え\nGCLS:6　移動切り替え",
           "SCROLLコマンドの指定が違いマス。",
           "しおりをすべて初期化します。よろしいですか？",
       })
    Add(texts, m, text);
  constexpr const char* kOldKept = "\n前のしおりはそのまま残っています。";
  for (int i = 0; i < kSlots; ++i) {
    Add(texts, m, Slot(i) + "に保存します。よろしいですか？");
    Add(texts, m, Slot(i) + "をロードします。よろしいですか？");
    Add(texts, m, Slot(i) + "に保存できませんでした。" + kOldKept);
  }
  // Slots that could not be emptied, named together in their order.
  for (int set = 1; set < (1 << kSlots); ++set) {
    std::string failed;
    for (int i = 0; i < kSlots; ++i)
      if (set & (1 << i)) failed += (failed.empty() ? "" : "、") + Slot(i);
    Add(texts, m, failed + "を初期化できませんでした。" + kOldKept);
  }
}

}  // namespace

std::vector<GameText> EngineTexts() {
  std::vector<GameText> texts;
  AddMenu(texts, MakeMenuBar());
  AddMessages(texts);
  // The labels as the controls are made.
  const Controls controls;
  Add(texts, screens::kBookmarks, "しおりを選択してください");
  Add(texts, screens::kBookmarks, controls.lblInit[0].caption);
  Add(texts, screens::kBookmarks, controls.lblPrev[0].caption);
  Add(texts, screens::kBookmarks, "データがありません");
  for (int i = 0; i < kSlots; ++i) Add(texts, screens::kBookmarks, Slot(i));
  Add(texts, screens::kBookmarks, kClearCountText);
  Add(texts, screens::kLiner, controls.lblPrev[0].caption);
  Add(texts, screens::kHiddenWindow, controls.lblExit[0].caption);
  // The dialogs as the window draws them.
  const auto addDialog = [&](std::string_view screen, DialogId id) {
    const DialogTexts d = OriginalDialogTexts(id);
    // Each of the six dialog strings is added unless it is empty or "-".
    for (const std::string* text : {&d.title, &d.prompt, &d.ok, &d.cancel, &d.frame, &d.sample})
      Add(texts, screen, *text);
  };
  addDialog(screens::kNameDialog, DialogId::Name);
  // The hero's name until the player gives another: "$" in the story shows it.
  Add(texts, screens::kNameDialog, kDefaultPlayerName);
  addDialog(screens::kFontDialog, DialogId::Font);
  addDialog(screens::kVersionDialog, DialogId::Version);
  return texts;
}

}  // namespace zurik
