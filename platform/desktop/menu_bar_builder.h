#pragma once
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "port/platform.h"

class QAction;
class QMenu;
class QMenuBar;
class QWidget;

namespace zurik {

// Keeps a QMenuBar in step with the engine's menu list. A list of the same shape only updates
// captions, check marks, enabled and visible states, so a menu that is open or whose command is
// running is never destroyed under it; a new shape rebuilds the bar. A caption "-" is a
// separator; a top-level entry without items is a command of its own in the bar.
class MenuBarBuilder {
 public:
  using Command = std::function<void(const std::string& name)>;
  MenuBarBuilder(QMenuBar* bar, Command onCommand);

  void Apply(const std::vector<MenuItem>& menus);
  // Whether any top-level entry is visible; a bar without one shows nothing.
  bool AnyVisible() const;
  // The action of a named entry (a submenu's own action for a menu), for tests and lookups.
  QAction* Find(const std::string& name) const;

 private:
  void Rebuild(const std::vector<MenuItem>& menus);
  void AddItems(QWidget* owner, const std::vector<MenuItem>& items);
  void Update(const std::vector<MenuItem>& items, bool topLevel);
  void Trigger(const std::string& name);

  QMenuBar* bar_;
  Command onCommand_;
  std::vector<MenuItem> current_;
  std::map<std::string, QAction*> actions_;
  std::vector<QAction*> topLevel_;
  std::vector<QMenu*> menus_;
};

}  // namespace zurik
