/*
 * Builds the display entries of the options menu from two tables and a counted run of window
 * scales, then keeps their check marks and commands in step with the scaling held in DisplayState.
 * AddDisplayMenuItems, ShowPlayerMenuChecks and RoutePlayerMenu walk the same kModeItems,
 * kFilterItems and WindowScaleName names, so an entry added to a table is built, checked and
 * routed alike. A chosen command goes through ApplyScaling, which stores the choice and calls back
 * into ShowPlayerMenuChecks, so the marks always follow the stored value.
 */
#include "display/player_menu.h"

#include <string>

#include "display/display.h"
#include "display/player_options.h"
#include "kernel/engine.h"
#include "kernel/menu.h"

namespace zurik {

namespace {

// Only scales 1 to 4 get menu entries; a stored or command-line scale above 4 (up to 8 is
// accepted) leaves none of them checked.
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

// Example: 3 gives "mnuWindowScale3", the name both the check marks and the router look for.
std::string WindowScaleName(int scale) {
  return "mnuWindowScale" + std::to_string(scale);
}

}  // namespace

void AddDisplayMenuItems(MenuItem& menu) {
  for (const ModeItem& m : kModeItems) menu.items.push_back(MenuEntry(m.name, m.caption));
  menu.items.push_back(MenuSeparator("mnuPlayerSep1"));
  for (const FilterItem& f : kFilterItems) menu.items.push_back(MenuEntry(f.name, f.caption));
  menu.items.push_back(MenuSeparator("mnuPlayerSep2"));
  for (int scale = 1; scale <= kMenuWindowScales; ++scale)
    menu.items.push_back(
        MenuEntry(WindowScaleName(scale),
                  "ウィンドウ: " + std::to_string(scale) + "倍(&" + std::to_string(scale) + ")"));
  menu.items.push_back(MenuSeparator("mnuPlayerSep3"));
  menu.items.push_back(MenuEntry("mnuFullScreenToggle", "全画面表示の切り替え(&F)\tAlt+Enter"));
}

void ShowPlayerMenuChecks(Engine& e) {
  // A name not found in the menus is skipped without error.
  const auto check = [&](const std::string& name, bool checked) {
    if (MenuItem* item = FindMenuItem(e.menus, name)) item->checked = checked;
  };
  for (const ModeItem& m : kModeItems) check(m.name, e.Part<DisplayState>().scaling.mode == m.mode);
  for (const FilterItem& f : kFilterItems)
    check(f.name, e.Part<DisplayState>().scaling.smooth == f.smooth);
  for (int scale = 1; scale <= kMenuWindowScales; ++scale)
    check(WindowScaleName(scale), e.Part<DisplayState>().scaling.windowScale == scale);
  // The whole menu tree is handed to the platform again so the changed marks appear.
  e.platform.SetMenuBar(e.menus);
}

bool RoutePlayerMenu(Engine& e, const std::string& name) {
  // A copy is changed and then applied whole, so the other two choices keep their current values.
  Scaling s = e.Part<DisplayState>().scaling;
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
  // The shortcut entry routes to the same toggle as Alt+Enter and F11.
  if (name == "mnuFullScreenToggle") {
    ToggleFullScreen(e);
    return true;
  }
  return false;
}

}  // namespace zurik
