// The page as an app: it fills the tab at any size with the pointer mapped through the scaling,
// its manifest makes it installable, and its service worker lets it play after one visit with
// no network: the demo, and a game folder opened then with its bookmark.
import { test } from "node:test";
import assert from "node:assert/strict";
import { mkdtemp, readFile, writeFile } from "node:fs/promises";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { clickScene, gameShown, openGame, openPage, pause, sceneToPage, serveSite,
         turnsRed } from "./harness.mjs";

const site = process.env.ZURIK_WEB_SITE;
const cases = new URL("../e2e/cases/", import.meta.url).pathname;

// The service worker's list as the build wrote it.
const workerBuild = async () => JSON.parse(
  (await readFile(join(site, "zurik-service-worker.js"), "utf8")).match(/const build = (\{.*\});/)[1]);

// Once the service worker serves the page and has kept what every start needs.
const workerKeeps = (page) => page.waitForFunction(
  () => window.zurikOffline && window.zurikOffline.kept > 0, { timeout: 30000 });

// A game of its own whose first screen is the bookmark screen, with the desktop's bookmark in
// slot 2 (imported as the page's tools do); loading it shows a red picture and a line of text.
async function openBookmarkGame(page) {
  await openGame(page, "bookmark game", {
    "open.scn": "LOAD:\r\nEXIT:\r\n",
    "open_l.scn": "タイトル\r\nEXIT:\r\n",
    "rik_1.scn": "GRP:red\r\nロードしました\r\nEXIT:\r\n",
    "red.bmp": "red",
  });
  const work = await mkdtemp(join(tmpdir(), "zurik-offline-"));
  const bookmark = join(work, "zurik1.sav");
  await writeFile(bookmark, (await readFile(join(cases, "bookmark_load_and_back/game/zurik1.sav"))).subarray(0, 12));
  await Promise.all([page.waitForNavigation(), (await page.$("#import-bookmarks")).uploadFile(bookmark)]);
  await gameShown(page);
}

// A click on the bookmark of slot 2 loads it, once the player says yes.
async function loadBookmark(page) {
  await pause(500);
  await clickScene(page, 320, 220);
  await page.waitForSelector("#message[open]", { timeout: 10000 });
  await page.click("#message .buttons button");
  await turnsRed(page);
  await pause(1500);  // the line is typed
}

test("after one visit the page plays with the server gone: the demo, and a game folder opened then with its bookmark", async (t) => {
  const server = await serveSite();
  // Closed also when the test fails, so that the run ends.
  t.after(() => server.close());
  const { page, problems } = await openPage("index.html", null, server.address);
  await gameShown(page);
  await workerKeeps(page);
  await pause(5000);  // the title as it settles
  await openBookmarkGame(page);
  await loadBookmark(page);
  const fetchedOnline = server.requests.length;
  await server.close();

  // Everything comes from the worker's cache now: a request it could not answer would fail
  // (and be among the problems).
  await page.reload();
  await gameShown(page);
  await loadBookmark(page);
  await page.goto(server.address + "index.html");
  await gameShown(page);
  await pause(5000);
  assert.equal(await page.title(), "夕凪の坂", "the demo's TITLE line names the page");
  assert.ok(fetchedOnline > 0);
  assert.deepEqual(problems, []);

  // Only what the build lists is answered, and only as it is listed: the playback runner (not
  // part of the page), a listed file asked with a query, and a POST all go to the network.
  const answers = await page.evaluate(() => Promise.all([
    fetch("zurik_web.js"), fetch("zurik_web_runner.js"), fetch("zurik_web.js?again"),
    fetch("zurik_web.js", { method: "POST" }),
  ].map((r) => r.then((response) => response.status, () => "no network"))));
  assert.deepEqual(answers, [200, "no network", "no network", "no network"]);
  await page.close();
});

