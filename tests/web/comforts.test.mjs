// The page's comforts in Debian's chromium: settings kept over a reload, a game folder dropped
// on the page, bookmarks exported and imported, screenshots as downloads, full screen's scaling
// and the pointer under it, the version dialog's animation, reading aloud.
import { test } from "node:test";
import assert from "node:assert/strict";
import { execFileSync } from "node:child_process";
import { mkdtemp, readFile, readdir, writeFile } from "node:fs/promises";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { clickScene, filesIn, gameShown, gameStarted, openGame, openPage, pause, solidBmpSource,
         turnsRed } from "./harness.mjs";

const cases = new URL("../e2e/cases/", import.meta.url).pathname;

// Chooses an entry of the page's menu bar, as a click on it does.
const chooseMenu = (page, name) => page.evaluate((n) => {
  document.querySelector(`#menubar [data-name="${n}"]`).click();
}, name);

// Downloads of the page go to a folder of their own; `next` waits for the next one to be
// complete and gives its name and bytes.
async function catchDownloads(page) {
  const folder = await mkdtemp(join(tmpdir(), "zurik-downloads-"));
  const session = await page.createCDPSession();
  await session.send("Browser.setDownloadBehavior", {
    behavior: "allow", downloadPath: folder, browserContextId: page.browserContext().id,
  });
  const seen = new Set();
  return {
    folder,
    async next() {
      for (const until = Date.now() + 15000; Date.now() < until; await pause(100)) {
        const done = (await readdir(folder)).filter((n) => !n.endsWith(".crdownload") && !seen.has(n));
        if (done.length) {
          seen.add(done[0]);
          return { name: done[0], bytes: await readFile(join(folder, done[0])) };
        }
      }
      throw new Error("no download came");
    },
  };
}

test("settings chosen in the page's menu are kept over reloads, each time they change", async () => {
  const { page, problems } = await openPage("index.html");
  await gameShown(page);
  const checked = () => page.evaluate(() => Array.from(
    document.querySelectorAll("#menubar .item.checked")).map((el) => el.dataset.name));
  const choose = async (...names) => {
    for (const name of names) {
      const stored = await page.evaluate(() => window.zurikStatus.stored || 0);
      await chooseMenu(page, name);
      await page.waitForFunction((s) => (window.zurikStatus.stored || 0) > s, {}, stored);
    }
    // A store that was under way before the last choice may have been the one counted.
    await page.evaluate(() => ZurikPage.store());
    await page.reload();
    await gameShown(page);
    return checked();
  };
  assert.ok((await checked()).includes("mnuScaleFit"));
  let kept = await choose("mnuScaleStretch", "mnuFilterSmooth");
  assert.ok(kept.includes("mnuScaleStretch") && kept.includes("mnuFilterSmooth"), kept.join(" "));
  assert.ok(!kept.includes("mnuScaleFit"));
  kept = await choose("mnuScaleWhole");
  assert.ok(kept.includes("mnuScaleWhole") && kept.includes("mnuFilterSmooth"), kept.join(" "));
  assert.deepEqual(problems, []);
  await page.close();
});

test("the lines read are written when the page is hidden, as the desktop writes them at its close", async () => {
  const { page, problems } = await openPage("index.html");
  await openGame(page, "read game", { "OPEN.SCN": "GRP:red\r\n一行目\r\n二行目\r\n三行目\r\nEXIT:\r\n",
                                      "red.bmp": "red" });
  await turnsRed(page);
  await pause(1000);
  await clickScene(page, 320, 240);
  await pause(1000);
  const readLines = () => page.evaluate(() => {
    const FS = window.zurikModule.FS;
    const root = "/persist/zurik/games";
    if (!FS.analyzePath(root).exists) return null;
    for (const game of FS.readdir(root).filter((n) => n !== "." && n !== "..")) {
      const path = root + "/" + game + "/read-lines.txt";
      if (FS.analyzePath(path).exists) return FS.readFile(path, { encoding: "utf8" });
    }
    return null;
  });
  assert.equal(await readLines(), null, "the read lines were written before the page was hidden");
  const stored = await page.evaluate(() => window.zurikStatus.stored || 0);
  await page.evaluate(() => {
    Object.defineProperty(document, "visibilityState", { value: "hidden", configurable: true });
    document.dispatchEvent(new Event("visibilitychange"));
  });
  await page.waitForFunction((s) => (window.zurikStatus.stored || 0) > s, {}, stored);
  assert.ok(await readLines(), "no read lines after the page was hidden");
  assert.deepEqual(problems, []);
  await page.close();
});

