/*
 * Exercises MenuBarBuilder against a real QMenuBar inside a shown QWidget. Apply turns a tree of
 * MenuItem records into bar entries and submenus, Find looks an entry up by its name, and
 * AnyVisible reports whether any top-level entry shows. Choosing an enabled, visible entry hands
 * its name to the callback given at construction, which the fixture records in `commands`. Each
 * test applies a tree, acts on entries by real clicks or QAction::trigger, and compares the
 * recorded names and the actions' Qt state. A second Apply with the same names updates the
 * existing actions, while a tree of other names replaces them.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QWidget>

#include "platform/desktop/menu_bar_builder.h"

namespace zurik {
namespace {

// Sets only name, caption and children; every other field keeps MenuItem's defaults, which the
// expectations below read as visible, enabled and unchecked.
MenuItem Item(std::string name, std::string caption, std::vector<MenuItem> items = {}) {
  MenuItem m;
  m.name = std::move(name);
  m.caption = std::move(caption);
  m.items = std::move(items);
  return m;
}

// A bar like the game's: menus with items, separators, and commands right in the bar.
std::vector<MenuItem> GameLikeMenus() {
  // Each of these three items turns exactly one default off or on, so a wrong state in the bar
  // points straight at one flag.
  MenuItem hidden = Item("mnuMidi", "MIDI演奏(&M)");
  hidden.visible = false;
  MenuItem checked = Item("mnuTxtSpeed", "文字高速表示(&T)");
  checked.checked = true;
  MenuItem disabled = Item("mnuWindow", "Window(&W)");
  disabled.enabled = false;
  // Order matters to the tests: entries 0 and 2 are menus, 1 and 3 are commands placed directly in
  // the bar, and under entry 2 the "-" caption is expected to become a separator while items[2] is
  // the hidden one.
  return {
      Item("mnuDisplay", "画面サイズ(&D)", {Item("mnuFullScreen", "Full Screen(&F)"), disabled}),
      Item("mnuSave", "セーブ(&S)"),
      Item("mnuSys", "環境設定(&C)",
           {checked, Item("mnuSep1", "-"), hidden, Item("mnuWave", "WAVE演奏(&W)")}),
      Item("mnuEnd", "終了(&Q)"),
  };
}

// Members are built in declaration order: the bar's parent window exists first and owns the bar,
// and `commands` exists before the builder's callback can write into it.
struct DesktopMenuBar : testing::Test {
  QWidget window;
  QMenuBar* bar = new QMenuBar(&window);
  std::vector<std::string> commands;
  MenuBarBuilder builder{bar, [this](const std::string& name) { commands.push_back(name); }};

  // A fixed bar geometry on a shown window gives actionGeometry real rectangles for ClickInBar to
  // aim at.
  void SetUp() override {
    window.resize(640, 100);
    bar->setGeometry(0, 0, 640, 30);
    window.show();
  }

  // A real left click in the bar on the entry's place.
  void ClickInBar(QAction* action) {
    // The centre of the entry's rectangle in bar coordinates; mapToGlobal adds the matching screen
    // position the event also carries.
    const QPointF at = bar->actionGeometry(action).center();
    // The press reports the left button as held; the release reports no button held, since it has
    // just gone up. sendEvent delivers each one synchronously.
    for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
      QMouseEvent event(type, at, bar->mapToGlobal(at), Qt::LeftButton,
                        type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton,
                        Qt::NoModifier);
      QApplication::sendEvent(bar, &event);
    }
  }
};

struct Shown {
  std::string text;
  bool separator, checked, enabled, visible;
};

std::vector<Shown> Entries(const QList<QAction*>& actions) {
  std::vector<Shown> out;
  for (const QAction* a : actions)
    out.push_back({a->text().toStdString(), a->isSeparator(), a->isChecked(), a->isEnabled(),
                   a->isVisible()});
  return out;
}

// ASSERT_EQ on the sizes returns from this helper before the loop could index past the shorter
// list.
void ExpectEntries(const QList<QAction*>& actions, const std::vector<Shown>& expected) {
  const auto shown = Entries(actions);
  ASSERT_EQ(shown.size(), expected.size());
  for (size_t i = 0; i < shown.size(); ++i) {
    EXPECT_EQ(shown[i].text, expected[i].text) << i;
    EXPECT_EQ(shown[i].separator, expected[i].separator) << expected[i].text;
    EXPECT_EQ(shown[i].checked, expected[i].checked) << expected[i].text;
    // Qt reports a hidden entry as disabled whatever it was told.
    if (expected[i].visible) {
      EXPECT_EQ(shown[i].enabled, expected[i].enabled) << expected[i].text;
    }
    EXPECT_EQ(shown[i].visible, expected[i].visible) << expected[i].text;
  }
}

// The separator is expected with empty text, and the hidden item with visible false.
TEST_F(DesktopMenuBar, ShowsTheEnginesMenusWithTheirStates) {
  builder.Apply(GameLikeMenus());
  ExpectEntries(bar->actions(), {{"画面サイズ(&D)", false, false, true, true},
                                 {"セーブ(&S)", false, false, true, true},
                                 {"環境設定(&C)", false, false, true, true},
                                 {"終了(&Q)", false, false, true, true}});
  // Asserted before the next lines dereference the submenu; the save entry has no children, so no
  // submenu is expected for it.
  ASSERT_NE(bar->actions()[0]->menu(), nullptr);
  EXPECT_EQ(bar->actions()[1]->menu(), nullptr);
  ExpectEntries(
      bar->actions()[0]->menu()->actions(),
      {{"Full Screen(&F)", false, false, true, true}, {"Window(&W)", false, false, false, true}});
  ExpectEntries(bar->actions()[2]->menu()->actions(),
                {{"文字高速表示(&T)", false, true, true, true},
                 {"", true, false, true, true},
                 {"MIDI演奏(&M)", false, false, true, false},
                 {"WAVE演奏(&W)", false, false, true, true}});
  EXPECT_TRUE(builder.AnyVisible());
}

// Save and End have no submenu, so a click in the bar itself must run them, in click order.
TEST_F(DesktopMenuBar, ClickingACommandInTheBarRunsIt) {
  builder.Apply(GameLikeMenus());
  ClickInBar(builder.Find("mnuSave"));
  ClickInBar(builder.Find("mnuEnd"));
  EXPECT_EQ(commands, (std::vector<std::string>{"mnuSave", "mnuEnd"}));
}

// menus[1] is mnuSave and menus[3] is mnuEnd; the test expects neither the disabled click nor
// triggering the disabled submenu item to reach the callback.
TEST_F(DesktopMenuBar, DisabledOrHiddenEntriesDoNotRun) {
  auto menus = GameLikeMenus();
  menus[1].enabled = false;
  menus[3].visible = false;
  builder.Apply(menus);
  ClickInBar(builder.Find("mnuSave"));
  builder.Find("mnuWindow")->trigger();
  EXPECT_TRUE(commands.empty());
  EXPECT_FALSE(bar->actions()[3]->isVisible());
}

TEST_F(DesktopMenuBar, TheEngineKeepsTheCheckMarkWhenAnItemIsChosen) {
  builder.Apply(GameLikeMenus());
  QAction* speed = builder.Find("mnuTxtSpeed");
  speed->trigger();  // the engine is not told to change anything
  EXPECT_EQ(commands, (std::vector<std::string>{"mnuTxtSpeed"}));
  // The check mark follows what Apply was given, not the user's choice.
  EXPECT_TRUE(speed->isChecked());

  // Same names and same shape, with flags and a caption changed, so Apply must update rather than
  // rebuild.
  auto menus = GameLikeMenus();
  menus[2].items[0].checked = false;
  menus[0].items[1].enabled = true;
  menus[0].items[0].enabled = false;
  menus[1].caption = "保存(&S)";
  menus[2].items[2].visible = true;
  builder.Apply(menus);
  // The same entries are updated in place, so an open menu stays valid.
  EXPECT_EQ(builder.Find("mnuTxtSpeed"), speed);
  EXPECT_FALSE(speed->isChecked());
  EXPECT_FALSE(builder.Find("mnuFullScreen")->isEnabled());
  EXPECT_TRUE(builder.Find("mnuWindow")->isEnabled());
  EXPECT_EQ(bar->actions()[1]->text().toStdString(), "保存(&S)");
  EXPECT_TRUE(builder.Find("mnuMidi")->isVisible());
  // Once shown, mnuMidi reads as enabled again, which is why ExpectEntries skips the enabled check
  // for hidden entries.
  EXPECT_TRUE(builder.Find("mnuMidi")->isEnabled());
}

// Different names form a different shape: the old entries are dropped, and Find no longer knows
// mnuSave.
TEST_F(DesktopMenuBar, ANewShapeRebuildsTheBar) {
  builder.Apply(GameLikeMenus());
  builder.Apply({Item("mnuHelp", "ヘルプ(&H)", {Item("mnuAbout", "バージョン情報(&V)...")}),
                 Item("mnuNewGame", "最初から(&N)")});
  // Queued events run before the bar is read.
  QApplication::processEvents();
  ExpectEntries(bar->actions(), {{"ヘルプ(&H)", false, false, true, true},
                                 {"最初から(&N)", false, false, true, true}});
  EXPECT_EQ(builder.Find("mnuSave"), nullptr);
  ClickInBar(builder.Find("mnuNewGame"));
  builder.Find("mnuAbout")->trigger();
  // Both new entries, one in the bar and one in a submenu, are wired to the same callback.
  EXPECT_EQ(commands, (std::vector<std::string>{"mnuNewGame", "mnuAbout"}));
}

// AnyVisible looks at the top-level entries: with all four hidden it is false, and showing menu 2
// alone makes it true.
TEST_F(DesktopMenuBar, ABarWithEveryMenuHiddenShowsNothing) {
  auto menus = GameLikeMenus();
  for (MenuItem& m : menus) m.visible = false;
  builder.Apply(menus);
  EXPECT_FALSE(builder.AnyVisible());
  menus[2].visible = true;
  builder.Apply(menus);
  EXPECT_TRUE(builder.AnyVisible());
}

}  // namespace
}  // namespace zurik
