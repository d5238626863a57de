/*
 * Adds, refreshes and routes the comforts' menu entries. ShowComfortMenu copies the Comforts flags
 * into check marks and hands the whole menu bar to the platform. RouteComfortMenu flips one flag
 * by entry name, either through its setter or directly and then followed by ShowComfortMenu, so
 * the marks follow each change made here.
 */
#include "comforts/comfort_menu.h"

#include "comforts/auto_read.h"
#include "comforts/comforts.h"
#include "comforts/read_aloud.h"
#include "comforts/skip.h"
#include "kernel/engine.h"
#include "kernel/menu.h"

namespace zurik {

// These names must match the ones ShowComfortMenu and RouteComfortMenu look up.
void AddComfortMenuItems(MenuItem& menu) {
  menu.items.push_back(MenuSeparator("mnuComfortSep"));
  menu.items.push_back(MenuEntry("mnuSkip", "既読スキップ(&K)\tCtrl"));
  menu.items.push_back(MenuEntry("mnuSkipUnread", "未読もスキップする(&U)"));
  menu.items.push_back(MenuEntry("mnuAutoRead", "オートモード(&R)\tA"));
  menu.items.push_back(MenuEntry("mnuReadAloud", "読み上げ(&V)"));
  menu.items.push_back(MenuEntry("mnuGamepad", "ゲームパッドを使う(&G)"));
}

void ShowComfortMenu(Engine& e) {
  const Comforts& c = e.Part<Comforts>();
  const auto set = [&](const char* name, bool checked) {
    // An entry not found in the menus is skipped.
    if (MenuItem* item = FindMenuItem(e.menus, name)) item->checked = checked;
  };
  set("mnuSkip", c.skipToggle);
  set("mnuSkipUnread", c.skipUnread);
  set("mnuAutoRead", c.autoRead);
  set("mnuReadAloud", c.readAloud);
  set("mnuGamepad", c.gamepad);
  // Until the desktop knows whether it can speak (its speech service may be starting), the item
  // stays enabled: choosing it waits for the answer.
  if (MenuItem* item = FindMenuItem(e.menus, "mnuReadAloud");
      item && (c.speechAvailable || e.platform.SpeechKnown())) {
    item->enabled = ReadAloudAvailable(e);
    item->toolTip = c.speechMissing;
  }
  e.platform.SetMenuBar(e.menus);
}

bool RouteComfortMenu(Engine& e, const std::string& name) {
  Comforts& c = e.Part<Comforts>();
  if (name == "mnuSkip") {
    SetSkipToggle(e, !c.skipToggle);
  } else if (name == "mnuSkipUnread") {
    c.skipUnread = !c.skipUnread;
    // Flipped directly, so the menu is shown again here to update its mark.
    ShowComfortMenu(e);
  } else if (name == "mnuAutoRead") {
    SetAutoRead(e, !c.autoRead);
  } else if (name == "mnuReadAloud") {
    // When speech cannot be used, the flag is left as it is and the menu is refreshed, so the
    // entry shows its enabled state and tooltip.
    if (ReadAloudAvailable(e))
      SetReadAloud(e, !c.readAloud);
    else
      ShowComfortMenu(e);  // disabled now, saying why
  } else if (name == "mnuGamepad") {
    c.gamepad = !c.gamepad;
    ShowComfortMenu(e);
  } else {
    // False lets the caller route the name elsewhere.
    return false;
  }
  return true;
}

}  // namespace zurik
