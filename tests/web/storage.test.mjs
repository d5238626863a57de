// The page's storage in Debian's chromium: a game folder or bookmarks the browser's storage does
// not take leave everything as it was and the page says why; only the game played is read at
// start and a stored game can be removed; what is too large is refused before it is read; a
// zip with its folders' own entries is taken; a folder opened again replaces the stored one.
import { test } from "node:test";
import assert from "node:assert/strict";
import { execFileSync } from "node:child_process";
import { mkdtemp, mkdir, writeFile } from "node:fs/promises";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { cp932, filesIn, gameShown, gameStarted, openGame, openPage, solidBmpSource, turnsRed, web }
  from "./harness.mjs";

const redGame = { "OPEN.SCN": "GRP:red\r\nこんにちは\r\nEXIT:\r\n", "red.bmp": "red" };

// The keys the browser's storage holds under a folder (ending in '/'), read past the page.
const storedKeys = (page, folder) => page.evaluate((f) => new Promise((resolve, reject) => {
  const opened = indexedDB.open("/persist");
  opened.onerror = () => reject(opened.error);
  opened.onsuccess = () => {
    const db = opened.result;
    const keys = db.transaction(["FILE_DATA"]).objectStore("FILE_DATA")
      .getAllKeys(IDBKeyRange.bound(f, f.slice(0, -1) + "0", false, true));
    keys.onsuccess = () => { db.close(); resolve(keys.result); };
    keys.onerror = () => reject(keys.error);
  };
}), folder);

// The folders of a game's bookmarks and records in the page's file system.
const playerFolders = (page, gameFolder) => page.evaluate((g) => ZurikPage.playerFolders(g), gameFolder);

// Writes a bookmark of the game played into its save folder and stores it.
async function saveBookmark(page, gameFolder, name, text) {
  const [saves] = await playerFolders(page, gameFolder);
  await page.evaluate(async (folder, file, bytes) => {
    window.zurikModule.FS.mkdirTree(folder);
    window.zurikModule.FS.writeFile(folder + file, new Uint8Array(bytes));
    await ZurikPage.store();
  }, saves, name, Array.from(Buffer.from(text)));
  return saves;
}

const message = (page) => page.$eval("#tools-message", (el) => el.textContent);
const messageMatching = (page, pattern) => page.waitForFunction(
  (source) => new RegExp(source).test(document.getElementById("tools-message").textContent),
  { timeout: 20000 }, pattern.source);

// Ways the browser's storage fails a write: full (a write refused at once) and a transaction
// aborted under way (as a full storage does at its end).
const failures = {
  "a full storage": {
    reason: /QuotaExceededError/,
    install: () => {
      window.originalPut = window.originalPut || IDBObjectStore.prototype.put;
      IDBObjectStore.prototype.put = function () {
        throw new DOMException("the test's storage is full", "QuotaExceededError");
      };
    },
  },
  "an aborted transaction": {
    reason: /AbortError/,
    install: () => {
      window.originalPut = window.originalPut || IDBObjectStore.prototype.put;
      IDBObjectStore.prototype.put = function (...args) {
        const request = window.originalPut.apply(this, args);
        const transaction = this.transaction;
        request.addEventListener("success", () => { try { transaction.abort(); } catch { /* ended */ } });
        return request;
      };
    },
  },
};
const mend = () => { IDBObjectStore.prototype.put = window.originalPut; };

