"use strict";
// The page's sound (platform/web/web_sound.cpp calls Module.page.sound): the game's silent
// devices keep its time, and this makes them heard through Web Audio. MIDI plays through
// FluidSynth compiled for the web (js-synthesizer, in an audio worklet, so it renders off the
// page's thread) with Debian's TimGM6mb soundfont, both fetched when a piece is first to sound;
// the CD's track files stream through audio elements; waves are decoded once and kept. Music and
// effects have a volume each, and the mix is bent softly towards full scale, as on the desktop.
//
// Browsers start sound only after the player's first click or key. Until then the game plays
// on in silence; at that moment the CD starts where the game's drive is by then and the open
// MIDI piece from its beginning, as it does on the desktop once its soundfont has loaded.
//
// After three seconds of silence the audio context rests (suspended), as the desktop closes its
// sound device: a running context renders, and the synthesizer's worklet reports to the page,
// hundreds of times a second even when nothing sounds. The next sound wakes it.
const ZurikSound = (() => {
  // FluidSynth's gain for TimGM6mb: its General MIDI music then has the RMS level of the demo's
  // CD music (measured on the desktop, through SDL's disk driver: gain 3.0 put the title theme
  // 2.7 dB above CD track 2 with this soundfont).
  const kSynthGain = 2.2;
  const kFadeSeconds = 0.025;
  const kSoundFont = "sound/TimGM6mb.sf2";
  const kSynthScript = "sound/js-synthesizer.min.js";
  // A start this close to a track's beginning starts at the beginning.
  const kSeekFromMs = 50;
  const kSustainPedal = 64;
  const kRestAfterQuietSeconds = 3;

  const status = { context: "none", synthesizer: false, soundFontFetched: false,
                   midiPlaying: false, cdFile: "", waveFile: "", wavesPlayed: 0 };
  let files = null;  // the game's file system (Emscripten's FS)
  let ctx = null;
  let musicGain, effectsGain, analyser;
  let synth = null;
  let synthReady = false;
  let synthStarting = false;
  let unlocked = false;
  let restWatch = null;  // the once-a-second look for silence while the context runs
  let quietSeconds = 0;
  let work = Promise.resolve();  // the synthesizer's calls, one after the other
  const volumes = { music: 1, effects: 1 };
  // What the game has asked for, kept so that it can be made heard when sound becomes possible.
  const want = { piece: null, playing: false, cd: null };
  let cd = null;    // { element, source, url } of the sounding track
  let wave = null;  // { source, gain } of the sounding wave
  let waveTurn = 0;
  const waves = new Map();  // path -> Promise of its AudioBuffer
  const trackUrls = new Map();  // path -> address of its bytes (trackUrl)

  const running = () => ctx !== null && ctx.state === "running";

  function later(step) {
    work = work.then(step).catch((error) => console.error("MIDI: " + error));
  }

  // The desktop's soft clip above 0.8 of full scale, over four times full scale.
  function softClipCurve() {
    const n = 8192;
    const curve = new Float32Array(n);
    for (let i = 0; i < n; ++i) {
      const x = (i / (n - 1)) * 8 - 4;
      const size = Math.abs(x);
      const over = (size - 0.8) / 0.2;
      curve[i] = size <= 0.8 ? x : Math.sign(x) * (0.8 + (0.2 * over) / (1 + over));
    }
    return curve;
  }

  function makeContext() {
    ctx = new AudioContext();
    const quarter = ctx.createGain();
    quarter.gain.value = 0.25;
    const clip = ctx.createWaveShaper();
    clip.curve = softClipCurve();
    analyser = ctx.createAnalyser();
    analyser.fftSize = 2048;
    quarter.connect(clip).connect(analyser).connect(ctx.destination);
    musicGain = ctx.createGain();
    effectsGain = ctx.createGain();
    musicGain.connect(quarter);
    effectsGain.connect(quarter);
    applyVolumes();
    ctx.addEventListener("statechange", () => {
      status.context = ctx.state;
      if (running()) catchUp();
    });
    status.context = ctx.state;
    if (want.piece) startSynth();
  }

  // The synthesizer and its soundfont (5.6 MB gzipped, most of a first visit) are fetched only
  // once a piece is open and sound is allowed: a game without MIDI never loads them.
  async function startSynth() {
    if (synth || synthStarting) return;
    synthStarting = true;
    try {
      const soundFont = fetch(kSoundFont).then((r) => {
        if (!r.ok) throw new Error("cannot load " + kSoundFont);
        return r.arrayBuffer();
      });
      soundFont.catch(() => {});  // told below, once the synthesizer needs it
      status.soundFontFetched = true;
      if (typeof JSSynth === "undefined") await loadScript(kSynthScript);
      await ctx.audioWorklet.addModule("sound/libfluidsynth.js");
      await ctx.audioWorklet.addModule("sound/js-synthesizer.worklet.min.js");
      synth = new JSSynth.AudioWorkletNodeSynthesizer();
      synth.init(ctx.sampleRate);
      synth.createAudioNode(ctx, { initialGain: kSynthGain }).connect(musicGain);
      await synth.loadSFont(await soundFont);
      synthReady = true;
      status.synthesizer = true;
      later(() => loadPiece(true));
    } catch (error) {
      console.error("MIDI music is silent: " + error);
    } finally {
      synthStarting = false;
    }
  }

  const loadScript = (src) => new Promise((resolve, reject) => {
    const script = Object.assign(document.createElement("script"), { src });
    script.onload = resolve;
    script.onerror = () => reject(new Error("cannot load " + src));
    document.head.appendChild(script);
  });

  function sounding() {
    return Boolean(cd || wave || synthStarting ||
                   (synth && (synth.isPlayerPlaying() || synth.isPlaying())));
  }

  // Something is to sound: the context runs, watched for the silence that lets it rest.
  function wake() {
    if (!ctx || !unlocked) return;
    if (ctx.state === "suspended") ctx.resume().catch(() => {});
    quietSeconds = 0;
    if (!restWatch) restWatch = setInterval(watchSilence, 1000);
  }

  function watchSilence() {
    if (sounding()) {
      quietSeconds = 0;
      return;
    }
    if (++quietSeconds < kRestAfterQuietSeconds) return;
    clearInterval(restWatch);
    restWatch = null;
    ctx.suspend().catch(() => {});
  }

  // The open piece into the player; from its beginning, and playing if the game has it playing.
  async function loadPiece(play) {
    synth.stopPlayer();
    await synth.resetPlayer();
    if (!want.piece) return;
    await synth.addSMFDataToPlayer(want.piece.slice().buffer);
    if (play && want.playing) await synth.playPlayer();
  }

  function quietNotes() {
    // Notes fade out as when a key is let go, held ones too, so stopping does not click.
    for (let channel = 0; channel < 16; ++channel) synth.midiControl(channel, kSustainPedal, 0);
    synth.midiAllNotesOff();
  }

  const midi = {
    midiOpen(bytes) {
      wake();
      if (ctx) startSynth();
      want.piece = bytes;
      want.playing = status.midiPlaying = false;
      if (synthReady) later(() => loadPiece(false));
    },
    midiClose() {
      want.piece = null;
      want.playing = status.midiPlaying = false;
      if (synthReady) later(async () => { quietNotes(); await loadPiece(false); });
    },
    midiPlay() {
      want.playing = status.midiPlaying = true;
      wake();
      if (synthReady) later(() => synth.playPlayer());
    },
    midiStop() {
      want.playing = status.midiPlaying = false;
      if (synthReady) later(() => { synth.stopPlayer(); quietNotes(); });
    },
    midiRewind() {
      if (synthReady) later(() => synth.seekPlayer(0));
    },
  };

  function trackType(path) {
    const ext = path.slice(path.lastIndexOf(".") + 1).toLowerCase();
    return { mp3: "audio/mpeg", flac: "audio/flac", wav: "audio/wav", opus: "audio/ogg" }[ext] ||
      "audio/ogg";
  }

  function stopCd() {
    if (!cd) return;
    const { element, source, gain } = cd;
    cd = null;
    status.cdFile = "";
    gain.gain.setTargetAtTime(0, ctx.currentTime, kFadeSeconds / 3);
    setTimeout(() => {
      element.pause();
      source.disconnect();
    }, kFadeSeconds * 1000 + 5);
  }

  // The address of a track file's bytes for an audio element. An element may go on reading
  // from it a while after it stopped, so the addresses of the last few tracks are kept, and
  // only older ones given up.
  function trackUrl(path) {
    let url = trackUrls.get(path);
    trackUrls.delete(path);
    url ??= URL.createObjectURL(new Blob([files.readFile(path)], { type: trackType(path) }));
    trackUrls.set(path, url);  // the most recent last
    if (trackUrls.size > 4) {
      const [oldest, oldUrl] = trackUrls.entries().next().value;
      trackUrls.delete(oldest);
      URL.revokeObjectURL(oldUrl);
    }
    return url;
  }

  // The track the game's drive plays, from where the drive is now.
  function startCd() {
    stopCd();
    if (!want.cd || !running()) return;
    const { path, ms, at } = want.cd;
    let element;
    try {
      element = new Audio(trackUrl(path));
    } catch {
      console.error(path + ": cannot be played");
      return;
    }
    const source = ctx.createMediaElementSource(element);
    const gain = ctx.createGain();
    source.connect(gain).connect(musicGain);
    const from = ms + (performance.now() - at);
    if (from >= kSeekFromMs) element.currentTime = from / 1000;
    element.play().catch((error) => console.error(path + ": cannot be played (" + error + ")"));
    cd = { element, source, gain };
    status.cdFile = path;
  }

  function decodedWave(path) {
    if (!waves.has(path)) {
      if (waves.size >= 32) waves.delete(waves.keys().next().value);
      const bytes = files.readFile(path);
      waves.set(path, ctx.decodeAudioData(bytes.buffer.slice(bytes.byteOffset,
                                                             bytes.byteOffset + bytes.length)));
    }
    return waves.get(path);
  }

  function fadeOutWave() {
    if (!wave) return;
    const { source, gain } = wave;
    wave = null;
    status.waveFile = "";
    gain.gain.setTargetAtTime(0, ctx.currentTime, kFadeSeconds / 3);
    source.stop(ctx.currentTime + kFadeSeconds);
  }

  function playWave(path) {
    const turn = ++waveTurn;
    if (!ctx || !unlocked) return;
    wake();
    fadeOutWave();
    decodedWave(path).then((buffer) => {
      if (turn !== waveTurn) return;  // another sound came first
      const source = ctx.createBufferSource();
      source.buffer = buffer;
      const gain = ctx.createGain();
      source.connect(gain).connect(effectsGain);
      const playing = { source, gain };
      source.addEventListener("ended", () => {
        if (wave === playing) { wave = null; status.waveFile = ""; }
      });
      source.start();
      status.wavesPlayed++;
      wave = playing;
      status.waveFile = path;
    }, (error) => console.error(path + ": cannot be played (" + error + ")"));
  }

  function applyVolumes() {
    if (!ctx) return;
    musicGain.gain.value = volumes.music;
    effectsGain.gain.value = volumes.effects;
  }

  // Sound has just become possible (or possible again): the CD is heard from where the drive is
  // now. The synthesizer's player waits with the context, and starts its piece once it has its
  // soundfont.
  function catchUp() {
    if (want.cd && !cd) startCd();
  }

  const calls = {
    ...midi,
    cdPlay(path, ms) {
      want.cd = { path, ms, at: performance.now() };
      wake();
      startCd();
    },
    cdStop() {
      want.cd = null;
      stopCd();
    },
    wavePlay: playWave,
    waveStop() {
      ++waveTurn;
      if (ctx) fadeOutWave();
    },
    volumes(_, music, effects) {
      volumes.music = music / 100;
      volumes.effects = effects / 100;
      applyVolumes();
    },
  };

  // The first click, touch or key of the player lets the page sound from then on.
  const gestures = ["pointerdown", "keydown", "touchend"];
  function unlock() {
    for (const kind of gestures) window.removeEventListener(kind, unlock, { capture: true });
    unlocked = true;
    if (!ctx) makeContext();
    wake();
  }

  return {
    status,
    start(fileSystem) {
      files = fileSystem;
      for (const kind of gestures) window.addEventListener(kind, unlock, { capture: true });
    },
    // `path`: a file of the game's, or for "midiOpen" the piece's bytes.
    call(what, path, a, b) {
      if (calls[what]) calls[what](path, a, b);
    },
    // Where the sounding CD track is, in seconds (nothing while none sounds).
    cdSeconds: () => (cd ? cd.element.currentTime : null),
    // The loudest sample of the mix over the last few milliseconds (0 while silent).
    peak() {
      if (!analyser) return 0;
      const samples = new Float32Array(analyser.fftSize);
      analyser.getFloatTimeDomainData(samples);
      return samples.reduce((m, s) => Math.max(m, Math.abs(s)), 0);
    },
  };
})();
