#include "comforts/comfort_menu.h"

#include "comforts/auto_read.h"
#include "comforts/comforts.h"
#include "comforts/read_aloud.h"
#include "comforts/skip.h"
#include "shell/engine.h"
#include "shell/menu.h"

namespace zurik {

namespace {

MenuItem Item(const char* name, const char* caption) {
  MenuItem m;
  m.name = name;
  m.caption = caption;
  return m;
}

}  // namespace

void AddComfortMenuItems(MenuItem& menu) {
  menu.items.push_back(Item("mnuComfortSep", "-"));
  menu.items.push_back(Item("mnuSkip", "既読スキップ(&K)\tCtrl"));
  menu.items.push_back(Item("mnuSkipUnread", "未読もスキップする(&U)"));
  menu.items.push_back(Item("mnuAutoRead", "オートモード(&R)\tA"));
  menu.items.push_back(Item("mnuReadAloud", "読み上げ(&V)"));
}

void ShowComfortMenu(Engine& e) {
  const Comforts& c = e.comforts;
  const auto set = [&](const char* name, bool checked) {
    if (MenuItem* item = FindMenuItem(e.menus, name)) item->checked = checked;
  };
  set("mnuSkip", c.skipToggle);
  set("mnuSkipUnread", c.skipUnread);
  set("mnuAutoRead", c.autoRead);
  set("mnuReadAloud", c.readAloud);
  if (MenuItem* item = FindMenuItem(e.menus, "mnuReadAloud")) {
    item->enabled = ReadAloudAvailable(e);
    item->toolTip = c.speechMissing;
  }
  e.platform.SetMenuBar(e.menus);
}

bool RouteComfortMenu(Engine& e, const std::string& name) {
  Comforts& c = e.comforts;
  if (name == "mnuSkip") {
    SetSkipToggle(e, !c.skipToggle);
  } else if (name == "mnuSkipUnread") {
    c.skipUnread = !c.skipUnread;
    ShowComfortMenu(e);
  } else if (name == "mnuAutoRead") {
    SetAutoRead(e, !c.autoRead);
  } else if (name == "mnuReadAloud") {
    if (ReadAloudAvailable(e)) SetReadAloud(e, !c.readAloud);
  } else {
    return false;
  }
  return true;
}

}  // namespace zurik
