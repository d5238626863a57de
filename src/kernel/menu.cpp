/*
 * Builds the menu tree and changes it in place: entries are found by name with a depth-first
 * search, and each change that finds its entry resends the whole bar to the platform. A name found
 * nowhere changes nothing and sends nothing.
 */
#include "kernel/menu.h"

#include <utility>

#include "kernel/engine.h"

namespace zurik {

MenuItem MenuEntry(std::string name, std::string caption, std::vector<MenuItem> items) {
  MenuItem m;
  m.name = std::move(name);
  m.caption = std::move(caption);
  m.items = std::move(items);
  return m;
}

MenuItem MenuSeparator(std::string name) {
  // A separator is an entry whose caption is "-", with no sub-entries.
  return MenuEntry(std::move(name), "-");
}

MenuItem* FindMenuItem(std::vector<MenuItem>& menus, const std::string& name) {
  for (MenuItem& m : menus) {
    // The first match in depth-first order wins, so a duplicate name deeper or later is never
    // reached.
    if (m.name == name) return &m;
    if (MenuItem* found = FindMenuItem(m.items, name)) return found;
  }
  return nullptr;
}

namespace {

template <typename F>
void Change(Engine& e, const std::string& name, F&& f) {
  if (MenuItem* m = FindMenuItem(e.menus, name)) {
    f(*m);
    e.platform.SetMenuBar(e.menus);
  }
}

}  // namespace

void SetMenuEnabled(Engine& e, const std::string& name, bool enabled) {
  Change(e, name, [&](MenuItem& m) { m.enabled = enabled; });
}
void SetMenuChecked(Engine& e, const std::string& name, bool checked) {
  Change(e, name, [&](MenuItem& m) { m.checked = checked; });
}
void SetMenuVisible(Engine& e, const std::string& name, bool visible) {
  Change(e, name, [&](MenuItem& m) { m.visible = visible; });
}

void ShowMenuBar(Engine& e, bool visible) {
  // The game's six menus, and ours, which comes and goes with them.
  bool changed = false;
  // Only the top-level entries are toggled; sub-entries keep their own visibility.
  for (MenuItem& item : e.menus) {
    if (item.visible != visible) {
      item.visible = visible;
      changed = true;
    }
  }
  // Every pointer move over the picture comes here; only a change goes to the platform.
  if (!changed) return;
  e.platform.SetMenuBar(e.menus);
  e.platform.ShowMenuBar(visible);
}

}  // namespace zurik
