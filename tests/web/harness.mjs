// What the page's tests share: the built site served on 127.0.0.1, Debian's chromium
// (headless), pages whose console errors are kept, and small games of the tests' own.
import { before, after } from "node:test";
import { execFileSync } from "node:child_process";
import { createServer } from "node:http";
import { readFile } from "node:fs/promises";
import { extname, join, normalize } from "node:path";
import puppeteer from "puppeteer-core";

const site = process.env.ZURIK_WEB_SITE;
const types = { ".html": "text/html", ".js": "text/javascript", ".css": "text/css",
                ".wasm": "application/wasm", ".json": "application/json", ".png": "image/png",
                ".svg": "image/svg+xml", ".webmanifest": "application/manifest+json" };

export const web = { address: "", browser: null };
let server;

// The site served on 127.0.0.1 at a port of its own: { address, requests (the paths asked for,
// in order), replace(path, text) (serves text for a file of the site from then on, as a new
// build would), close() (which ends open connections too, as a server gone away does) }.
export async function serveSite() {
  const requests = [];
  const replaced = new Map();
  const server = createServer(async (req, res) => {
    requests.push(new URL(req.url, "http://x").pathname);
    const asked = normalize(decodeURIComponent(new URL(req.url, "http://x").pathname));
    const path = asked.endsWith("/") ? asked + "index.html" : asked;
    try {
      const body = replaced.get(path) ?? await readFile(join(site, path));
      res.writeHead(200, { "Content-Type": types[extname(path)] || "application/octet-stream" });
      res.end(body);
    } catch {
      res.writeHead(404);
      res.end();
    }
  });
  await new Promise((resolve) => server.listen(0, "127.0.0.1", resolve));
  return {
    address: `http://127.0.0.1:${server.address().port}/`,
    requests,
    replace: (path, text) => replaced.set(normalize("/" + path), Buffer.from(text)),
    close: () => new Promise((resolve) => {
      server.close(resolve);
      server.closeAllConnections();
    }),
  };
}

before(async () => {
  server = await serveSite();
  web.address = server.address;
  web.browser = await puppeteer.launch({
    executablePath: process.env.CHROMIUM || "/usr/bin/chromium",
    headless: true,
    // A Japanese reader's browser, so the demo starts in its original language; a test that wants
    // another overrides navigator.languages.
    args: ["--no-sandbox", "--disable-gpu", "--mute-audio", "--lang=ja",
      "--accept-lang=ja"],
    env: { ...process.env, TZ: "UTC" },
  });
});

after(async () => {
  await web.browser?.close();
  await server?.close();
});

// A page whose console errors and uncaught exceptions are kept; `prepare` runs on the page
// before it loads (stubs of the browser's own objects). Each page has a browser context of its
// own: its storage starts empty.
export async function openPage(path, prepare, address = web.address) {
  const context = await web.browser.createBrowserContext();
  const page = await context.newPage();
  page.once("close", () => context.close().catch(() => {}));
  const problems = [];
  page.on("console", (m) => { if (m.type() === "error") problems.push(m.text()); });
  page.on("pageerror", (e) => problems.push(String(e)));
  page.on("requestfailed", (r) => problems.push("failed to load " + r.url()));
  if (prepare) await page.evaluateOnNewDocument(prepare);
  await page.goto(address + path);
  return { page, problems };
}

export const pause = (ms) => new Promise((r) => setTimeout(r, ms));

// Once the game has started.
export const gameStarted = (page) => page.waitForFunction(
  () => window.zurikStatus && window.zurikStatus.startedGame, { timeout: 30000 });

// Once the game has started and shown a frame.
export const gameShown = (page) => page.waitForFunction(
  () => window.zurikStatus && window.zurikStatus.startedGame && window.zurikStatus.framesShown > 0,
  { timeout: 30000 });

// Where a point of the scene is shown on the page: the middle of its pixel, however the canvas
// is scaled.
export async function sceneToPage(page, x, y) {
  const box = await (await page.$("#scene")).boundingBox();
  return [box.x + (x + 0.5) * box.width / 640, box.y + (y + 0.5) * box.height / 480];
}

// A click on a point of the scene.
export async function clickScene(page, x, y) {
  await page.mouse.click(...(await sceneToPage(page, x, y)));
}

// A 640x480 picture of one colour (24-bit BMP), in the page's own code so a test can build a
// game inside the page.
export const solidBmpSource = `(r, g, b) => {
  const w = 640, h = 480;
  const bmp = new Uint8Array(54 + w * h * 3);
  const v = new DataView(bmp.buffer);
  bmp.set([0x42, 0x4d]);
  v.setUint32(2, bmp.length, true);
  v.setUint32(10, 54, true);
  v.setUint32(14, 40, true);
  v.setInt32(18, w, true);
  v.setInt32(22, h, true);
  v.setUint16(26, 1, true);
  v.setUint16(28, 24, true);
  for (let i = 54; i < bmp.length; i += 3) bmp.set([b, g, r], i);
  return bmp;
}`;

// The files under a folder of the page's file system: { path, name, size }, sorted by path.
export const filesIn = (page, root) => page.evaluate((folder) => {
  const FS = window.zurikModule.FS;
  const found = [];
  const walk = (dir) => {
    for (const name of FS.readdir(dir)) {
      if (name === "." || name === "..") continue;
      const path = dir + "/" + name;
      if (FS.isDir(FS.stat(path).mode)) walk(path);
      else found.push({ path, name, size: FS.stat(path).size });
    }
  };
  walk(folder);
  return found.sort((a, b) => (a.path < b.path ? -1 : 1));
}, root);

// Whether the scene's pixel at (x, y) has become pure red.
export const turnsRed = (page, x = 320, y = 100) => page.waitForFunction((px, py) => {
  const [r, g, b] = document.getElementById("scene").getContext("2d").getImageData(px, py, 1, 1).data;
  return r === 255 && g === 0 && b === 0;
}, { timeout: 30000 }, x, y);

// Text in the game's code page (the scenarios' own).
export const cp932 = (text) => Array.from(execFileSync("python3", ["-c",
  "import sys; sys.stdout.buffer.write(sys.argv[1].encode('cp932'))", text]));

// A game of the test's own opened in the page (as "ゲームフォルダを開く…" does): `files` maps
// names to text (written in the game's code page), bytes, or "red" for a red picture. Resolves
// once the page plays it.
export async function openGame(page, name, files) {
  await gameStarted(page);
  await Promise.all([
    page.waitForNavigation(),
    page.evaluate(async (folder, entries, bmpSource) => {
      const solidBmp = eval(bmpSource);
      const files = Object.entries(entries).map(([path, content]) => ({
        path, bytes: content === "red" ? solidBmp(255, 0, 0) : new Uint8Array(content) }));
      // Not awaited: it ends by leaving the page, which would take this evaluation with it.
      ZurikPage.openFolder(folder, files);
    }, name, Object.fromEntries(Object.entries(files).map(([path, content]) =>
      [path, content === "red" || typeof content !== "string" ? content : cp932(content)])),
    solidBmpSource),
  ]);
  await gameShown(page);
}