for (const [failure, { reason, install }] of Object.entries(failures)) {
  test(`with ${failure}, a game folder or bookmarks not stored leave the page as it was and it says why`, async () => {
    const { page, problems } = await openPage("index.html");
    await gameShown(page);
    await page.evaluate(() => { window.samePage = true; });
    await page.evaluate(install);

    // A game folder: the page stays, says what failed, and keeps nothing of it.
    const answer = await page.evaluate(() => Promise.race([
      ZurikPage.openFolder("failing game", [{ path: "OPEN.SCN", bytes: new Uint8Array([0x45, 0x58]) }])
        .then(() => "opened", () => "refused"),
      new Promise((resolve) => setTimeout(() => resolve("no answer"), 30000)),
    ]));
    assert.equal(answer, "refused");
    assert.match(await message(page), /フォルダ「failing game」をブラウザに保存できませんでした/);
    assert.match(await message(page), reason);
    assert.doesNotMatch(page.url(), /game=/);

    // Bookmarks: not taken, the game's save folder as it was, no reload.
    const work = await mkdtemp(join(tmpdir(), "zurik-failing-"));
    await writeFile(join(work, "zurik1.sav"), Buffer.from("ABCDEFGHIJKL"));
    await (await page.$("#import-bookmarks")).uploadFile(join(work, "zurik1.sav"));
    await messageMatching(page, /しおりをブラウザに保存できませんでした/);
    assert.match(await message(page), reason);
    assert.equal(await page.evaluate(() => window.samePage), true, "the page was reloaded");
    const [demoSaves] = await playerFolders(page, "/game/");
    assert.deepEqual((await filesIn(page, "/persist")).filter((f) => f.path.startsWith(demoSaves)), []);

    // The game's own writes (the settings): said, then stored once the storage takes them again.
    const choose = (name) => page.evaluate((n) => document.querySelector(`#menubar [data-name="${n}"]`).click(), name);
    await choose("mnuScaleStretch");
    await messageMatching(page, /設定やしおりをブラウザに保存できませんでした/);
    await page.evaluate(mend);
    await choose("mnuScaleWhole");
    await page.waitForFunction(() => document.getElementById("tools-message").textContent === "");
    await page.evaluate(() => ZurikPage.store());

    await page.reload();
    await gameShown(page);
    assert.deepEqual(await storedKeys(page, "/persist/games/"), []);
    assert.deepEqual(await storedKeys(page, demoSaves), []);
    const checked = await page.evaluate(() => Array.from(
      document.querySelectorAll("#menubar .item.checked")).map((el) => el.dataset.name));
    assert.ok(checked.includes("mnuScaleWhole"), checked.join(" "));
    for (const problem of problems)
      assert.match(problem, /^the (game folder failing game|saves) could not be stored: /);
    await page.close();
  });
}

