#include "platform/desktop/menu_bar_builder.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

namespace zurik {

namespace {

bool IsSeparator(const MenuItem& item) {
  return item.caption == "-";
}

// Two lists have the same shape when they hold the same names in the same nesting; captions and
// states may differ.
bool SameShape(const std::vector<MenuItem>& a, const std::vector<MenuItem>& b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (a[i].name != b[i].name || IsSeparator(a[i]) != IsSeparator(b[i]) ||
        a[i].items.empty() != b[i].items.empty() || !SameShape(a[i].items, b[i].items))
      return false;
  return true;
}

}  // namespace

MenuBarBuilder::MenuBarBuilder(QMenuBar* bar, Command onCommand)
    : bar_(bar), onCommand_(std::move(onCommand)) {}

void MenuBarBuilder::Apply(const std::vector<MenuItem>& menus) {
  if (actions_.empty() || !SameShape(menus, current_)) Rebuild(menus);
  current_ = menus;
  Update(current_, true);
}

bool MenuBarBuilder::AnyVisible() const {
  for (const MenuItem& m : current_)
    if (m.visible) return true;
  return false;
}

QAction* MenuBarBuilder::Find(const std::string& name) const {
  const auto it = actions_.find(name);
  return it == actions_.end() ? nullptr : it->second;
}

void MenuBarBuilder::Rebuild(const std::vector<MenuItem>& menus) {
  // The old entries may be running the command that asked for this, so they go later.
  for (QAction* a : topLevel_) {
    bar_->removeAction(a);
    a->deleteLater();
  }
  for (QMenu* m : menus_) {
    bar_->removeAction(m->menuAction());
    m->deleteLater();
  }
  topLevel_.clear();
  menus_.clear();
  actions_.clear();
  AddItems(bar_, menus);
}

void MenuBarBuilder::AddItems(QWidget* owner, const std::vector<MenuItem>& items) {
  for (const MenuItem& item : items) {
    QAction* action = nullptr;
    if (!item.items.empty()) {
      auto* menu = new QMenu(owner);
      menu->setToolTipsVisible(true);  // a disabled entry says why
      menus_.push_back(menu);
      action = menu->menuAction();
      AddItems(menu, item.items);
    } else if (IsSeparator(item)) {
      action = new QAction(owner);
      action->setSeparator(true);
    } else {
      action = new QAction(owner);
      const std::string name = item.name;
      QObject::connect(action, &QAction::triggered, action, [this, name] { Trigger(name); });
    }
    owner->addAction(action);
    if (owner == bar_ && item.items.empty()) topLevel_.push_back(action);
    actions_[item.name] = action;
  }
}

void MenuBarBuilder::Update(const std::vector<MenuItem>& items, bool topLevel) {
  for (const MenuItem& item : items) {
    QAction* action = Find(item.name);
    if (!action) continue;
    if (!action->isSeparator()) action->setText(QString::fromStdString(item.caption));
    // Only a checked entry is checkable, so unchecked ones show no empty check box.
    const bool checkable = !topLevel && item.items.empty() && item.checked;
    action->setCheckable(checkable);
    action->setChecked(checkable);
    action->setEnabled(item.enabled);
    action->setVisible(item.visible);
    if (!item.toolTip.empty()) action->setToolTip(QString::fromStdString(item.toolTip));
    Update(item.items, false);
  }
}

void MenuBarBuilder::Trigger(const std::string& name) {
  onCommand_(name);
  // Qt flips a checkable entry on its own when clicked; the engine's list decides.
  Update(current_, true);
}

}  // namespace zurik