test("a game folder dropped on the page plays, without the names that lead out of it", async () => {
  const { page, problems } = await openPage("index.html");
  await gameStarted(page);
  await Promise.all([
    page.waitForNavigation(),
    page.evaluate((bmpSource) => {
      // A folder as the browser hands one over (FileSystemDirectoryEntry), which reads its
      // entries in batches.
      const file = (name, bytes) => ({ name, isFile: true, isDirectory: false,
                                       file: (ok) => ok(new File([bytes], name)) });
      const folder = (name, entries) => ({
        name, isFile: false, isDirectory: true,
        createReader() {
          const batches = [entries.slice(0, 2), entries.slice(2), []];
          return { readEntries: (ok) => setTimeout(() => ok(batches.shift() || []), 0) };
        },
      });
      const text = (t) => new TextEncoder().encode(t);
      const dropped = folder("dropped game", [
        file("OPEN.SCN", text("GRP:red\r\nHello\r\nEXIT:\r\n")),
        file("red.bmp", eval(bmpSource)(255, 0, 0)),
        folder("notes", [file("read me.txt", text("a note"))]),
        file("..", text("outside")),
        file("a/b", text("elsewhere")),
      ]);
      const drop = new Event("drop", { bubbles: true, cancelable: true });
      Object.defineProperty(drop, "dataTransfer", { value: {
        types: ["Files"], items: [{ kind: "file", webkitGetAsEntry: () => dropped }] } });
      document.getElementById("scene").dispatchEvent(drop);
    }, solidBmpSource),
  ]);
  await turnsRed(page);
  assert.match(page.url(), /\?game=dropped%20game$/);
  const stored = (await filesIn(page, "/persist/games")).map((f) => f.path);
  assert.deepEqual(stored, ["/persist/games/dropped game/OPEN.SCN",
                            "/persist/games/dropped game/notes/read me.txt",
                            "/persist/games/dropped game/red.bmp"]);
  assert.deepEqual(problems, []);
  await page.close();
});

