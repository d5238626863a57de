"use strict";
// Replays a conformance case (cases/NAME/, listed in its files.json) through the runner compiled
// for the web and compares its log and frames with the case's: window.replayCase(NAME) gives
// { status, log, expectedLog, frames: [{ name, differing, first }] }.
(() => {
  const fetchBytes = async (url) => {
    const response = await fetch(url);
    if (!response.ok) throw new Error("cannot load " + url);
    return new Uint8Array(await response.arrayBuffer());
  };

  async function pixelsOf(bytes) {
    const bitmap = await createImageBitmap(new Blob([bytes], { type: "image/png" }));
    const canvas = new OffscreenCanvas(bitmap.width, bitmap.height);
    const ctx = canvas.getContext("2d");
    ctx.drawImage(bitmap, 0, 0);
    return { width: bitmap.width, height: bitmap.height,
             data: ctx.getImageData(0, 0, bitmap.width, bitmap.height).data };
  }

  async function compareFrames(actual, expected) {
    const a = await pixelsOf(actual);
    const e = await pixelsOf(expected);
    if (a.width !== e.width || a.height !== e.height)
      return { differing: -1, first: `${a.width}x${a.height} instead of ${e.width}x${e.height}` };
    let differing = 0;
    let first = null;
    for (let i = 0; i < a.data.length; i += 4) {
      if (a.data[i] !== e.data[i] || a.data[i + 1] !== e.data[i + 1] || a.data[i + 2] !== e.data[i + 2]) {
        if (first === null) first = `(${(i / 4) % a.width},${Math.floor(i / 4 / a.width)})`;
        ++differing;
      }
    }
    return { differing, first };
  }

  window.replayCase = async (name) => {
    const errors = [];
    const m = await ZurikRunner({ printErr: (t) => errors.push(t), print: () => {} });
    window.lastRunner = m;
    // The glyph atlases the page draws its text with.
    m.FS.mkdirTree("/fonts");
    for (const font of await (await fetch("fonts/files.json")).json())
      m.FS.writeFile("/fonts/" + font, await fetchBytes("fonts/" + encodeURIComponent(font)));
    const base = `cases/${name}/`;
    const files = await (await fetch(base + "files.json")).json();
    const bookmarkTime = Date.UTC(2000, 0, 1, 9, 0, 0);
    for (const file of files) {
      const path = "/case/" + file;
      m.FS.mkdirTree(path.slice(0, path.lastIndexOf("/")));
      m.FS.writeFile(path, await fetchBytes(base + file));
    }
    // Scenario and settings sources in the game's own form, settings into the run's folder,
    // bookmark files written at a fixed time: as the desktop's case runner prepares a case.
    m.FS.mkdirTree("/work/config");
    m.FS.mkdirTree("/program");
    m.FS.writeFile("/program/libvorel32.so", "");
    for (const file of files) {
      const path = "/case/" + file;
      if (file.startsWith("game/") && file.endsWith(".scn")) m.callMain(["--game-text", path, path]);
      if (file.startsWith("game/") && /\.sav$/i.test(file)) m.FS.utime(path, bookmarkTime, bookmarkTime);
      if (file.startsWith("config/")) {
        const to = "/work/" + file;
        m.FS.mkdirTree(to.slice(0, to.lastIndexOf("/")));
        if (file.endsWith(".ini")) m.callMain(["--game-text", path, to]);
        else m.FS.writeFile(to, m.FS.readFile(path));
      }
    }
    m.FS.chdir("/work");
    const status = m.callMain(["/case/game/", "/case/input.txt", "/work/log.jsonl", "/work/config/"]);
    const log = m.FS.readFile("/work/log.jsonl", { encoding: "utf8" });
    const expectedLog = new TextDecoder().decode(await fetchBytes(base + "expected.jsonl"));
    const frames = [];
    const script = m.FS.readFile("/case/input.txt", { encoding: "utf8" });
    for (const line of script.split("\n")) {
      const shot = line.trim().match(/^shot\s+(.+)$/);
      if (!shot) continue;
      const expected = await fetchBytes(base + shot[1]);
      const actual = m.FS.readFile("/work/" + shot[1]);
      frames.push({ name: shot[1], ...(await compareFrames(actual, expected)) });
    }
    return { status, log, expectedLog, frames, errors };
  };
})();
