"use strict";
// The player's files going into and out of the page (zurik-page.js attaches them): a game
// folder dropped on the page, and the game's bookmarks exported as downloads and imported from
// files. Nothing leaves the machine.
const ZurikFiles = (() => {
  let page = null;
  const bookmarkName = /^zurik[0-2]\.sav$/i;
  const bookmarkSize = 12;

  function say(text) {
    document.getElementById("tools-message").textContent = text;
  }

  // The files under a dropped folder (a FileSystemDirectoryEntry) as { path, bytes }, paths
  // inside the folder; names that could lead elsewhere are left out.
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
          const file = await new Promise((resolve, reject) => entry.file(resolve, reject));
          files.push({ path, bytes: new Uint8Array(await file.arrayBuffer()) });
        }
      }
    }
    return files;
  }

  // A folder dropped anywhere on the page is opened as "ゲームフォルダを開く…" opens one.
  function takeDroppedFolders() {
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
      try {
        await page.openFolder(entries[0].name, await filesOfEntry(entries[0]));
      } catch (error) {
        say("フォルダを開けませんでした: " + error);
      }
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
  // The stored files of a zip archive as { name, bytes }; null when it holds one compressed or
  // sized after its data, which this reader does not take.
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
      const name = new TextDecoder().decode(bytes.subarray(at + 30, at + 30 + nameLength));
      files.push({ name: name.split("/").pop(), bytes: bytes.slice(start, start + size) });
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
  // or none, and the game starts again to see them.
  async function importBookmarks(chosen) {
    const files = [];
    const refused = [];
    for (const file of chosen) {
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
    for (const f of files) {
      // One file per slot, whatever the case of the name it had.
      for (const old of bookmarks())
        if (old.name.toLowerCase() === f.name.toLowerCase()) FS.unlink(old.path);
      FS.writeFile(folder + f.name.toLowerCase(), f.bytes);
    }
    await page.store();
    location.reload();
  }

  // `context`: what the page lends: module(), saveFolder(), gameName(), openFolder(), store().
  function attach(context) {
    page = context;
    takeDroppedFolders();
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

  return { attach, filesOfEntry, zip, unzip };
})();