test("the page reads only the stored game it plays, and a stored game is removed with its bookmarks once confirmed", async () => {
  const { page, problems } = await openPage("index.html");
  await openGame(page, "first", redGame);
  const firstSaves = await saveBookmark(page, "/persist/games/first/", "zurik0.sav", "first's mark");
  await openGame(page, "second", redGame);
  const secondSaves = await saveBookmark(page, "/persist/games/second/", "zurik1.sav", "second mark");
  const secondKeys = [...await storedKeys(page, "/persist/games/second/"), ...await storedKeys(page, secondSaves)];
  assert.ok(secondKeys.length >= 3, secondKeys.join(" "));

  // Every read of contents in the storage, kept as the keys or ranges asked for.
  await page.evaluateOnNewDocument(() => {
    window.storageReads = [];
    for (const kind of [IDBObjectStore, IDBIndex]) {
      for (const method of ["get", "getAll", "openCursor"]) {
        const original = kind.prototype[method];
        kind.prototype[method] = function (query, ...rest) {
          window.storageReads.push(query === undefined ? null : query);
          return original.call(this, query, ...rest);
        };
      }
    }
  });
  await page.goto(web.address + "index.html?game=first");
  await turnsRed(page);
  const touched = (keys) => page.evaluate((list) => list.filter((key) => window.storageReads.some(
    (q) => q === null || (q instanceof IDBKeyRange ? q.includes(key) : q === key))), keys);
  assert.deepEqual(await touched(secondKeys), [], "the other game's files or bookmarks were read");
  assert.deepEqual(await touched(["/persist/games/first/OPEN.SCN", firstSaves + "zurik0.sav"]),
                   ["/persist/games/first/OPEN.SCN", firstSaves + "zurik0.sav"]);
  const inMemory = (await filesIn(page, "/persist")).map((f) => f.path);
  assert.ok(inMemory.includes("/persist/games/first/OPEN.SCN") && inMemory.includes(firstSaves + "zurik0.sav"));
  assert.deepEqual(inMemory.filter((p) => p.startsWith("/persist/games/second") || p.startsWith(secondSaves)), []);

  // The list of stored games; the other game is removed, its bookmark too once confirmed.
  const listed = () => page.$$eval("#stored-games li", (items) => items.map((el) => el.textContent));
  assert.deepEqual(await listed(), ["first（プレイ中）削除", "second削除"]);
  // Answers the question the page asks (0: OK, 1: キャンセル) once it matches `pattern`.
  const answer = async (pattern, button) => {
    await page.waitForFunction((source) => document.getElementById("question").open &&
      new RegExp(source).test(document.querySelector("#question .text").textContent), {}, pattern.source);
    await page.evaluate((b) => document.querySelectorAll("#question .buttons button")[b].click(), button);
  };
  await page.click('#stored-games li[data-name="second"] button');
  await answer(/ゲーム「second」のファイルをこのブラウザから削除しますか/, 0);
  await answer(/「second」のしおり（zurik1\.sav）と既読の記録も削除しますか|「second」のしおり（zurik1\.sav）も削除しますか/, 0);
  await messageMatching(page, /「second」を削除しました/);
  await page.waitForFunction(() => document.querySelectorAll("#stored-games li").length === 1);
  assert.deepEqual(await listed(), ["first（プレイ中）削除"]);
  assert.deepEqual([...await storedKeys(page, "/persist/games/second/"), ...await storedKeys(page, secondSaves)], []);

  // The game played, keeping its bookmark: the page goes back to the demo.
  await page.click('#stored-games li[data-name="first"] button');
  await answer(/ゲーム「first」/, 0);
  await Promise.all([page.waitForNavigation(), answer(/しおり（zurik0\.sav）/, 1)]);
  await gameShown(page);
  assert.deepEqual(await listed(), []);
  assert.equal(await page.$eval("#stored-games", (el) => el.hidden), true);
  assert.deepEqual(await storedKeys(page, "/persist/games/"), []);
  assert.deepEqual(await storedKeys(page, firstSaves), [firstSaves + "zurik0.sav"]);

  // The removed games' addresses play the demo.
  await page.goto(web.address + "index.html?game=second");
  await gameShown(page);
  assert.equal(await page.evaluate(() => window.zurikModule.FS.analyzePath("/persist/games/second").exists), false);
  assert.deepEqual(problems, []);
  await page.close();
});

// Every read of a file's contents in the page, by name, in order with the storage's writes.
const watchReads = () => {
  window.happened = [];
  for (const method of ["arrayBuffer", "text", "stream", "bytes"]) {
    const original = Blob.prototype[method];
    if (!original) continue;
    Blob.prototype[method] = function (...args) {
      window.happened.push("read " + (this.name || "a blob"));
      return original.apply(this, args);
    };
  }
  for (const method of ["readAsArrayBuffer", "readAsText", "readAsDataURL", "readAsBinaryString"]) {
    const original = FileReader.prototype[method];
    FileReader.prototype[method] = function (blob, ...args) {
      window.happened.push("read " + (blob.name || "a blob"));
      return original.call(this, blob, ...args);
    };
  }
  const put = IDBObjectStore.prototype.put;
  IDBObjectStore.prototype.put = function (value, key) {
    window.happened.push("store " + key);
    return put.call(this, value, key);
  };
  // Kept over the page's leaving, for the next page to tell.
  window.addEventListener("pagehide", () => sessionStorage.setItem("happened", JSON.stringify(window.happened)));
};
const reads = (page) => page.evaluate(() => window.happened.filter((e) => e.startsWith("read ")));

