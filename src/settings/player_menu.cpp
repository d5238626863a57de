/*
 * Builds the player's own menu from three tables (scale modes, magnifying filters, window scales 1
 * to 4), sets their check marks from e.scaling, and runs their commands. Items are matched by name
 * in all three places, so one table entry's name ties together its menu item, its check mark and
 * its command. A command changes a copy of the scaling and hands the whole copy to ApplyScaling.
 */
#include "settings/player_menu.h"

#include <string>

#include "comforts/comfort_menu.h"
#include "settings/display.h"
#include "settings/player_options.h"
#include "shell/engine.h"
#include "shell/menu.h"

namespace zurik {

namespace {

// Window scales offered run from 1 to this, each an item named mnuWindowScale1, mnuWindowScale2
// and so on.
constexpr int kMenuWindowScales = 4;

struct ModeItem {
  const char* name;
  const char* caption;
  ScaleMode mode;
};
constexpr ModeItem kModeItems[] = {
    {"mnuScaleFit", "全画面: 縦横比を保つ(&A)", ScaleMode::Fit},
    {"mnuScaleWhole", "全画面: 整数倍だけ(&I)", ScaleMode::WholeMultiples},
    {"mnuScaleStretch", "全画面: 引き伸ばす(&S)", ScaleMode::Stretch},
};

struct FilterItem {
  const char* name;
  const char* caption;
  bool smooth;
};
constexpr FilterItem kFilterItems[] = {
    {"mnuFilterSharp", "拡大: くっきり(&P)", false},
    {"mnuFilterSmooth", "拡大: なめらか(&M)", true},
};

std::string WindowScaleName(int scale) {
  return "mnuWindowScale" + std::to_string(scale);
}

MenuItem Item(std::string name, std::string caption) {
  MenuItem m;
  m.name = std::move(name);
  m.caption = std::move(caption);
  return m;
}

}  // namespace

MenuItem MakePlayerMenu() {
  MenuItem menu = Item("mnuPlayer", "オプション(&O)");
  for (const ModeItem& m : kModeItems) menu.items.push_back(Item(m.name, m.caption));
  menu.items.push_back(Item("mnuPlayerSep1", "-"));
  for (const FilterItem& f : kFilterItems) menu.items.push_back(Item(f.name, f.caption));
  menu.items.push_back(Item("mnuPlayerSep2", "-"));
  // Scale 2, for example, becomes the item mnuWindowScale2 with the caption "ウィンドウ: 2倍(&2)".
  for (int scale = 1; scale <= kMenuWindowScales; ++scale)
    menu.items.push_back(Item(WindowScaleName(scale), "ウィンドウ: " + std::to_string(scale) +
                                                          "倍(&" + std::to_string(scale) + ")"));
  menu.items.push_back(Item("mnuPlayerSep3", "-"));
  menu.items.push_back(Item("mnuFullScreenToggle", "全画面表示の切り替え(&F)\tAlt+Enter"));
  // The reader's history.
  menu.items.push_back(Item("mnuPlayerSepHistory", "-"));
  menu.items.push_back(Item("mnuHistory", "履歴を見る(&L)\tPage Up"));
  // The reader's comforts.
  AddComfortMenuItems(menu);
  return menu;
}

void ShowPlayerMenuChecks(Engine& e) {
  // A name not found in the menu bar is passed over.
  const auto check = [&](const std::string& name, bool checked) {
    if (MenuItem* item = FindMenuItem(e.menus, name)) item->checked = checked;
  };
  for (const ModeItem& m : kModeItems) check(m.name, e.scaling.mode == m.mode);
  for (const FilterItem& f : kFilterItems) check(f.name, e.scaling.smooth == f.smooth);
  for (int scale = 1; scale <= kMenuWindowScales; ++scale)
    check(WindowScaleName(scale), e.scaling.windowScale == scale);
  // The menu bar goes to the platform again so that the changed checks show.
  e.platform.SetMenuBar(e.menus);
}

bool RoutePlayerMenu(Engine& e, const std::string& name) {
  // A copy: each choice edits one field, and ApplyScaling gets the whole set, so the other
  // settings carry over unchanged.
  Scaling s = e.scaling;
  const auto choose = [&](auto change) {
    change(s);
    ApplyScaling(e, s);
    return true;
  };
  for (const ModeItem& m : kModeItems)
    if (name == m.name) return choose([&](Scaling& c) { c.mode = m.mode; });
  for (const FilterItem& f : kFilterItems)
    if (name == f.name) return choose([&](Scaling& c) { c.smooth = f.smooth; });
  for (int scale = 1; scale <= kMenuWindowScales; ++scale)
    if (name == WindowScaleName(scale)) return choose([&](Scaling& c) { c.windowScale = scale; });
  if (name == "mnuFullScreenToggle") {
    ToggleFullScreen(e);
    return true;
  }
  // Names found in none of the tables go on to the comfort menu, and its answer becomes this
  // function's.
  return RouteComfortMenu(e, name);
}

}  // namespace zurik
