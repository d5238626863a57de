"use strict";
// The player's files going into and out of the page (zurik-page.js attaches them): a game
// folder opened or dropped on the page, and the game's bookmarks exported as downloads and
// imported from files. Nothing leaves the machine.
const ZurikFiles = (() => {
  let page = null;
  const bookmarkName = /^zurik[0-2]\.sav$/i;
  const bookmarkSize = 12;
  // The largest game folder taken, and the largest zip of bookmarks (three bookmarks take a few
  // hundred bytes); neither is read when larger.
  const folderLimit = 1024 ** 3;
  const zipLimit = 256 * 1024;
  const say = (text) => page.say(text);
  const inMegabytes = (bytes) => (bytes / (1024 * 1024)).toFixed(1) + " MB";

  // A refusal the page has already told the player of.
  function refuse(text) {
    say(text);
    return Object.assign(new Error(text), { told: true });
  }

  // The files under a dropped folder (a FileSystemDirectoryEntry) as { path, file }, paths inside
  // the folder; names that could lead elsewhere are left out. Nothing is read yet.
  async function filesOfEntry(folder, prefix = "") {
    const files = [];
    const reader = folder.createReader();
    for (;;) {
      const batch = await new Promise((resolve, reject) => reader.readEntries(resolve, reject));
      if (!batch.length) break;
      for (const entry of batch) {
        if (!entry.name || entry.name === "." || entry.name === ".." || entry.name.includes("/"))
          continue;
        const path = prefix + entry.name;
        if (entry.isDirectory) {
          files.push(...await filesOfEntry(entry, path + "/"));
        } else if (entry.isFile) {
          files.push({ path, file: await new Promise((resolve, reject) => entry.file(resolve, reject)) });
        }
      }
    }
    return files;
  }

  // A game folder of the player's own goes into the browser's storage (ZurikStore.writeGame,
  // replacing what was stored under its name but the player's bookmarks and records) and the
  // page starts again playing it (?game=NAME). `files` are { path, file } (a File, read one at a
  // time as it is stored) or { path, bytes }, paths inside the folder; a path that would lead
  // out of it is not taken. Rejects, having said why on the page, when the folder is refused or
  // its storing fails; the page stays as it is then.
  async function openFolder(name, files) {
    if (!ZurikStore.gameName(name)) throw refuse(`「${name}」はフォルダの名前として使えません。`);
    const taken = [];
    for (const f of files) {
      const parts = f.path.split("/").filter((p) => p && p !== ".");
      if (!parts.length || parts.includes("..")) continue;
      taken.push(f.file
        ? { path: parts.join("/"), size: f.file.size, read: async () => new Uint8Array(await f.file.arrayBuffer()) }
        : { path: parts.join("/"), size: f.bytes.length, read: async () => f.bytes });
    }
    if (!taken.length) throw refuse(`フォルダ「${name}」にはファイルがありません。`);
    const total = taken.reduce((n, f) => n + f.size, 0);
    if (total > folderLimit)
      throw refuse(`フォルダ「${name}」は大きすぎます（${inMegabytes(total)}、上限は ${inMegabytes(folderLimit)}）。開きませんでした。`);
    if (navigator.storage && navigator.storage.estimate) {
      const { usage = 0, quota = Infinity } = await navigator.storage.estimate().catch(() => ({}));
      if (total > quota - usage)
        throw refuse(`ブラウザの保存領域が足りません（フォルダは ${inMegabytes(total)}、空きは ${inMegabytes(quota - usage)}）。開きませんでした。`);
    }
    const stored = (await ZurikStore.games().catch(() => [])).includes(name);
    try {
      say(`フォルダ「${name}」を保存しています…`);
      await ZurikStore.writeGame(name, taken, (done, all) => say(`フォルダ「${name}」を保存しています… ${done}/${all}`));
    } catch (error) {
      console.error(`the game folder ${name} could not be stored: ${ZurikStore.describe(error)}`);
      throw refuse(`フォルダ「${name}」をブラウザに保存できませんでした（${ZurikStore.describe(error)}）。` +
        (stored ? "以前に保存したものは一部だけ置き換わっています。もう一度開いてください。" : ""));
    }
    location.search = "?game=" + encodeURIComponent(name);
  }

  const unlessTold = (error) => {
    if (!error.told) say("フォルダを開けませんでした: " + ZurikStore.describe(error));
  };

  // A folder chosen through "ゲームフォルダを開く…" or dropped anywhere on the page.
  function takeFolders() {
    document.getElementById("open-folder").addEventListener("change", (e) => {
      const chosen = Array.from(e.target.files);
      e.target.value = "";
      if (!chosen.length) return;
      const name = chosen[0].webkitRelativePath.split("/")[0];
      openFolder(name, chosen.map((file) => ({ path: file.webkitRelativePath.split("/").slice(1).join("/"), file })))
        .catch(unlessTold);
    });
    const carriesFiles = (e) => e.dataTransfer && Array.from(e.dataTransfer.types || []).includes("Files");
    document.addEventListener("dragover", (e) => {
      if (!carriesFiles(e)) return;
      e.preventDefault();
      e.dataTransfer.dropEffect = "copy";
    });
    document.addEventListener("drop", async (e) => {
      if (!e.dataTransfer) return;
      e.preventDefault();
      // The entries can be had only while the drop is handled, before any wait.
      const entries = Array.from(e.dataTransfer.items || [])
        .map((item) => (item.webkitGetAsEntry ? item.webkitGetAsEntry() : null))
        .filter(Boolean);
      if (entries.length !== 1 || !entries[0].isDirectory) {
        say("ゲームのフォルダをひとつドロップしてください。");
        return;
      }
      let files;
      try {
        files = await filesOfEntry(entries[0]);
      } catch (error) {
        say("フォルダを開けませんでした: " + ZurikStore.describe(error));
        return;
      }
      openFolder(entries[0].name, files).catch(unlessTold);
    });
  }

  // A zip archive of stored (uncompressed) files: the bookmarks are a few bytes each.
  const crcTable = Array.from({ length: 256 }, (_, n) => {
    let c = n;
    for (let k = 0; k < 8; ++k) c = c & 1 ? 0xedb88320 ^ (c >>> 1) : c >>> 1;
    return c >>> 0;
  });
  function crc32(bytes) {
    let c = 0xffffffff;
    for (const b of bytes) c = crcTable[(c ^ b) & 0xff] ^ (c >>> 8);
    return (c ^ 0xffffffff) >>> 0;
  }
  function zip(files, when = new Date()) {
    const time = (when.getHours() << 11) | (when.getMinutes() << 5) | (when.getSeconds() >> 1);
    const date = ((when.getFullYear() - 1980) << 9) | ((when.getMonth() + 1) << 5) | when.getDate();
    const parts = [];
    const directory = [];
    let offset = 0;
    for (const file of files) {
      const name = new TextEncoder().encode(file.name);
      const fields = (signature, central) => {
        const head = new DataView(new ArrayBuffer(central ? 46 : 30));
        let at = 0;
        const u16 = (v) => { head.setUint16(at, v, true); at += 2; };
        const u32 = (v) => { head.setUint32(at, v, true); at += 4; };
        u32(signature);
        if (central) u16(20);
        u16(20); u16(0x0800); u16(0); u16(time); u16(date);  // UTF-8 names, stored
        u32(crc32(file.bytes)); u32(file.bytes.length); u32(file.bytes.length);
        u16(name.length); u16(0);
        if (central) { u16(0); u16(0); u16(0); u32(0); u32(offset); }
        return new Uint8Array(head.buffer);
      };
      const local = fields(0x04034b50, false);
      directory.push(fields(0x02014b50, true), name);
      parts.push(local, name, file.bytes);
      offset += local.length + name.length + file.bytes.length;
    }
    const size = directory.reduce((n, p) => n + p.length, 0);
    const end = new DataView(new ArrayBuffer(22));
    end.setUint32(0, 0x06054b50, true);
    end.setUint16(8, files.length, true);
    end.setUint16(10, files.length, true);
    end.setUint32(12, size, true);
    end.setUint32(16, offset, true);
    return new Blob([...parts, ...directory, new Uint8Array(end.buffer)]);
  }
  // The stored files of a zip archive as { name, bytes }, without its folders' own entries;
  // null when it holds one compressed, sized after its data or cut short, which this reader does
  // not take.
  function unzip(bytes) {
    const view = new DataView(bytes.buffer, bytes.byteOffset, bytes.byteLength);
    const files = [];
    let at = 0;
    while (at + 30 <= bytes.length && view.getUint32(at, true) === 0x04034b50) {
      const flags = view.getUint16(at + 6, true);
      const method = view.getUint16(at + 8, true);
      const size = view.getUint32(at + 18, true);
      const nameLength = view.getUint16(at + 26, true);
      const extraLength = view.getUint16(at + 28, true);
      if (method !== 0 || flags & 8) return null;
      const start = at + 30 + nameLength + extraLength;
      if (start + size > bytes.length) return null;
      const name = new TextDecoder().decode(bytes.subarray(at + 30, at + 30 + nameLength));
      if (!name.endsWith("/")) files.push({ name: name.split("/").pop(), bytes: bytes.slice(start, start + size) });
      at = start + size;
    }
    return files;
  }

  // The game's bookmark files in its save folder: { name, path }.
  function bookmarks() {
    const FS = page.module().FS;
    const folder = page.saveFolder();
    if (!folder || !FS.analyzePath(folder).exists) return [];
    return FS.readdir(folder).filter((name) => bookmarkName.test(name))
      .map((name) => ({ name, path: folder + name }));
  }

  function exportBookmarks() {
    const FS = page.module().FS;
    const files = bookmarks().map((b) => ({ name: b.name, bytes: FS.readFile(b.path) }));
    if (!files.length) {
      say("しおりはまだありません。");
      return;
    }
    say("");
    if (files.length === 1) ZurikComforts.download(files[0].name, files[0].bytes, "application/octet-stream");
    else ZurikComforts.download(page.gameName() + "_しおり.zip", zip(files), "application/zip");
  }

  // Bookmark files chosen by the player (zips of them too) go into the game's save folder, all
  // or none, and the game starts again to see them. Names and sizes are checked before anything
  // is read; when the storage does not take them, nothing changes and the page says why.
  async function importBookmarks(chosen) {
    const refused = [];
    for (const file of chosen) {
      if (/\.zip$/i.test(file.name)) {
        if (file.size > zipLimit) refused.push(file.name + " (zipが大きすぎます。上限は256 KBです)");
      } else if (!bookmarkName.test(file.name)) {
        refused.push(file.name + " (しおりのファイル名ではありません)");
      } else if (file.size !== bookmarkSize) {
        refused.push(file.name + " (大きさが12バイトではありません)");
      }
    }
    const files = [];
    for (const file of refused.length ? [] : chosen) {
      const bytes = new Uint8Array(await file.arrayBuffer());
      const inside = /\.zip$/i.test(file.name) ? unzip(bytes) : [{ name: file.name, bytes }];
      if (!inside) {
        refused.push(file.name + " (読めないzipです)");
        continue;
      }
      for (const f of inside) {
        if (!bookmarkName.test(f.name)) refused.push(f.name + " (しおりのファイル名ではありません)");
        else if (f.bytes.length !== bookmarkSize) refused.push(f.name + " (大きさが12バイトではありません)");
        else files.push(f);
      }
    }
    if (refused.length || !files.length) {
      say("しおりを読み込みませんでした: " + (refused.join("、") || "ファイルがありません"));
      return;
    }
    const FS = page.module().FS;
    const folder = page.saveFolder();
    FS.mkdirTree(folder);
    // What they replace, to put back when they cannot be stored.
    const replaced = bookmarks().filter((old) => files.some((f) => f.name.toLowerCase() === old.name.toLowerCase()))
      .map((old) => ({ path: old.path, bytes: FS.readFile(old.path) }));
    const written = files.map((f) => folder + f.name.toLowerCase());
    // One file per slot, whatever the case of the name it had.
    for (const old of replaced) FS.unlink(old.path);
    files.forEach((f, i) => FS.writeFile(written[i], f.bytes));
    try {
      await page.store();
    } catch (error) {
      for (const path of written) if (FS.analyzePath(path).exists) FS.unlink(path);
      for (const old of replaced) FS.writeFile(old.path, old.bytes);
      say(`しおりをブラウザに保存できませんでした（${ZurikStore.describe(error)}）。読み込みは取り消しました。`);
      return;
    }
    location.reload();
  }

  // `context`: what the page lends: module(), saveFolder(), gameName(), store(), say().
  function attach(context) {
    page = context;
    takeFolders();
    document.getElementById("export-bookmarks").addEventListener("click", (e) => {
      e.preventDefault();
      exportBookmarks();
    });
    document.getElementById("import-bookmarks").addEventListener("change", (e) => {
      const chosen = Array.from(e.target.files);
      e.target.value = "";
      if (chosen.length) importBookmarks(chosen).catch((error) => say("しおりを読み込めませんでした: " + error));
    });
  }

  return { attach, openFolder, filesOfEntry, zip, unzip, bookmarkName };
})();
