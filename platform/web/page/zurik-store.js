"use strict";
// The player's files in the browser's storage (IndexedDB), under /persist/ in the page's file
// system: the settings, the bookmarks, the player's records and the game folders the player
// opened. They keep the form Emscripten's IDBFS gave them (the database "/persist", one entry per
// file or folder, keyed by its path), so what earlier pages stored is found. Each folder is a
// range of keys of its own: at start only the folders the game played needs are read, and a game
// folder is written, replaced and removed as a whole without reading any other. Every writing is
// one transaction that either ends stored or fails with its reason.
const ZurikStore = (() => {
  const databaseName = "/persist";
  const databaseVersion = 21;
  const storeName = "FILE_DATA";
  const fileMode = 0o100644;
  const folderMode = 0o40755;
  const gamesFolder = "/persist/games/";

  // What the storage holds of the files read or stored: path → how the page's file system had it
  // then (see `signature`); what differs is written at the next store.
  const known = new Map();
  // Folders removed from the storage while the page holds them: never written back.
  const dropped = [];

  // The folder names a stored game may have; null for one that could lead elsewhere.
  const gameName = (name) => (/^[^/\\]+$/.test(name) && name !== "." && name !== ".." ? name : null);
  const gameFolder = (name) => gamesFolder + name + "/";

  // The keys of everything under `folder` (ending in '/'): those starting with it, which all lie
  // below the same text with '0', the character after '/'.
  const under = (folder) => IDBKeyRange.bound(folder, folder.slice(0, -1) + "0", false, true);
  const parentOf = (path) => path.slice(0, path.lastIndexOf("/"));
  const describe = (error) => (error && error.name ? `${error.name}: ${error.message}` : String(error));

  let opening = null;
  function database() {
    if (!opening) {
      opening = new Promise((resolve, reject) => {
        const request = indexedDB.open(databaseName, databaseVersion);
        request.onupgradeneeded = () => {
          const db = request.result;
          const files = db.objectStoreNames.contains(storeName)
            ? request.transaction.objectStore(storeName) : db.createObjectStore(storeName);
          if (!files.indexNames.contains("timestamp")) files.createIndex("timestamp", "timestamp", { unique: false });
        };
        request.onsuccess = () => resolve(request.result);
        request.onerror = () => reject(request.error);
      });
      opening.catch(() => { opening = null; });
    }
    return opening;
  }

  // Runs `work(store)` in one transaction: resolves with what it gave once everything is
  // committed; rejects with the reason when any request fails or the transaction is aborted
  // (a full storage aborts it at its end), and then nothing of it is kept.
  async function transaction(mode, work) {
    const db = await database();
    return new Promise((resolve, reject) => {
      const tx = db.transaction([storeName], mode);
      let result;
      tx.oncomplete = () => resolve(result);
      tx.onabort = () => reject(tx.error || new DOMException("the storage's transaction was aborted", "AbortError"));
      try {
        result = work(tx.objectStore(storeName));
      } catch (error) {
        reject(error);
        try { tx.abort(); } catch { /* already ended */ }
      }
    });
  }

  // How the file system has a path now: a file replaced, rewritten or resized looks different.
  function signature(FS, path) {
    const node = FS.lookupPath(path).node;
    return FS.isDir(node.mode) ? "folder" : `${node.id}:${node.timestamp}:${FS.stat(path).size}`;
  }

  // Puts what the storage holds under each of `folders` (each ending in '/') into the page's
  // file system; gives how many entries each had.
  async function load(FS, folders) {
    const counts = [];
    for (const folder of folders) {
      let count = 0;
      await transaction("readonly", (store) => {
        store.openCursor(under(folder)).onsuccess = (event) => {
          const cursor = event.target.result;
          if (!cursor) return;
          place(FS, cursor.primaryKey, cursor.value);
          ++count;
          cursor.continue();
        };
      });
      counts.push(count);
    }
    return counts;
  }

  function place(FS, path, entry) {
    if (FS.isDir(entry.mode)) {
      FS.mkdirTree(path);
    } else {
      FS.mkdirTree(parentOf(path));
      FS.writeFile(path, entry.contents, { canOwn: true });
    }
    FS.chmod(path, entry.mode);
    FS.utime(path, entry.timestamp, entry.timestamp);
    // A game's files are never stored from the page's file system.
    if (path.startsWith(gamesFolder)) return;
    known.set(path, signature(FS, path));
    // The folders above it were stored with it.
    for (let p = parentOf(path); p.length > "/persist".length; p = parentOf(p))
      if (!known.has(p)) known.set(p, "folder");
  }

  // Writes what changed under `root` in the page's file system since it was read or stored, and
  // removes what was deleted, in one transaction; game folders are left out (they are written
  // only when the player opens one). Rejects with the reason when the storage does not take it;
  // what failed is tried again at the next store.
  async function store(FS, root = "/persist") {
    const skipped = (path) => path === gamesFolder.slice(0, -1) || path.startsWith(gamesFolder) ||
      dropped.some((folder) => path === folder.slice(0, -1) || path.startsWith(folder));
    const now = new Map();
    const walk = (folder) => {
      for (const name of FS.readdir(folder)) {
        const path = folder + "/" + name;
        if (name === "." || name === ".." || skipped(path)) continue;
        now.set(path, signature(FS, path));
        if (FS.isDir(FS.stat(path).mode)) walk(path);
      }
    };
    if (FS.analyzePath(root).exists) walk(root);
    const changed = [...now].filter(([path, seen]) => known.get(path) !== seen).map(([path]) => path);
    const gone = [...known.keys()].filter((path) => path.startsWith(root + "/") && !now.has(path) && !skipped(path));
    if (!changed.length && !gone.length) return;
    await transaction("readwrite", (files) => {
      for (const path of changed) {
        const stat = FS.stat(path);
        const entry = { timestamp: stat.mtime, mode: stat.mode };
        if (!FS.isDir(stat.mode)) entry.contents = FS.readFile(path);
        files.put(entry, path);
      }
      for (const path of gone) files.delete(path);
    });
    for (const path of changed) known.set(path, now.get(path));
    for (const path of gone) known.delete(path);
  }

  // The keys stored under `folder` (no contents are read).
  const keysUnder = (folder) => transaction("readonly", (store) => {
    const keys = [];
    store.getAllKeys(under(folder)).onsuccess = (event) => keys.push(...event.target.result);
    return keys;
  });

  // The names of the stored games, reading a key or two of each.
  const games = () => transaction("readonly", (store) => {
    const names = [];
    store.openKeyCursor(under(gamesFolder)).onsuccess = (event) => {
      const cursor = event.target.result;
      if (!cursor) return;
      const name = cursor.primaryKey.slice(gamesFolder.length).split("/")[0];
      if (names[names.length - 1] !== name) names.push(name);
      // On past the rest of this game's files.
      if (cursor.primaryKey.length > gamesFolder.length + name.length) cursor.continue(gamesFolder + name + "0");
      else cursor.continue();
    };
    return names;
  });

  // Stores the game folder `name` as `files` ({ path, size, read() }, paths inside the folder),
  // replacing what was stored under that name: a few files at a time (read, written, let go),
  // then what the older version had and this one has not is removed. `progress(done, all)` is
  // told along the way. When a write fails, a folder new to the storage is taken out again; an
  // older version keeps the files not yet replaced.
  async function writeGame(name, files, progress = () => {}) {
    const root = gameFolder(name);
    const before = new Set(await keysUnder(root));
    const written = new Set();
    const folders = new Set();
    const batchBytes = 8 << 20;
    const batchFiles = 64;
    const when = new Date();
    try {
      for (let at = 0; at < files.length;) {
        const batch = [];
        let bytes = 0;
        while (at < files.length && batch.length < batchFiles && (!batch.length || bytes + files[at].size <= batchBytes)) {
          bytes += files[at].size;
          batch.push(files[at++]);
        }
        const read = [];
        for (const file of batch) read.push({ path: root + file.path, contents: await file.read() });
        await transaction("readwrite", (store) => {
          for (const file of read) {
            for (let p = parentOf(file.path); p.length >= gamesFolder.length - 1; p = parentOf(p)) {
              if (folders.has(p)) continue;
              folders.add(p);
              store.put({ timestamp: when, mode: folderMode }, p);
            }
            store.put({ timestamp: when, mode: fileMode, contents: file.contents }, file.path);
          }
        });
        for (const file of read) written.add(file.path);
        progress(at, files.length);
      }
      const stale = [...before].filter((key) => !written.has(key) && !folders.has(key));
      if (stale.length) await transaction("readwrite", (store) => stale.forEach((key) => store.delete(key)));
    } catch (error) {
      if (!before.size) await erase([root]).catch(() => {});
      throw error;
    }
  }

  const erase = (folders) => transaction("readwrite", (store) => {
    for (const folder of folders) {
      store.delete(under(folder));
      store.delete(folder.slice(0, -1));
    }
  });

  // Removes everything stored under each of `folders` (each ending in '/'), in one transaction.
  // What the page holds of them is not stored again.
  async function remove(folders) {
    await erase(folders);
    for (const folder of folders) {
      dropped.push(folder);
      for (const path of known.keys())
        if (path === folder.slice(0, -1) || path.startsWith(folder)) known.delete(path);
    }
  }

  return { gameName, gameFolder, describe, load, store, keysUnder, games, writeGame, remove };
})();