test("bookmark files and zips too large are refused without being read", async () => {
  const { page, problems } = await openPage("index.html", watchReads);
  await gameShown(page);
  const work = await mkdtemp(join(tmpdir(), "zurik-large-"));
  await writeFile(join(work, "zurik0.sav"), Buffer.from("ABCDEFGHIJKLM"));
  await writeFile(join(work, "zurik1.sav"), Buffer.from("ABCDEFGHIJKL"));
  await writeFile(join(work, "big.zip"), Buffer.alloc(1024 * 1024, 0x50));
  await writeFile(join(work, "notes.txt"), Buffer.from("ABCDEFGHIJKL"));
  await (await page.$("#import-bookmarks")).uploadFile(
    join(work, "zurik0.sav"), join(work, "zurik1.sav"), join(work, "big.zip"), join(work, "notes.txt"));
  await messageMatching(page, /しおりを読み込みませんでした/);
  const said = await message(page);
  assert.match(said, /zurik0\.sav \(大きさが12バイトではありません\)/);
  assert.match(said, /big\.zip \(zipが大きすぎます。上限は256 KBです\)/);
  assert.match(said, /notes\.txt \(しおりのファイル名ではありません\)/);
  assert.doesNotMatch(said, /zurik1\.sav/);
  assert.deepEqual(await reads(page), [], "files were read before they were refused");
  assert.deepEqual(problems, []);
  await page.close();
});

// A folder as the browser hands one over when dropped, whose files are made in the page:
// `files` maps names to [byte, size], a size above the bytes' being claimed by the file.
const dropFolder = (name, files) => {
  const made = Object.entries(files).map(([file, [byte, size]]) => {
    const f = new File([new Uint8Array(Math.min(size, 16 << 20)).fill(byte)], file);
    if (size > f.size) Object.defineProperty(f, "size", { value: size });
    return { name: file, isFile: true, isDirectory: false, file: (ok) => ok(f) };
  });
  const folder = { name, isFile: false, isDirectory: true,
                   createReader: () => { const b = [made, []]; return { readEntries: (ok) => ok(b.shift() || []) }; } };
  const drop = new Event("drop", { bubbles: true, cancelable: true });
  Object.defineProperty(drop, "dataTransfer", { value: {
    types: ["Files"], items: [{ kind: "file", webkitGetAsEntry: () => folder }] } });
  document.getElementById("scene").dispatchEvent(drop);
};
// The same folder chosen through "ゲームフォルダを開く…".
const chooseFolder = (name, files) => {
  const made = Object.entries(files).map(([file, [byte, size]]) => {
    const f = new File([new Uint8Array(Math.min(size, 16 << 20)).fill(byte)], file);
    if (size > f.size) Object.defineProperty(f, "size", { value: size });
    Object.defineProperty(f, "webkitRelativePath", { value: name + "/" + file });
    return f;
  });
  const input = document.getElementById("open-folder");
  Object.defineProperty(input, "files", { value: made, configurable: true });
  input.dispatchEvent(new Event("change"));
};

for (const [way, give] of Object.entries({ dropped: dropFolder, chosen: chooseFolder })) {
  test(`a game folder ${way} above the limit is refused unread; one below it is stored a file at a time`, async () => {
    const { page, problems } = await openPage("index.html", watchReads);
    await gameStarted(page);
    await page.evaluate(() => { window.samePage = true; });
    await page.evaluate(give, "huge game", { "OPEN.SCN": [0x45, 100], "movie.avi": [0, 2 ** 31] });
    await messageMatching(page, /大きすぎます/);
    assert.match(await message(page), /フォルダ「huge game」は大きすぎます（2048\.0 MB、上限は 1024\.0 MB）/);
    assert.deepEqual(await reads(page), []);
    assert.equal(await page.evaluate(() => window.samePage), true);
    assert.deepEqual(await storedKeys(page, "/persist/games/"), []);

    // Three files of 5 MB: each is read and stored before the last is read.
    await Promise.all([
      page.waitForNavigation(),
      page.evaluate(give, "big game", { "OPEN.SCN": [0x45, 100], "a.bin": [1, 5 << 20], "b.bin": [2, 5 << 20],
                                        "c.bin": [3, 5 << 20] }),
    ]);
    const happened = JSON.parse(await page.evaluate(() => sessionStorage.getItem("happened")));
    const order = happened.filter((e) => /^(read|store) .*[abc]\.bin$/.test(e));
    assert.ok(order.indexOf("store /persist/games/big game/a.bin") < order.indexOf("read c.bin"), order.join(", "));
    await gameStarted(page);
    assert.deepEqual((await filesIn(page, "/persist/games")).map((f) => [f.path, f.size]),
                     [["/persist/games/big game/OPEN.SCN", 100],
                      ["/persist/games/big game/a.bin", 5 << 20], ["/persist/games/big game/b.bin", 5 << 20],
                      ["/persist/games/big game/c.bin", 5 << 20]]);
    assert.deepEqual(problems, []);
    await page.close();
  });
}