test("bookmarks made on the desktop are imported and loadable, refused when not bookmarks, and exported as written", async () => {
  const { page, problems } = await openPage("index.html");
  const downloads = await catchDownloads(page);
  const caseGame = join(cases, "bookmark_load_and_back/game");
  // The bookmark screen for loading at once; slot 2's bookmark goes on in rik_1.scn.
  await openGame(page, "bookmark game", {
    "open.scn": "LOAD:\r\nEXIT:\r\n",
    "open_l.scn": "タイトル\r\nEXIT:\r\n",
    "rik_1.scn": "GRP:red\r\nロードしました\r\nEXIT:\r\n",
    "red.bmp": "red",
  });
  // The desktop's record of slot 2 (a bookmark file holds 12 bytes).
  const record = (await readFile(join(caseGame, "zurik1.sav"))).subarray(0, 12);
  const work = await mkdtemp(join(tmpdir(), "zurik-bookmarks-"));
  await writeFile(join(work, "zurik1.sav"), record);
  await mkdtemp(join(work, "long-")).then(async (d) => {
    await writeFile(join(d, "zurik1.sav"), Buffer.concat([record, Buffer.from("TAIL")]));
    await writeFile(join(d, "notes.txt"), record);
    // Neither is taken, nor the good one beside them.
    const input = await page.$("#import-bookmarks");
    await input.uploadFile(join(d, "zurik1.sav"), join(d, "notes.txt"), join(work, "zurik1.sav"));
  });
  await page.waitForFunction(() => document.getElementById("tools-message").textContent !== "");
  const refusal = await page.$eval("#tools-message", (el) => el.textContent);
  assert.match(refusal, /zurik1\.sav \(大きさが12バイトではありません\)/);
  assert.match(refusal, /notes\.txt \(しおりのファイル名ではありません\)/);
  const savesOf = () => page.evaluate(() => {
    const FS = window.zurikModule.FS;
    const found = {};
    const root = "/persist/zurik/saves";
    for (const game of FS.readdir(root).filter((n) => n !== "." && n !== ".."))
      for (const name of FS.readdir(root + "/" + game).filter((n) => /\.sav$/.test(n)))
        found[name] = Array.from(FS.readFile(root + "/" + game + "/" + name));
    return found;
  });
  assert.deepEqual(await savesOf(), {});

  // The good one alone is taken; the game starts again and loads it.
  await Promise.all([
    page.waitForNavigation(),
    (await page.$("#import-bookmarks")).uploadFile(join(work, "zurik1.sav")),
  ]);
  await gameShown(page);
  assert.deepEqual(await savesOf(), { "zurik1.sav": Array.from(record) });
  await pause(500);
  await clickScene(page, 320, 220);
  await page.waitForSelector("#message[open]", { timeout: 10000 });
  await page.click("#message .buttons button");
  await turnsRed(page);

  // One bookmark is exported as its file; several as a zip of their files.
  await page.click("#export-bookmarks");
  const one = await downloads.next();
  assert.equal(one.name, "zurik1.sav");
  assert.deepEqual(Array.from(one.bytes), Array.from(record));
  const others = [Buffer.from("ABCDEFGHIJKL"), Buffer.from("0123456789ab")];
  const zipped = join(work, "more.zip");
  execFileSync("python3", ["-c", `
import sys, zipfile
with zipfile.ZipFile(sys.argv[1], "w", zipfile.ZIP_STORED) as z:
    z.writestr("saves/zurik0.sav", sys.argv[2])
    z.writestr("ZURIK2.SAV", sys.argv[3])
`, zipped, others[0].toString(), others[1].toString()]);
  await Promise.all([page.waitForNavigation(), (await page.$("#import-bookmarks")).uploadFile(zipped)]);
  await gameShown(page);
  await page.click("#export-bookmarks");
  const all = await downloads.next();
  assert.equal(all.name, "bookmark game_しおり.zip");
  await writeFile(join(work, "exported.zip"), all.bytes);
  const listed = JSON.parse(execFileSync("python3", ["-c", `
import json, sys, zipfile
with zipfile.ZipFile(sys.argv[1]) as z:
    assert z.testzip() is None
    print(json.dumps({i.filename: list(z.read(i)) for i in z.infolist()}))
`, join(work, "exported.zip")]).toString());
  assert.deepEqual(listed, { "zurik0.sav": Array.from(others[0]), "zurik1.sav": Array.from(record),
                             "zurik2.sav": Array.from(others[1]) });
  assert.deepEqual(problems, []);
  await page.close();
});

test("F12 offers the shown picture as a PNG download named after the game and the time", async () => {
  const { page, problems } = await openPage("index.html");
  const downloads = await catchDownloads(page);
  await openGame(page, "screen game", { "OPEN.SCN": "GRP:red\r\nHello\r\nEXIT:\r\n", "red.bmp": "red" });
  await turnsRed(page);
  await pause(1000);
  await page.focus("#scene");
  await page.keyboard.press("F12");
  const shot = await downloads.next();
  assert.match(shot.name, /^screen game_\d{4}-\d{2}-\d{2}_\d{2}-\d{2}-\d{2}\.png$/);
  assert.deepEqual(Array.from(shot.bytes.subarray(0, 8)), [137, 80, 78, 71, 13, 10, 26, 10]);
  // The next mark blinks: the picture is the canvas at one of the blinks.
  const result = await page.evaluate(async (png) => {
    const bitmap = await createImageBitmap(await (await fetch("data:image/png;base64," + png)).blob());
    const off = new OffscreenCanvas(bitmap.width, bitmap.height);
    off.getContext("2d").drawImage(bitmap, 0, 0);
    const want = off.getContext("2d").getImageData(0, 0, bitmap.width, bitmap.height).data;
    const scene = document.getElementById("scene").getContext("2d");
    let fewest = Infinity;
    for (const until = performance.now() + 5000; performance.now() < until && fewest > 0;) {
      const have = scene.getImageData(0, 0, 640, 480).data;
      let differing = 0;
      for (let i = 0; i < want.length; i += 4)
        if (want[i] !== have[i] || want[i + 1] !== have[i + 1] || want[i + 2] !== have[i + 2]) ++differing;
      fewest = Math.min(fewest, differing);
      await new Promise((r) => setTimeout(r, 20));
    }
    return { width: bitmap.width, height: bitmap.height, differing: fewest };
  }, shot.bytes.toString("base64"));
  assert.deepEqual(result, { width: 640, height: 480, differing: 0 });
  assert.deepEqual(problems, []);
  await page.close();
});

