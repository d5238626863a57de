"use strict";
// The game folders kept in the browser's storage, listed below the canvas (zurik-page.js
// attaches it): each plays on a click, and its button removes it after the player confirms, and
// its bookmarks and records too after a second confirmation naming them.
const ZurikStoredGames = (() => {
  let page = null;
  const say = (text) => page.say(text);

  async function show() {
    const box = document.getElementById("stored-games");
    const list = box.querySelector("ul");
    let names;
    try {
      names = await ZurikStore.games();
    } catch (error) {
      say(`保存したゲームの一覧を読めませんでした（${ZurikStore.describe(error)}）。`);
      return;
    }
    list.textContent = "";
    box.hidden = !names.length;
    for (const name of names) {
      const item = document.createElement("li");
      item.dataset.name = name;
      const playing = page.gameFolder() === ZurikStore.gameFolder(name);
      item.appendChild(Object.assign(document.createElement("a"), {
        href: "?game=" + encodeURIComponent(name), textContent: name + (playing ? "（プレイ中）" : "") }));
      const button = Object.assign(document.createElement("button"), { type: "button", textContent: "削除" });
      button.addEventListener("click", () => remove(name));
      item.appendChild(button);
      list.appendChild(item);
    }
  }

  async function remove(name) {
    const title = "保存したゲームの削除";
    if (!await page.confirm(`ゲーム「${name}」のファイルをこのブラウザから削除しますか？`, title)) return;
    const game = ZurikStore.gameFolder(name);
    // A game another page of this site stored meanwhile: its bookmarks and records stay.
    const [saves, records] = page.playerFolders(game) || [];
    const folders = [game];
    try {
      const marks = !saves ? [] : (await ZurikStore.keysUnder(saves)).map((key) => key.slice(saves.length))
        .filter((file) => ZurikFiles.bookmarkName.test(file));
      const kept = records && (await ZurikStore.keysUnder(records)).length > 0;
      const named = [marks.length ? `しおり（${marks.join("、")}）` : "", kept ? "既読の記録" : ""].filter(Boolean);
      if (named.length && await page.confirm(`「${name}」の${named.join("と")}も削除しますか？\n` +
          "「キャンセル」なら残し、同じ名前のフォルダをまた開くと使えます。", title))
        folders.push(saves, records);
      await ZurikStore.remove(folders);
    } catch (error) {
      console.error(`the stored game ${name} could not be removed: ${ZurikStore.describe(error)}`);
      say(`「${name}」を削除できませんでした（${ZurikStore.describe(error)}）。`);
      return;
    }
    if (page.gameFolder() === game) {
      location.search = "";
      return;
    }
    say(`「${name}」を削除しました。`);
    await show();
  }

  // `context`: what the page lends: gameFolder(), playerFolders(), confirm(), say().
  function attach(context) {
    page = context;
    show();
  }

  return { attach, show };
})();