test("a zip of bookmarks made with zip -r, holding its folder's own entry, is imported", async () => {
  const { page, problems } = await openPage("index.html");
  await gameShown(page);
  const work = await mkdtemp(join(tmpdir(), "zurik-zip-"));
  await mkdir(join(work, "saves"));
  await writeFile(join(work, "saves", "zurik0.sav"), Buffer.from("ABCDEFGHIJKL"));
  await writeFile(join(work, "saves", "ZURIK2.SAV"), Buffer.from("0123456789ab"));
  const zipped = join(work, "saves.zip");
  try {
    execFileSync("zip", ["-r", "-q", zipped, "saves"], { cwd: work });
  } catch (error) {
    if (error.code !== "ENOENT") throw error;
    // Without the zip tool, the same entries, the folder's own first.
    execFileSync("python3", ["-c", `
import sys, zipfile
with zipfile.ZipFile(sys.argv[1], "w", zipfile.ZIP_STORED) as z:
    z.writestr("saves/", "")
    z.writestr("saves/zurik0.sav", "ABCDEFGHIJKL")
    z.writestr("saves/ZURIK2.SAV", "0123456789ab")
`, zipped]);
  }
  const listing = execFileSync("python3", ["-c",
    "import sys, zipfile; print([i.filename for i in zipfile.ZipFile(sys.argv[1]).infolist()])", zipped]).toString();
  assert.match(listing, /'saves\/'/, "the zip holds no entry of its folder");
  const navigated = page.waitForNavigation({ timeout: 20000 }).then(() => true, () => false);
  await (await page.$("#import-bookmarks")).uploadFile(zipped);
  if (!await navigated) assert.fail("not imported: " + await message(page));
  await gameShown(page);
  const [saves] = await playerFolders(page, "/game/");
  const found = await page.evaluate((folder) => {
    const FS = window.zurikModule.FS;
    return FS.readdir(folder).filter((n) => n.endsWith(".sav")).sort()
      .map((n) => [n, new TextDecoder().decode(FS.readFile(folder + n))]);
  }, saves);
  assert.deepEqual(found, [["zurik0.sav", "ABCDEFGHIJKL"], ["zurik2.sav", "0123456789ab"]]);
  assert.deepEqual(problems, []);
  await page.close();
});

test("a game folder opened again replaces the stored one's files, and its bookmarks stay", async () => {
  const { page, problems } = await openPage("index.html");
  await openGame(page, "again", { ...redGame, "old notes.txt": "古いメモ", "pictures/old.bmp": "red" });
  const saves = await saveBookmark(page, "/persist/games/again/", "zurik2.sav", "kept mark!!");
  await openGame(page, "again", { "open.scn": "GRP:red\r\n新しい版\r\nEXIT:\r\n", "red.bmp": "red" });
  await turnsRed(page);
  const expected = ["/persist/games/again/open.scn", "/persist/games/again/red.bmp"];
  assert.deepEqual((await filesIn(page, "/persist/games")).map((f) => f.path), expected);
  const keys = await storedKeys(page, "/persist/games/again/");
  assert.deepEqual(keys.filter((k) => !expected.includes(k)), [], "files of the older version are stored");
  assert.deepEqual(await storedKeys(page, saves), [saves + "zurik2.sav"]);
  assert.deepEqual(problems, []);
  await page.close();
});

