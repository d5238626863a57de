/*
 * Builds the main window's menu bar as a tree of MenuItem values kept in the engine. It finds
 * items by name and changes their states. After every change the whole bar goes back to the
 * platform.
 */
#include "shell/menu.h"

#include "settings/player_menu.h"
#include "shell/engine.h"

namespace zurik {

namespace {

MenuItem Item(const char* name, const char* caption, std::vector<MenuItem> items = {}) {
  MenuItem m;
  m.name = name;
  m.caption = caption;
  m.items = std::move(items);
  return m;
}

MenuItem Separator(const char* name) {
  // Separators are plain items whose caption is a single dash.
  return Item(name, "-");
}

}  // namespace

std::vector<MenuItem> MakeMenuBar() {
  // Built before the list so that it can start hidden.
  MenuItem midi = Item("mnuMidi", "MIDI演奏(&M)");
  midi.visible = false;
  return {
      Item("mnuDisplay", "画面サイズ(&D)",
           {Item("mnuFullScreen", "Full Screen(&F)"), Item("mnuWindow", "Window(&W)")}),
      Item("mnuSave", "セーブ(&S)"),
      Item("mnuSys", "環境設定(&C)",
           {Item("mnuTxtSpeed", "文字高速表示(&T)"), Item("mnuChr", "人物高速表示(&C)"),
            Separator("mnuSep1"), midi, Item("mnuCDDA", "BGM演奏(&B)"),
            Item("mnuWave", "WAVE演奏(&W)"), Separator("mnuSep2"),
            Item("mnuOption", "名前の変更(&N)..."), Item("mnuFont", "フォントの変更(&F)...")}),
      Item("mnuNewGame", "最初から(&N)"),
      Item("mnuHelp", "ヘルプ(&H)",
           {Item("mnukaihatu", "開発室より愛をこめて(&K)"),
            Item("mnuWeb", "ＱＩＲ ホームページ(&T)"), Separator("mnuSep3"),
            Item("mnuAbout", "バージョン情報(&V)...")}),
      Item("mnuEnd", "終了(&Q)"),
      // Ours, after the game's own.
      MakePlayerMenu(),
  };
}

// Depth first: an item is checked before its children, and its children before its later siblings,
// so the first match in that order wins; nullptr when no item has the name.
MenuItem* FindMenuItem(std::vector<MenuItem>& menus, const std::string& name) {
  for (MenuItem& m : menus) {
    if (m.name == name) return &m;
    if (MenuItem* found = FindMenuItem(m.items, name)) return found;
  }
  return nullptr;
}

namespace {

template <typename F>
void Change(Engine& e, const std::string& name, F&& f) {
  // An unknown name changes nothing and does not send the bar again.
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

}  // namespace zurik
