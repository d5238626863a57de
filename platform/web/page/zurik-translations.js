"use strict";
// Translations in the page: a game folder's files may lie in subfolders (translations/LANG/*.po
// beside the demo's data), and the reader's languages are the browser's.
const ZurikTranslations = (() => {
  // The address of a file of a folder at `url`, each folder of its path encoded on its own.
  const fileUrl = (url, name) => url + name.split("/").map(encodeURIComponent).join("/");

  // Makes the folders a file `path` of the game's file system lies in.
  function makeFolderFor(FS, path) {
    const slash = path.lastIndexOf("/");
    if (slash > 0) FS.mkdirTree(path.slice(0, slash));
  }

  // The languages the reader reads, best first ("pt-BR,pt,en"), which the first start follows
  // when the game has a translation for one of them.
  const readerLanguages = () =>
    (navigator.languages && navigator.languages.length ? navigator.languages : [navigator.language || ""])
      .filter(Boolean).join(",");

  return { fileUrl, makeFolderFor, readerLanguages };
})();