test("what earlier pages stored (Emscripten's IDBFS form) is found: the game plays with its bookmark", async () => {
  const { page, problems } = await openPage("index.html");
  await gameStarted(page);
  // Entries as IDBFS kept them: keyed by path, folders and files with their mode and time.
  const putOld = (entries) => page.evaluate((list, bmpSource) => new Promise((resolve, reject) => {
    const opened = indexedDB.open("/persist");
    opened.onerror = () => reject(opened.error);
    opened.onsuccess = () => {
      const db = opened.result;
      const tx = db.transaction(["FILE_DATA"], "readwrite");
      const when = new Date(2020, 0, 2);
      for (const [path, content] of list) {
        const entry = content === null ? { timestamp: when, mode: 0o40777 }
          : { timestamp: when, mode: 0o100666,
              contents: content === "red" ? eval(bmpSource)(255, 0, 0) : new Uint8Array(content) };
        tx.objectStore("FILE_DATA").put(entry, path);
      }
      tx.oncomplete = () => { db.close(); resolve(); };
      tx.onabort = () => reject(tx.error);
    };
  }), entries, solidBmpSource);
  await putOld([["/persist/games", null], ["/persist/games/legacy", null],
                ["/persist/games/legacy/OPEN.SCN", cp932("GRP:red\r\n昔の版\r\nEXIT:\r\n")],
                ["/persist/games/legacy/red.bmp", "red"]]);
  await page.reload();
  await gameStarted(page);
  const [saves] = await playerFolders(page, "/persist/games/legacy/");
  await putOld([["/persist/zurik", null], ["/persist/zurik/saves", null], [saves.slice(0, -1), null],
                [saves + "zurik1.sav", Array.from(Buffer.from("ABCDEFGHIJKL"))]]);
  await page.goto(web.address + "index.html?game=legacy");
  await turnsRed(page);
  assert.deepEqual((await filesIn(page, "/persist")).filter((f) => f.path.startsWith(saves))
    .map((f) => [f.name, f.size]), [["zurik1.sav", 12]]);
  await page.waitForSelector('#stored-games li[data-name="legacy"]');
  assert.deepEqual(problems, []);
  await page.close();
});

test("when the storage cannot be read at start, the page says so and writes nothing over what it holds", async () => {
  const { page, problems } = await openPage("index.html");
  await gameShown(page);
  const checked = () => page.evaluate(() => Array.from(
    document.querySelectorAll("#menubar .item.checked")).map((el) => el.dataset.name));
  const choose = (name) => page.evaluate((n) => document.querySelector(`#menubar [data-name="${n}"]`).click(), name);
  await choose("mnuScaleStretch");
  await page.waitForFunction(() => window.zurikStatus.stored > 0);
  await page.evaluate(() => ZurikPage.store());

  const broken = await page.evaluateOnNewDocument(() => {
    IDBObjectStore.prototype.openCursor = function () {
      throw new DOMException("the test's storage cannot be read", "UnknownError");
    };
  });
  await page.reload();
  await gameShown(page);
  assert.match(await message(page), /ブラウザに保存したファイルを読めませんでした（UnknownError: /);
  assert.ok(!(await checked()).includes("mnuScaleStretch"));
  await choose("mnuScaleWhole");
  await messageMatching(page, /設定やしおりをブラウザに保存できませんでした/);

  await page.removeScriptToEvaluateOnNewDocument(broken.identifier);
  await page.reload();
  await gameShown(page);
  const kept = await checked();
  assert.ok(kept.includes("mnuScaleStretch") && !kept.includes("mnuScaleWhole"), kept.join(" "));
  for (const problem of problems) assert.match(problem, /^the saves could not be (read|stored): /);
  await page.close();
});