test("full screen shows the scene as the scaling chosen says, and the pointer finds its pixels", async () => {
  const { page, problems } = await openPage("index.html");
  await page.setViewport({ width: 1000, height: 700 });
  await gameShown(page);
  // The frame covering the screen as full screen lays it out (headless, the browser has no
  // screen to cover).
  const layOut = (full) => page.evaluate((f) => {
    document.getElementById("window").classList.toggle("full", f);
    ZurikPage.layOut();
  }, full);
  const shown = () => page.evaluate(() => {
    const r = document.getElementById("scene").getBoundingClientRect();
    return { left: r.left, top: r.top, width: r.width, height: r.height,
             rendering: getComputedStyle(document.getElementById("scene")).imageRendering };
  });
  const pointerAt = async (x, y) => {
    await page.mouse.move(x, y);
    await pause(50);
    return page.evaluate(() => window.zurikStatus.pointer);
  };
  const modes = [
    { menu: "mnuScaleFit", filter: "mnuFilterSharp", rect: { left: 33, top: 0, width: 933, height: 700 }, rendering: "pixelated" },
    { menu: "mnuScaleWhole", filter: "mnuFilterSmooth", rect: { left: 180, top: 110, width: 640, height: 480 }, rendering: "auto" },
    { menu: "mnuScaleStretch", filter: "mnuFilterSharp", rect: { left: 0, top: 0, width: 1000, height: 700 }, rendering: "pixelated" },
  ];
  await layOut(true);
  for (const m of modes) {
    await chooseMenu(page, m.menu);
    await chooseMenu(page, m.filter);
    await page.waitForFunction((n) => document.querySelector(`#menubar [data-name="${n}"].checked`), {}, m.menu);
    await pause(100);
    const { rendering, ...rect } = await shown();
    assert.deepEqual(rect, m.rect, m.menu);
    assert.equal(rendering, m.rendering, m.filter);
    // The middle of a scene pixel, and points on the bars taken to the nearest edge.
    const r = m.rect;
    const at = (x, y) => [r.left + (x + 0.5) * r.width / 640, r.top + (y + 0.5) * r.height / 480];
    // (The menu bar lies over the scene's top rows, as on the desktop.)
    for (const [x, y] of [[0, 100], [100, 200], [639, 479], [320, 240]])
      assert.deepEqual(await pointerAt(...at(x, y)), [x, y], `${m.menu} at ${x},${y}`);
    if (r.left > 0) assert.deepEqual(await pointerAt(r.left / 2, at(0, 300)[1]), [0, 300], m.menu);
    if (r.top > 0) assert.deepEqual(await pointerAt(at(500, 0)[0], 700 - r.top / 2), [500, 479], m.menu);
  }
  // Outside full screen, the tab takes the place of the screen, below the menu bar; a window
  // scale (a desktop window's size) changes nothing there.
  await layOut(false);
  await chooseMenu(page, "mnuWindowScale2");
  await page.waitForFunction(() => document.querySelector('#menubar [data-name="mnuWindowScale2"].checked'));
  await chooseMenu(page, "mnuScaleFit");
  await page.waitForFunction(() => document.querySelector('#menubar [data-name="mnuScaleFit"].checked'));
  await pause(100);
  const stage = await page.$eval("#stage", (el) => {
    const r = el.getBoundingClientRect();
    return { left: r.left, top: r.top, width: r.width, height: r.height };
  });
  const { rendering, ...rect } = await shown();
  assert.ok(stage.top > 0 && stage.height < 700, "the stage lies below the menu bar");
  assert.equal(rect.height, stage.height);
  assert.equal(rect.width, Math.floor(stage.height * 4 / 3));
  assert.equal(rect.top, stage.top);
  assert.equal(rect.left, Math.floor((1000 - rect.width) / 2));
  assert.deepEqual(await pointerAt(rect.left + 100 * rect.width / 640 + 1, rect.top + 150 * rect.height / 480 + 1), [100, 150]);
  assert.equal(rendering, "pixelated");
  assert.deepEqual(problems, []);
  await page.close();
});