test("the manifest is valid, the page installs, and its cache is named after the build and holds what a start needs", async () => {
  const { page, problems } = await openPage("index.html");
  await gameShown(page);
  await workerKeeps(page);
  await pause(5000);  // the title as it settles
  const session = await page.createCDPSession();
  const { errors, data } = await session.send("Page.getAppManifest");
  assert.deepEqual(errors, []);
  const manifest = JSON.parse(data);
  assert.equal(manifest.name, "Zu.Rik");
  assert.equal(manifest.display, "standalone");
  assert.equal(new URL(manifest.start_url, page.url()).href, new URL("./", page.url()).href);
  for (const colour of [manifest.background_color, manifest.theme_color]) {
    const [r, g, b] = colour.match(/^#(..)(..)(..)$/).slice(1).map((h) => parseInt(h, 16));
    assert.ok(r + g + b < 3 * 0x40, `${colour} is not dark`);
  }
  // Each icon is there, of its type, and a PNG of the size it says.
  for (const icon of manifest.icons) {
    const { type, bytes } = await page.evaluate(async (src) => {
      const response = await fetch(src);
      return { type: response.headers.get("Content-Type"),
               bytes: Array.from(new Uint8Array(await response.arrayBuffer()).subarray(0, 24)) };
    }, icon.src);
    assert.equal(type, icon.type, icon.src);
    if (icon.type === "image/png") {
      const size = Buffer.from(bytes).readUInt32BE(16) + "x" + Buffer.from(bytes).readUInt32BE(20);
      assert.equal(size, icon.sizes, icon.src);
    }
  }
  assert.ok(manifest.icons.some((i) => i.type === "image/png" && parseInt(i.sizes, 10) >= 192));
  // Headless pages are in a context of their own, which browsers do not install from; nothing
  // else may stand in the way.
  const { installabilityErrors } = await session.send("Page.getInstallabilityErrors");
  assert.deepEqual(installabilityErrors.map((e) => e.errorId).filter((id) => id !== "in-incognito"), []);

  const build = await workerBuild();
  const kept = await page.evaluate(async () => {
    const names = await caches.keys();
    const files = {};
    for (const name of names)
      files[name] = (await (await caches.open(name)).keys()).map((r) => new URL(r.url).pathname.slice(1));
    return { names, files, cache: window.zurikOffline.cache };
  });
  assert.deepEqual(kept.names, ["zurik-" + build.version]);
  assert.equal(kept.cache, "zurik-" + build.version);
  const files = kept.files[kept.names[0]];
  for (const name of build.atStart)
    assert.ok(files.includes(encodeURI(name)), `${name} is not kept`);
  // Of what is fetched on demand, only the atlases the demo drew with so far; no soundfont.
  const atlases = await page.evaluate(() => window.zurikStatus.atlases);
  const onDemand = files.filter((f) => !build.atStart.map(encodeURI).includes(f)).sort();
  assert.deepEqual(onDemand, atlases.map((a) => "fonts/" + encodeURIComponent(a)).sort());
  assert.ok(atlases.length > 0 && atlases.length < build.onDemand.filter((n) => n.endsWith(".glyphs")).length,
            `the demo's first picture fetched ${atlases.length} atlases`);
  assert.deepEqual(problems, []);
  await page.close();
});

// Has the page's browser look for a new worker now, and waits until it has installed.
const newBuildWaits = (page) => page.evaluate(async () => {
  const registration = await navigator.serviceWorker.getRegistration();
  await registration.update();
  const installing = registration.installing || registration.waiting;
  if (installing && installing.state !== "installed")
    await new Promise((resolve) => installing.addEventListener("statechange", () => {
      if (installing.state === "installed" || installing.state === "activated") resolve();
    }));
});

// Once the page is served by the worker of the build named, and only that build's cache is left.
const onlyCache = (page, name) => page.waitForFunction(async (name) => {
  if (window.zurikOffline?.cache !== name) return false;
  const names = await caches.keys();
  return names.length === 1 && names[0] === name;
}, { timeout: 30000, polling: 200 }, name);

test("a new build's worker replaces the old one's cache once the old page is gone", async (t) => {
  const server = await serveSite();
  // Closed also when the test fails, so that the run ends.
  t.after(() => server.close());
  const { page, problems } = await openPage("index.html", null, server.address);
  await gameShown(page);
  await workerKeeps(page);
  const cachesOf = (p) => p.evaluate(() => caches.keys());
  const build = await workerBuild();
  assert.deepEqual(await cachesOf(page), ["zurik-" + build.version]);

  // A new build: the worker's list names another version.
  const worker = await readFile(join(site, "zurik-service-worker.js"), "utf8");
  server.replace("zurik-service-worker.js", worker.replace(`"version": "${build.version}"`, '"version": "next"'));
  await newBuildWaits(page);
  // While the old build's page is open, its cache stays.
  assert.ok((await cachesOf(page)).includes("zurik-" + build.version));
  // Once it is gone, the next visit is the new build's, and only its cache is left.
  assert.deepEqual(problems, []);
  const context = page.browserContext();
  page.removeAllListeners("close");
  const next = { page: await context.newPage(), problems: [] };
  next.page.on("console", (m) => { if (m.type() === "error") next.problems.push(m.text()); });
  next.page.on("pageerror", (e) => next.problems.push(String(e)));
  await page.close();
  await next.page.goto(server.address + "index.html");
  await onlyCache(next.page, "zurik-next");
  await gameShown(next.page);

  // A build found while the only page is open comes with that page's reload.
  server.replace("zurik-service-worker.js", worker.replace(`"version": "${build.version}"`, '"version": "later"'));
  await newBuildWaits(next.page);
  assert.ok((await cachesOf(next.page)).includes("zurik-next"));
  await next.page.reload();
  await onlyCache(next.page, "zurik-later");
  await gameShown(next.page);
  assert.deepEqual(next.problems, []);
  await context.close();
});

test("the scene fills a 1280x720 and a 390x844 tab, centred, and a click acts where it lands", async () => {
  const { page, problems } = await openPage("index.html");
  await page.setViewport({ width: 1280, height: 720 });
  await openBookmarkGame(page);
  for (const viewport of [{ width: 1280, height: 720 }, { width: 390, height: 844, isMobile: true }]) {
    await page.setViewport(viewport);
    await page.reload();
    await gameShown(page);
    await pause(200);
    const { scene, stage } = await page.evaluate(() => {
      const rect = (id) => {
        const r = document.getElementById(id).getBoundingClientRect();
        return { left: r.left, top: r.top, right: r.right, bottom: r.bottom, width: r.width, height: r.height };
      };
      return { scene: rect("scene"), stage: rect("stage") };
    });
    const at = `${viewport.width}x${viewport.height}`;
    // Inside the stage, which lies in the tab; as large as it fits with its aspect kept, centred.
    assert.ok(stage.left >= 0 && stage.top >= 0 && stage.right <= viewport.width && stage.bottom <= viewport.height, at);
    assert.ok(scene.left >= stage.left && scene.top >= stage.top && scene.right <= stage.right && scene.bottom <= stage.bottom, at);
    assert.ok(scene.width === stage.width || scene.height === stage.height, `${at}: ${JSON.stringify(scene)} in ${JSON.stringify(stage)}`);
    assert.ok(Math.abs(scene.width * 3 - scene.height * 4) <= 4, at);
    assert.ok(Math.abs((scene.left - stage.left) - (stage.right - scene.right)) <= 1, at);
    assert.ok(Math.abs((scene.top - stage.top) - (stage.bottom - scene.bottom)) <= 1, at);
    assert.ok(scene.width >= (viewport.width < 640 ? viewport.width - 1 : 640), at);
    // The pointer finds the scene's pixels, to within the scene pixels of one page pixel (the
    // page's pointer positions are whole page pixels), and a click on the bookmark loads it.
    const slack = Math.ceil(640 / scene.width);
    for (const [x, y] of [[0, 0], [639, 479], [320, 220], [17, 401]]) {
      await page.mouse.move(...(await sceneToPage(page, x, y)));
      await pause(50);
      const [px, py] = await page.evaluate(() => window.zurikStatus.pointer);
      assert.ok(Math.abs(px - x) <= slack && Math.abs(py - y) <= slack, `${at}: ${px},${py} for ${x},${y}`);
    }
    await loadBookmark(page);
  }
  assert.deepEqual(problems, []);
  await page.close();
});
