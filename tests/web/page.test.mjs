// The web page in Debian's chromium: it shows the demo's first picture as the desktop's runner
// does, without an error on the console, and conformance cases replayed in the page give the
// desktop's log and frames. scripts/web-test.sh builds the page and the references first.
import { test } from "node:test";
import assert from "node:assert/strict";
import { existsSync, readdirSync } from "node:fs";
import { readFile } from "node:fs/promises";
import { clickScene, filesIn, gameStarted, openGame, openPage, turnsRed } from "./harness.mjs";

const reference = process.env.ZURIK_WEB_REFERENCE;  // the desktop runner's first picture (PNG)
// The conformance cases to replay: those named, else every case in the site's cases folder
// (scripts/web-test.sh copies them there), so a run by hand replays them too.
const siteCases = `${process.env.ZURIK_WEB_SITE}/cases`;
const named = (process.env.ZURIK_WEB_CASES || "").split(" ").filter(Boolean);
const cases = named.length > 0 ? named
  : existsSync(siteCases) ? readdirSync(siteCases).filter((n) => existsSync(`${siteCases}/${n}/files.json`)).sort()
  : [];

// The fewest pixels by which the canvas differs from the PNG at `file`, watched for 15 s: the
// title's next mark blinks, so the canvas shows the desktop runner's picture at one of the
// blinks, checked every few milliseconds.
async function fewestDiffering(page, file) {
  const expected = (await readFile(file)).toString("base64");
  return page.evaluate(async (png) => {
    const bitmap = await createImageBitmap(await (await fetch("data:image/png;base64," + png)).blob());
    const off = new OffscreenCanvas(640, 480);
    off.getContext("2d").drawImage(bitmap, 0, 0);
    const want = off.getContext("2d").getImageData(0, 0, 640, 480).data;
    const scene = document.getElementById("scene").getContext("2d");
    let fewest = Infinity;
    for (const until = performance.now() + 15000; performance.now() < until;) {
      const have = scene.getImageData(0, 0, 640, 480).data;
      let differing = 0;
      for (let i = 0; i < want.length; i += 4)
        if (want[i] !== have[i] || want[i + 1] !== have[i + 1] || want[i + 2] !== have[i + 2]) ++differing;
      fewest = Math.min(fewest, differing);
      if (differing === 0) break;
      await new Promise((r) => setTimeout(r, 20));
    }
    return { differing: fewest, firstFrameMs: window.zurikStatus.firstFrameMs };
  }, expected);
}

test("the page shows the demo's first picture as the desktop does, without an error", async () => {
  const { page, problems } = await openPage("index.html");
  await page.waitForFunction(() => window.zurikStatus && window.zurikStatus.framesShown > 0,
                             { timeout: 30000 });
  const result = await fewestDiffering(page, reference);
  console.log(`first picture after ${Math.round(result.firstFrameMs)} ms`);
  assert.equal(result.differing, 0, "pixels that differ from the desktop's first picture");
  assert.deepEqual(problems, []);
  await page.close();
});

test("a browser reading English starts the demo in its English translation", async () => {
  const { page, problems } = await openPage("index.html", () => {
    Object.defineProperty(navigator, "languages", { get: () => ["en-US", "en"] });
  });
  await page.waitForFunction(() => window.zurikStatus && window.zurikStatus.framesShown > 0,
                             { timeout: 30000 });
  const result = await fewestDiffering(page, process.env.ZURIK_WEB_REFERENCE_EN);
  assert.equal(result.differing, 0, "pixels that differ from the desktop's first picture in English");
  assert.deepEqual(problems, []);
  await page.close();
});

test("a bookmark saved in the page survives a reload", async () => {
  const { page, problems } = await openPage("index.html");
  const ready = () => page.waitForFunction(
    () => window.zurikStatus && window.zurikStatus.startedGame && window.zurikStatus.framesShown > 0,
    { timeout: 30000 });
  await ready();
  const click = (x, y) => clickScene(page, x, y);
  const pause = (ms) => new Promise((r) => setTimeout(r, ms));
  // The title's panel, the story from its start, then the bookmark screen from the menu.
  await pause(4000);
  await click(50, 433);
  await pause(500);
  await page.keyboard.press("Digit1");
  await pause(2000);
  await page.click('#menubar [data-name="mnuSave"]');
  await pause(1000);
  await click(320, 88);
  await page.waitForSelector("#message[open]", { timeout: 10000 });
  await page.click("#message .buttons button");
  // Once the game has written the bookmark, it is in the browser's storage when a store asked
  // for after that ends (the settings, written after each input, are stored along the way).
  const written = async () => (await filesIn(page, "/persist")).some((f) => f.name === "zurik0.sav");
  for (let tries = 0; !(await written()); ++tries) {
    assert.ok(tries < 100, "the game wrote no bookmark");
    await pause(100);
  }
  await page.evaluate(() => ZurikPage.store());

  await page.reload();
  await ready();
  const saves = (await filesIn(page, "/persist")).filter((f) => /^zurik[0-2]\.sav$/.test(f.name))
    .map(({ name, size }) => ({ name, size }));
  assert.deepEqual(saves, [{ name: "zurik0.sav", size: 12 }]);
  assert.deepEqual(problems, []);
  await page.close();
});