test("the version dialog plays the game's animation and nothing runs once it is closed", async () => {
  const { page, problems } = await openPage("index.html");
  await gameShown(page);
  await chooseMenu(page, "mnuAbout");
  await page.waitForSelector("#gamedialog[open] canvas.picture");
  // The tiles fly together in 51 frames, then the text grows in 30.
  await page.waitForFunction(() => window.zurikStatus.dialogFrames >= 81, { timeout: 15000 });
  await pause(500);
  const settled = await page.evaluate(() => window.zurikStatus.dialogFrames);
  await pause(500);
  assert.equal(await page.evaluate(() => window.zurikStatus.dialogFrames), settled, "frames after the end");
  const lit = await page.$eval("#gamedialog canvas.picture", (c) => {
    const d = c.getContext("2d").getImageData(0, 0, c.width, c.height).data;
    let n = 0;
    for (let i = 0; i < d.length; i += 4) if (d[i] || d[i + 1] || d[i + 2]) ++n;
    return n;
  });
  assert.ok(lit > 500, `only ${lit} pixels drawn`);
  await page.click("#gamedialog .buttons button");
  await page.waitForFunction(() => !document.getElementById("gamedialog").open);
  // Opened again, it plays again from the start.
  const before = await page.evaluate(() => window.zurikStatus.dialogFrames);
  await chooseMenu(page, "mnuAbout");
  await page.waitForFunction((b) => window.zurikStatus.dialogFrames > b + 10, { timeout: 15000 }, before);
  await page.click("#gamedialog .buttons button");
  await page.waitForFunction(() => !document.getElementById("gamedialog").open);
  const closedAt = await page.evaluate(() => window.zurikStatus.dialogFrames);
  await pause(500);
  assert.equal(await page.evaluate(() => window.zurikStatus.dialogFrames), closedAt, "frames after closing");
  assert.deepEqual(problems, []);
  await page.close();
});

test("reading aloud speaks each line in a Japanese voice, and says why when the browser cannot", async () => {
  // The browser's speech synthesis, with the voices a browser may have.
  const { page, problems } = await openPage("index.html", () => {
    window.spoken = [];
    window.SpeechSynthesisUtterance = class { constructor(text) { this.text = text; } };
    const voices = [{ name: "English", lang: "en-US" }, { name: "Japanese", lang: "ja-JP" }];
    Object.defineProperty(window, "speechSynthesis", { value: {
      getVoices: () => voices,
      speak: (u) => window.spoken.push({ text: u.text, lang: u.lang, voice: u.voice && u.voice.name }),
      cancel: () => {},
      addEventListener: () => {},
    } });
  });
  await openGame(page, "spoken game", {
    "OPEN.SCN": "GRP:red\r\n一行目です。\r\n二行目です。\r\nEXIT:\r\n", "red.bmp": "red" });
  await pause(1000);
  await chooseMenu(page, "mnuReadAloud");
  await page.waitForFunction(() => document.querySelector('#menubar [data-name="mnuReadAloud"].checked'));
  // A click finishes a line still being typed, or goes on to the next one; each line is spoken
  // once it is shown whole.
  const spoken = () => page.evaluate(() => window.spoken);
  for (let i = 0; i < 3 && !(await spoken()).some((s) => s.text === "二行目です。"); ++i) {
    await clickScene(page, 320, 240);
    await pause(1500);
  }
  const said = await spoken();
  assert.deepEqual(said.at(-1), { text: "二行目です。", lang: "ja", voice: "Japanese" });
  for (const s of said)
    assert.ok(["一行目です。", "二行目です。"].includes(s.text) && s.voice === "Japanese", JSON.stringify(s));
  assert.deepEqual(problems, []);
  await page.close();

  const without = await openPage("index.html", () => {
    Object.defineProperty(window, "speechSynthesis", { value: undefined });
  });
  await gameShown(without.page);
  const item = await without.page.$eval('#menubar [data-name="mnuReadAloud"]',
                                        (el) => ({ disabled: el.classList.contains("disabled"), why: el.title }));
  assert.deepEqual(item, { disabled: true, why: "このブラウザは読み上げに対応していません" });
  assert.deepEqual(without.problems, []);
  await without.page.close();
});
