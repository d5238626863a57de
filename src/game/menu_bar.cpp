/*
 * Builds the main window's menu bar and sends each chosen command to the code that handles it.
 * MakeMenuBar lists the game's menus left to right and appends our options menu last. RouteMenu
 * matches a name in a fixed order: the game's handler table, the display-mode items, each
 * subsystem's router in turn, then history. A name nothing claims is only reported as a
 * diagnostic, so the names built here must match the names routed there.
 */
#include "game/menu_bar.h"

#include <utility>

#include "bookmarks/bookmarks.h"
#include "comforts/comfort_menu.h"
#include "comforts/history_screen.h"
#include "dialogs/about_dialog.h"
#include "dialogs/font_dialog.h"
#include "dialogs/name_dialog.h"
#include "display/display.h"
#include "display/player_menu.h"
#include "game/language_menu.h"
#include "game/startup.h"
#include "help/help.h"
#include "kernel/engine.h"
#include "effects/pictures.h"
#include "kernel/menu.h"
#include "sound/sound.h"
#include "sound/volumes.h"
#include "text/text_window.h"

namespace zurik {

std::vector<MenuItem> MakeMenuBar() {
  MenuItem midi = MenuEntry("mnuMidi", "MIDI演奏(&M)");
  // The MIDI item is built but starts hidden.
  midi.visible = false;
  // Ours, after the game's own: display, the reader's history, the reader's comforts, the
  // volumes and the language.
  MenuItem player = MenuEntry("mnuPlayer", "オプション(&O)");
  // Items are appended in the order they show in the options menu, with a separator before the
  // history item.
  AddDisplayMenuItems(player);
  player.items.push_back(MenuSeparator("mnuPlayerSepHistory"));
  player.items.push_back(MenuEntry("mnuHistory", "履歴を見る(&L)\tPage Up"));
  AddComfortMenuItems(player);
  AddVolumeMenuItems(player);
  AddLanguageMenuItems(player);
  // The order of this list is the menu bar's left-to-right order; the options menu is moved in as
  // the last entry.
  return {
      MenuEntry(
          "mnuDisplay", "画面サイズ(&D)",
          {MenuEntry("mnuFullScreen", "Full Screen(&F)"), MenuEntry("mnuWindow", "Window(&W)")}),
      MenuEntry("mnuSave", "セーブ(&S)"),
      MenuEntry("mnuSys", "環境設定(&C)",
                {MenuEntry("mnuTxtSpeed", "文字高速表示(&T)"),
                 MenuEntry("mnuChr", "人物高速表示(&C)"), MenuSeparator("mnuSep1"), midi,
                 MenuEntry("mnuCDDA", "BGM演奏(&B)"), MenuEntry("mnuWave", "WAVE演奏(&W)"),
                 MenuSeparator("mnuSep2"), MenuEntry("mnuOption", "名前の変更(&N)..."),
                 MenuEntry("mnuFont", "フォントの変更(&F)...")}),
      MenuEntry("mnuNewGame", "最初から(&N)"),
      MenuEntry("mnuHelp", "ヘルプ(&H)",
                {MenuEntry("mnukaihatu", "開発室より愛をこめて(&K)"),
                 MenuEntry("mnuWeb", "ＱＩＲ ホームページ(&T)"), MenuSeparator("mnuSep3"),
                 MenuEntry("mnuAbout", "バージョン情報(&V)...")}),
      MenuEntry("mnuEnd", "終了(&Q)"),
      std::move(player),
  };
}

void RouteMenu(Engine& e, const std::string& name) {
  // Exact name to handler; the first match wins. Handlers return void, so `return handler(e)` both
  // calls and leaves.
  static const std::pair<const char*, void (*)(Engine&)> kMenuHandlers[] = {
      {"mnuEnd", mnuEnd_Click},
      {"mnuNewGame", mnuNewGame_Click},
      {"mnuTxtSpeed", mnuTxtSpeed_Click},
      {"mnuChr", mnuChr_Click},
      {"mnuMidi", mnuMidi_Click},
      {"mnuCDDA", mnuCDDA_Click},
      {"mnuWave", mnuWave_Click},
      {"mnuSave", mnuSave_Click},
      // The dialogs and the help menu.
      {"mnuOption", mnuOption_Click},
      {"mnuFont", mnuFont_Click},
      {"mnuAbout", mnuAbout_Click},
      {"mnukaihatu", mnukaihatu_Click},
      {"mnuWeb", mnuWeb_Click},
  };
  for (const auto& [menu, handler] : kMenuHandlers)
    if (name == menu) return handler(e);
  // Display mode, and the player's own menu.
  if (name == "mnuFullScreen") return mnuFullScreen_Click(e);
  if (name == "mnuWindow") return mnuWindow_Click(e);
  // Each router returns true when the name was its own, and the first to claim a name ends the
  // search, so a name two routers claim reaches only the earlier one.
  if (RoutePlayerMenu(e, name)) return;
  if (RouteComfortMenu(e, name)) return;
  if (RouteVolumeMenu(e, name)) return;
  if (RouteLanguageMenu(e, name)) return;
  // The reader's history.
  if (name == "mnuHistory") return mnuHistory_Click(e);
  // A leftover name that exists in the built menus is an item with no handler yet; one not found
  // there is unknown. Either way only a diagnostic is written.
  if (FindMenuItem(e.menus, name))
    e.platform.Diagnostic("not built yet: menu " + name);
  else
    e.platform.Diagnostic("unknown menu command: " + name);
}

}  // namespace zurik