test("a game folder opened in the page plays, and again after a reload", async () => {
  const { page, problems } = await openPage("index.html");
  // A game of its own: one red picture behind a line of text.
  const scenario = "GRP:red\r\nHello\r\nEXIT:\r\n";
  await openGame(page, "my game",
                 { "OPEN.SCN": scenario, "./red.bmp": "red", "../outside.scn": scenario });
  await turnsRed(page);
  assert.match(page.url(), /\?game=my%20game$/);
  await page.reload();
  await turnsRed(page);
  const outside = await page.evaluate(() => window.zurikModule.FS.analyzePath("/persist/games/outside.scn").exists);
  assert.equal(outside, false, "a file named to lie outside the folder was written");
  assert.deepEqual(problems, []);
  await page.close();
});

test("the page plays the CD, waves and MIDI music once the player has clicked, and fetches the soundfont only for MIDI", async () => {
  const { page, problems } = await openPage("index.html");
  await gameStarted(page);
  // A game of its own with the demo's CD track, wave and MIDI piece: the CD plays from the
  // start, the first click brings the wave and the title theme and stops the CD, the second
  // stops the music.
  await Promise.all([
    page.waitForNavigation(),
    page.evaluate(async () => {
      const file = async (name) => new Uint8Array(await (await fetch("game/" + name)).arrayBuffer());
      const scenario = new TextEncoder().encode(
        "CDA:2\r\nThe CD plays.\r\nWAVE:chime.wav\r\nMIDI:title.mid\r\nCDA:OFF\r\n" +
        "The title theme plays.\r\nMIDI:OFF\r\nSilence.\r\n");
      // Not awaited: it ends by leaving the page, which would take this evaluation with it.
      ZurikPage.openFolder("sounds", [
        { path: "open.scn", bytes: scenario }, { path: "track02.ogg", bytes: await file("track02.ogg") },
        { path: "chime.wav", bytes: await file("chime.wav") },
        { path: "title.mid", bytes: await file("title.mid") }]);
    }),
  ]);
  await gameStarted(page);
  const soundFontFetches = [];
  page.on("request", (r) => { if (/\.sf2$/.test(new URL(r.url()).pathname)) soundFontFetches.push(r.url()); });
  const sound = () => page.evaluate(() => ({ ...zurikSound.status, cd: zurikSound.cdSeconds() }));
  // Heard: the mix's loudest sample over a few seconds, while `playing` holds of the status.
  const heard = (playing) => page.waitForFunction(
    (p) => new Function("s", "return " + p)(zurikSound.status) && zurikSound.peak() > 0.01,
    { timeout: 20000, polling: 50 }, playing);

  // No sound may start before the player's first gesture; the game's drive plays on meanwhile.
  await new Promise((r) => setTimeout(r, 3000));
  assert.equal((await sound()).context, "none");
  // A click beside the scene (on the bars the tab leaves) lets the page sound; the track starts
  // where the drive is by now.
  const box = await (await page.$("#scene")).boundingBox();
  assert.ok(box.x >= 4, "no bar beside the scene");
  await page.mouse.click(box.x / 2, box.y + box.height / 2);
  await page.waitForFunction(() => zurikSound.cdSeconds() > 0, { timeout: 20000 });
  const atStart = await sound();
  assert.equal(atStart.context, "running");
  assert.match(atStart.cdFile, /track02\.ogg$/);
  assert.ok(atStart.cd >= 2.5, `the track started at ${atStart.cd} s, not where the drive was`);
  await heard("s.cdFile !== ''");
  // Sound is allowed, but no piece is open yet: nothing of MIDI is fetched.
  assert.deepEqual(soundFontFetches, []);
  assert.equal((await sound()).soundFontFetched, false);

  // The next line: the wave sounds, the CD stops and the title theme is heard alone.
  await page.click("#scene");
  await page.waitForFunction(() => zurikSound.status.wavesPlayed === 1, { timeout: 20000 });
  await page.waitForFunction(() => zurikSound.status.synthesizer, { timeout: 30000 });
  await heard("s.midiPlaying && s.cdFile === '' && s.waveFile === ''");
  assert.equal(soundFontFetches.length, 1, "the soundfont fetched once the piece is to sound");
  // Once all is silent for a few seconds, the page's sound rests until the next sound.
  await page.click("#scene");
  await page.waitForFunction(() => zurikSound.status.context === "suspended", { timeout: 20000 });
  assert.deepEqual(problems, []);
  await page.close();
});

if (cases.length === 0) {
  test("conformance cases replayed in the page", {
    skip: `none: ${siteCases} holds no case and ZURIK_WEB_CASES names none (scripts/web-test.sh copies them)`,
  }, () => {});
}
for (const name of cases) {
  test(`the conformance case ${name} replayed in the page gives the desktop's log and frames`, async () => {
    const { page, problems } = await openPage("replay.html");
    const result = await page.evaluate((n) => window.replayCase(n), name);
    assert.equal(result.status, 0, result.errors.join("\n"));
    assert.equal(result.log, result.expectedLog);
    for (const f of result.frames)
      assert.equal(f.differing, 0, `${f.name}: ${f.differing} pixels differ, the first at ${f.first}`);
    assert.deepEqual(problems, []);
    await page.close();
  });
}
