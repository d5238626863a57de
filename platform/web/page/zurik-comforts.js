"use strict";
// The page's comforts around the game (zurik-page.js attaches them): the settings kept when the
// page is hidden or closed, downloads (screenshots), reading aloud through the browser's speech
// synthesis, and the version dialog's animation drawn as the game sends its frames.
const ZurikComforts = (() => {
  let page = null;

  // Offers bytes as a download named `name`.
  function download(name, bytes, type) {
    const url = URL.createObjectURL(new Blob([bytes], { type }));
    const link = Object.assign(document.createElement("a"), { href: url, download: name });
    document.body.appendChild(link);
    link.click();
    link.remove();
    setTimeout(() => URL.revokeObjectURL(url), 60000);
  }

  // A page has no close the game hears of: when it is hidden or left, the game writes what it
  // writes at its window's close (at its next turn: it may be waiting inside a step of its own,
  // and nothing may call into it then), and what is written goes to the browser's storage.
  function keepOnLeaving() {
    const leave = () => {
      page.post(page.Input.keep);
      page.storeSoon();
    };
    document.addEventListener("visibilitychange", () => {
      if (document.visibilityState === "hidden") leave();
    });
    window.addEventListener("pagehide", leave);
    window.addEventListener("beforeunload", leave);
  }

  // Reading aloud: the browser's speech synthesis, in a voice of the game's language when the
  // browser has one. The browser lists its voices a while after the page has loaded (or never,
  // when it has none).
  const speech = (() => {
    let settled = false;
    const synthesis = () => window.speechSynthesis;
    function watch() {
      if (!synthesis()) return;
      synthesis().addEventListener("voiceschanged", () => { settled = true; });
      setTimeout(() => { settled = true; }, 2000);  // web_comforts.cpp waits for this at most
    }
    function state() {
      if (!synthesis() || typeof SpeechSynthesisUtterance === "undefined")
        return { known: true, why: "このブラウザは読み上げに対応していません" };
      if (synthesis().getVoices().length) return { known: true };
      if (settled) return { known: true, why: "このブラウザには読み上げの声がありません" };
      return { known: false };
    }
    function speak(text, language) {
      if (!synthesis()) return;
      synthesis().cancel();
      const words = new SpeechSynthesisUtterance(text);
      words.lang = language;
      const tag = language.toLowerCase();
      const voice = synthesis().getVoices().find((v) => v.lang.toLowerCase().replace("_", "-").startsWith(tag));
      if (voice) words.voice = voice;
      synthesis().speak(words);
    }
    const stop = () => synthesis() && synthesis().cancel();
    return { watch, state, speak, stop };
  })();

  // A frame of the version dialog's animation, onto the dialog's picture.
  function dialogPicture(bytes, w, h) {
    const picture = document.querySelector("#gamedialog canvas.picture");
    if (!picture) return;
    picture.getContext("2d").putImageData(new ImageData(new Uint8ClampedArray(bytes.buffer), w, h), 0, 0);
    window.zurikStatus.dialogFrames = (window.zurikStatus.dialogFrames || 0) + 1;
  }

  // `context`: what the page lends: post(kind), Input, storeSoon().
  function attach(context) {
    page = context;
    keepOnLeaving();
    speech.watch();
  }

  return { attach, download, speech, dialogPicture };
})();
