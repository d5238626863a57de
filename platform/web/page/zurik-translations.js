"use strict";
// Translations in the page: the demo's (game/translations/, listed by their paths below it in
// its files.json) are copied into the game's file system beside the demo, and the reader's
// languages are the browser's. A game folder the player opens keeps its translations/ subfolder
// as it is stored.
const ZurikTranslations = (() => {
  // The address of a file at `url`, each folder of its path encoded on its own.
  const fileUrl = (url, name) => url + name.split("/").map(encodeURIComponent).join("/");

  // Copies the translations listed at `url` into the folder `into` of the game's file system;
  // nothing when there are none.
  async function loadBuiltIn(m, url, into) {
    const list = await fetch(url + "files.json");
    if (!list.ok) return;
    const names = await list.json();
    await Promise.all(names.map(async (name) => {
      const response = await fetch(fileUrl(url, name));
      if (!response.ok) throw new Error("cannot load " + url + name);
      const path = into + name;
      m.FS.mkdirTree(path.slice(0, path.lastIndexOf("/")));
      m.FS.writeFile(path, new Uint8Array(await response.arrayBuffer()));
    }));
  }

  // The languages the reader reads, best first ("pt-BR,pt,en"), which the first start follows
  // when the game has a translation for one of them.
  const readerLanguages = () =>
    (navigator.languages && navigator.languages.length ? navigator.languages : [navigator.language || ""])
      .filter(Boolean).join(",");

  return { loadBuiltIn, readerLanguages };
})();
