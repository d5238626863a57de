"use strict";
// The page's side of the web platform (platform/web/web_platform.cpp calls Module.page): the
// canvas, the queue of input for the game, the menu bar, message boxes and dialogs as HTML, and
// the clockwork that gives the game a turn when input arrives or its next tick is due; nothing
// runs while the game waits.
const ZurikPage = (() => {
  // The kinds of input, as web_platform.cpp numbers them.
  const Input = { down: 1, up: 2, move: 3, wheel: 4, keyDown: 5, keyUp: 6, menu: 7,
                  dialogOk: 8, dialogCancel: 9, dialogSelect: 10, close: 11, keep: 12 };
  const canvas = document.getElementById("scene");
  const ctx = canvas.getContext("2d", { alpha: false, desynchronized: true });
  const queue = [];
  const status = { framesShown: 0, firstFrameMs: null, ended: false, started: performance.now() };
  let module = null;
  let busy = false;
  let again = false;
  let timer = null;
  let saveFolder = "";
  let gameName = "";
  let gameTitle = "";  // the opening scenario's TITLE line: the tab's and the window's title
  const scaling = { mode: 0, smooth: false, windowScale: 1 };

  async function turn() {
    if (!module || status.ended) return;
    if (busy) { again = true; return; }
    clearTimeout(timer);
    busy = true;
    let wait = -1;
    try {
      wait = await module.ccall("zurik_turn", "number", [], [], { async: true });
    } finally {
      busy = false;
    }
    if (again || queue.length) {
      again = false;
      timer = setTimeout(turn, 0);
    } else if (wait >= 0) {
      timer = setTimeout(turn, wait);
    }
  }

  function post(kind, values, text) {
    queue.push({ kind, values: values || [0, 0, 0, 0], text: text || "" });
    turn();
  }

  // Pointer positions in the scene's pixels, whatever the canvas's shown size; `clamped` takes
  // a point on the black bars round it to the nearest edge pixel, else such a point is null.
  function scenePoint(e, clamped = true) {
    const p = ZurikScaling.scenePoint(canvas.getBoundingClientRect(), e.clientX, e.clientY, clamped);
    if (p) status.pointer = p;
    return p;
  }
  const buttonOf = (e) => (e.button === 2 ? 2 : e.button === 1 ? 4 : 1);

  function listen() {
    const stage = document.getElementById("stage");
    // Only presses the game saw are let go, wherever the pointer is by then.
    let pressed = 0;
    stage.addEventListener("mousedown", (e) => {
      canvas.focus();
      e.preventDefault();
      const at = scenePoint(e, false);
      if (!at) return;
      pressed |= buttonOf(e);
      post(Input.down, [buttonOf(e), ...at]);
    });
    window.addEventListener("mouseup", (e) => {
      if (!(pressed & buttonOf(e))) return;
      pressed &= ~buttonOf(e);
      // A message box or dialog that came up meanwhile takes the scene's input.
      if (!document.querySelector("dialog[open]")) post(Input.up, [buttonOf(e), ...scenePoint(e)]);
    });
    stage.addEventListener("mousemove", (e) => {
      const [x, y] = scenePoint(e);
      post(Input.move, [e.buttons & 7, x, y]);
    });
    canvas.addEventListener("contextmenu", (e) => e.preventDefault());
    canvas.addEventListener("wheel", (e) => {
      const [x, y] = scenePoint(e);
      if (e.deltaY !== 0) post(Input.wheel, [e.deltaY < 0 ? 1 : -1, x, y]);
      e.preventDefault();
    }, { passive: false });
    document.addEventListener("fullscreenchange", () => {
      const frame = document.getElementById("window");
      frame.classList.toggle("full", document.fullscreenElement === frame);
      layOut();
    });
    // A tap is a click; a press held for half a second is a right click.
    let touch = null;
    canvas.addEventListener("touchstart", (e) => {
      const t = e.changedTouches[0];
      const [x, y] = scenePoint(t);
      touch = { x, y, long: false };
      touch.timer = setTimeout(() => {
        touch.long = true;
        post(Input.down, [2, x, y]);
        post(Input.up, [2, x, y]);
      }, 500);
      post(Input.move, [0, x, y]);
      e.preventDefault();
    }, { passive: false });
    canvas.addEventListener("touchend", (e) => {
      if (!touch) return;
      clearTimeout(touch.timer);
      if (!touch.long) {
        post(Input.down, [1, touch.x, touch.y]);
        post(Input.up, [1, touch.x, touch.y]);
      }
      touch = null;
      e.preventDefault();
    }, { passive: false });
    const key = (kind) => (e) => {
      if (document.querySelector("dialog[open]")) return;
      post(kind, [e.altKey ? 1 : 0, e.getModifierState("NumLock") ? 1 : 0], e.code);
      if (e.code === "F11" || (e.altKey && e.code === "Enter")) toggleFullScreen();
      if (!e.ctrlKey || e.code.startsWith("Control")) e.preventDefault();
    };
    canvas.addEventListener("keydown", key(Input.keyDown));
    canvas.addEventListener("keyup", key(Input.keyUp));
  }

  // The canvas's place and size for the scaling chosen, in the tab or covering the screen.
  function layOut() {
    ZurikScaling.layOut(document.getElementById("stage"), canvas, scaling);
  }

  // The tab's size, the phone turned, the status line gone, full screen: all change the stage's.
  new ResizeObserver(layOut).observe(document.getElementById("stage"));

  function toggleFullScreen() {
    if (document.fullscreenElement) document.exitFullscreen().catch(() => {});
    else document.getElementById("window").requestFullscreen().catch(() => {});
  }

  // The menu bar: the game's captions, check marks, enabled and hidden entries.
  function buildMenus(menus) {
    const bar = document.getElementById("menubar");
    bar.textContent = "";
    const items = (list, into) => {
      for (const m of list) {
        if (!m.visible) continue;
        if (m.caption === "-") {
          into.appendChild(Object.assign(document.createElement("div"), { className: "separator" }));
          continue;
        }
        const el = document.createElement("div");
        el.className = "item" + (m.enabled ? "" : " disabled") + (m.checked ? " checked" : "");
        el.dataset.name = m.name;
        el.textContent = m.caption.replace(/&(.)/g, "$1");
        if (m.tip) el.title = m.tip;
        if (m.items.length) {
          const sub = document.createElement("div");
          sub.className = "items";
          items(m.items, sub);
          el.appendChild(sub);
        } else if (m.enabled) {
          el.addEventListener("click", (e) => {
            e.stopPropagation();
            closeMenus();
            post(Input.menu, null, m.name);
            canvas.focus();
          });
        }
        into.appendChild(el);
      }
    };
    for (const m of menus) {
      if (!m.visible) continue;
      const top = document.createElement("div");
      top.className = "menu";
      top.dataset.name = m.name;
      top.textContent = m.caption.replace(/&(.)/g, "$1");
      const list = document.createElement("div");
      list.className = "items";
      items(m.items, list);
      top.appendChild(list);
      top.addEventListener("click", (e) => {
        if (!m.enabled) return;
        // A menu without entries is a command of its own.
        if (!m.items.length) {
          closeMenus();
          post(Input.menu, null, m.name);
          canvas.focus();
          e.stopPropagation();
          return;
        }
        const open = top.classList.contains("open");
        closeMenus();
        if (!open) top.classList.add("open");
        e.stopPropagation();
      });
      bar.appendChild(top);
    }
  }
  function closeMenus() {
    for (const el of document.querySelectorAll("#menubar .open")) el.classList.remove("open");
  }
  document.addEventListener("click", closeMenus);

  // `box`: the game's message box, or the page's own questions, which a box of the game's may
  // come over.
  function messageBox(text, title, icon, withCancel, box = document.getElementById("message")) {
    box.querySelector(".title").textContent = title;
    box.querySelector(".text").textContent = text;
    box.querySelector(".icon").textContent = ["", "⛔", "⚠", "❓"][icon] || "";
    const buttons = box.querySelector(".buttons");
    buttons.textContent = "";
    return new Promise((resolve) => {
      const add = (label, answer) => {
        const b = document.createElement("button");
        b.textContent = label;
        b.addEventListener("click", () => { box.close(); canvas.focus(); resolve(answer); });
        buttons.appendChild(b);
        return b;
      };
      const ok = add("OK", 1);
      if (withCancel) add("キャンセル", 0);
      box.oncancel = (e) => { e.preventDefault(); if (withCancel) { box.close(); resolve(0); } };
      box.showModal();
      ok.focus();
    });
  }

  // The game's dialogs: name (a text box), font (a list), version; the buttons answer the game.
  function showDialog(view) {
    const dlg = document.getElementById("gamedialog");
    if (dlg.open && Number(dlg.dataset.id) === view.id && view.id !== 1) return;
    dlg.dataset.id = view.id;
    dlg.textContent = "";
    // The words come from the game, in the language shown.
    dlg.appendChild(Object.assign(document.createElement("div"), { className: "title", textContent: view.title }));
    const row = Object.assign(document.createElement("div"), { className: "row" });
    let value = () => "";
    if (view.id === 0) {
      const input = Object.assign(document.createElement("input"), { type: "text", value: view.text });
      row.appendChild(input);
      value = () => input.value;
    } else if (view.id === 1) {
      const select = document.createElement("select");
      select.size = 6;
      view.items.forEach((name, i) => select.appendChild(new Option(name, name, false, i === view.selected)));
      select.addEventListener("change", () => post(Input.dialogSelect, [select.selectedIndex]));
      row.appendChild(select);
      value = () => select.value || "";
    } else {
      // The animation's frames come from the game (ZurikComforts.dialogPicture).
      row.appendChild(Object.assign(document.createElement("canvas"), { className: "picture", width: 270, height: 150 }));
    }
    dlg.appendChild(row);
    const buttons = Object.assign(document.createElement("div"), { className: "buttons" });
    const ok = Object.assign(document.createElement("button"), { textContent: view.ok });
    ok.addEventListener("click", () => post(Input.dialogOk, null, value()));
    buttons.appendChild(ok);
    if (view.cancel) {
      const cancel = Object.assign(document.createElement("button"), { textContent: view.cancel });
      cancel.addEventListener("click", () => post(Input.dialogCancel));
      buttons.appendChild(cancel);
    }
    dlg.oncancel = (e) => { e.preventDefault(); post(Input.dialogCancel); };
    dlg.appendChild(buttons);
    if (!dlg.open) dlg.showModal();
  }

  const calls = {
    caption: (text) => { document.title = gameTitle || text; },
    menus: (json) => buildMenus(JSON.parse(json)),
    showMenuBar: (on) => document.getElementById("menubar").classList.toggle("hidden", on !== "1"),
    fullScreen: (on) => {
      if ((on === "1") !== Boolean(document.fullscreenElement)) toggleFullScreen();
    },
    scaling: (text) => {
      const [mode, smooth, scale] = text.split(" ").map(Number);
      Object.assign(scaling, { mode, smooth: smooth === 1, windowScale: scale });
      layOut();
    },
    showDialog: (json) => showDialog(JSON.parse(json)),
    closeDialog: () => { const d = document.getElementById("gamedialog"); if (d.open) d.close(); canvas.focus(); },
    busy: (on) => canvas.classList.toggle("busy", on === "1"),
    openPage: (url) => window.open(url, "_blank", "noopener"),
    // Written through to the browser's storage once the running step has ended.
    persist: () => setTimeout(storeSoon, 0),
    saveFolder: (folder) => { saveFolder = folder; },
    ended: () => {
      status.ended = true;
      document.getElementById("status").textContent = "ゲームは終了しました。";
    },
  };

  // Says something to the player below the canvas (empty: nothing).
  function say(text) {
    document.getElementById("tools-message").textContent = text;
  }

  // Writes what changed under /persist/ through to the browser's storage, one writing at a time;
  // the promise ends when what had changed at the call is stored, and rejects with the reason
  // when the storage did not take it (the page says so; it is tried again at the next store).
  let storing = null;
  let storeAgain = false;
  let storeFailed = "";
  // Why the storage could not be read at start: nothing is written over what was not read then.
  let unread = null;
  function store() {
    if (storing) {
      storeAgain = true;
      return storing;
    }
    storing = (async () => {
      try {
        do {
          storeAgain = false;
          try {
            if (unread) throw new Error("what was stored could not be read at start (" + unread + ")");
            await ZurikStore.store(module.FS);
          } finally {
            status.stored = (status.stored || 0) + 1;
          }
        } while (storeAgain);
        if (storeFailed && document.getElementById("tools-message").textContent === storeFailed) say("");
        storeFailed = "";
      } catch (error) {
        console.error("the saves could not be stored: " + ZurikStore.describe(error));
        storeFailed = `設定やしおりをブラウザに保存できませんでした（${ZurikStore.describe(error)}）。`;
        say(storeFailed);
        throw error;
      } finally {
        storing = null;
      }
    })();
    return storing;
  }
  // A store nobody waits for: a failure has been said on the page.
  const storeSoon = () => store().catch(() => {});

  const page = {
    // `bytes` lies in the game's memory: the canvas copies it from there, with no copy between.
    present(bytes, x, y, w, h) {
      const pixels = new Uint8ClampedArray(bytes.buffer, bytes.byteOffset, bytes.length);
      ctx.putImageData(new ImageData(pixels, w, h), x, y);
      status.framesShown++;
      if (status.firstFrameMs === null) status.firstFrameMs = performance.now() - status.started;
    },
    takeInput: () => queue.shift(),
    messageBox: (text, title, icon, withCancel) => messageBox(text, title, icon, withCancel),
    call(what, argument) { if (calls[what]) calls[what](argument); },
    sound: (what, path, a, b) => ZurikSound.call(what, path, a, b),
    download: ZurikComforts.download,
    speech: ZurikComforts.speech,
    dialogPicture: ZurikComforts.dialogPicture,
    fetchAtlas: (path) => fetchAtlas(path),
  };

  // The glyph atlases the site carries (fonts/files.json); the game asks for each when it first
  // draws with its font (web_main.cpp), so only the sizes a game uses are fetched.
  let atlases = new Set();
  async function fetchAtlas(path) {
    const name = path.slice(path.lastIndexOf("/") + 1);
    if (!path.startsWith("/fonts/") || !atlases.has(name)) return 0;
    try {
      const response = await fetch("fonts/" + encodeURIComponent(name));
      if (!response.ok) throw new Error(response.status + " " + response.statusText);
      module.FS.writeFile(path, new Uint8Array(await response.arrayBuffer()));
      (status.atlases ||= []).push(name);
      return 1;
    } catch (error) {
      console.error("cannot load the glyphs " + name + ": " + error);
      return 0;
    }
  }

  // The text of the first TITLE line of the game's opening scenario (in the game's code page),
  // or "" when it has none. The engine reads past such lines; the page names its tab with it.
  function titleOf(FS, folder) {
    try {
      const name = FS.readdir(folder).find((n) => n.toLowerCase() === "open.scn");
      if (!name) return "";
      const text = new TextDecoder("shift_jis").decode(FS.readFile(folder + name));
      const line = text.split(/\r?\n/).find((l) => /^TITLE:/i.test(l));
      return line ? line.slice(6).trim() : "";
    } catch {
      return "";
    }
  }

  // Copies the files a folder's files.json lists into the game's file system.
  async function loadFolder(m, url, into) {
    const names = await (await fetch(url + "files.json")).json();
    m.FS.mkdirTree(into);
    await Promise.all(names.map(async (name) => {
      const response = await fetch(url + encodeURIComponent(name));
      if (!response.ok) throw new Error("cannot load " + url + name);
      m.FS.writeFile(into + name, new Uint8Array(await response.arrayBuffer()));
    }));
  }

  // The player's folders of the game folders the page may name (the one played and the stored
  // ones): [its bookmarks, its records]. Asked of the game's code before the game starts: once it
  // runs, it may be suspended in a wait, and nothing may call into it then.
  const playerFoldersOf = new Map();
  function learnPlayerFolders(gameFolders) {
    for (const folder of gameFolders) {
      if (!playerFoldersOf.has(folder))
        playerFoldersOf.set(folder, module.ccall("zurik_player_folders", "string", ["string"], [folder]).split("\n"));
    }
  }
  const playerFolders = (gameFolder) => playerFoldersOf.get(gameFolder) || null;

  // The game the address names, when the browser's storage holds it, else the demo; read from
  // the storage: that game's folder, the settings and that game's bookmarks and records, and
  // nothing of any other game. Gives the game's folder and name.
  async function loadStored() {
    const FS = module.FS;
    const asked = ZurikStore.gameName(new URLSearchParams(location.search).get("game") || "");
    let folder = "/game/";
    try {
      if (asked && (await ZurikStore.load(FS, [ZurikStore.gameFolder(asked)]))[0])
        folder = ZurikStore.gameFolder(asked);
      learnPlayerFolders([folder]);
      await ZurikStore.load(FS, ["/persist/config/", ...playerFolders(folder)]);
      learnPlayerFolders((await ZurikStore.games()).map(ZurikStore.gameFolder));
    } catch (error) {
      learnPlayerFolders([folder]);
      unread = ZurikStore.describe(error);
      console.error("the saves could not be read: " + unread);
      say(`ブラウザに保存したファイルを読めませんでした（${ZurikStore.describe(error)}）。`);
    }
    FS.mkdirTree("/persist/config");
    return { folder, name: folder === "/game/" ? "demo" : asked };
  }

  async function start(factory) {
    window.zurikStatus = status;
    module = await factory({ page });
    window.zurikModule = module;
    window.zurikSound = ZurikSound;
    const [, atlasNames] = await Promise.all([
      loadFolder(module, "game/", "/game/"), fetch("fonts/files.json").then((r) => r.json()),
      ZurikTranslations.loadBuiltIn(module, "game/translations/", "/game/translations/")]);
    atlases = new Set(atlasNames);
    module.FS.mkdirTree("/fonts");
    const { folder, name } = await loadStored();
    // The graphics library is linked in; its file in the program folder says it is there.
    module.FS.mkdirTree("/program");
    module.FS.writeFile("/program/libvorel32.so", "");
    document.getElementById("status").textContent = "";
    listen();
    canvas.focus();
    ZurikSound.start(module.FS);
    gameName = name;
    gameTitle = titleOf(module.FS, folder);
    if (gameTitle) document.title = gameTitle;
    const confirm = (text, title) => messageBox(text, title, 3, true, document.getElementById("question"))
      .then((answer) => answer === 1);
    const lent = { Input, post, store, storeSoon, say, confirm, playerFolders, module: () => module,
                   saveFolder: () => saveFolder, gameName: () => gameName,
                   gameFolder: () => folder };
    ZurikComforts.attach(lent);
    ZurikFiles.attach(lent);
    ZurikStoredGames.attach(lent);
    busy = true;
    try {
      await module.ccall("zurik_start", null, ["string"], [folder], { async: true });
    } finally {
      busy = false;
    }
    status.startedGame = true;
    turn();
  }

  const openFolder = (name, files) => ZurikFiles.openFolder(name, files);
  return { start, loadFolder, openFolder, layOut, store, playerFolders };
})();
