/*
 * Drives the engine's MIDI, WAVE and CDA scenario commands, the sound menus and the repeat timer
 * on the headless platform, and checks the exact MCI strings and wave calls they produce.
 * SoundGame writes track files and scenarios into the harness folder, starts the game, and drains
 * the platform's recorded MCI commands, results and wave calls, so each check sees only what was
 * sent since the previous drain. Table-driven tests run every case in a fresh SoundGame, so no
 * sound state carries over between cases. All timing is on the virtual clock: the first scenario
 * line is read after one timer granularity, and the repeat timer ticks every 500 ms.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "kernel/menu.h"
#include "support/harness.h"
#include "support/sound_files.h"
#include "sound/mci.h"

namespace zurik {
namespace {

using Texts = std::vector<std::string>;

// Takes `a` by value and appends `b`, so expected lists can be joined inline, as in `opened +
// Texts{...}`, without touching the named constants.
Texts operator+(Texts a, const Texts& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// A game on the headless platform, whose silent devices keep time on the virtual clock.
struct SoundGame : test::Harness {
  // Track files of the disc: number and length in milliseconds.
  void Disc(const std::map<int, uint32_t>& tracks, const std::string& folder = "") {
    // Each entry becomes a wave file whose length is the given milliseconds, so the virtual drive
    // reaches the end of a track after that long.
    for (const auto& [n, ms] : tracks) {
      // Numbers below 10 get a leading zero: 2 gives track02.wav and 12 gives track12.wav.
      const std::string name = (n < 10 ? "track0" : "track") + std::to_string(n) + ".wav";
      // The parameter `folder` shadows the member, so `this->` is needed to reach the game folder.
      // A non-empty subfolder such as "CDAudio/" must end in '/' because it is prefixed as it is.
      this->folder.WriteRaw(folder + name, test::WaveOfLength(ms));
    }
  }
  // Starts the game, clicks the menu items, forgets what was sent so far and reads the first
  // lines.
  void Begin(const std::string& scenario, const Texts& menuItems = {}) {
    // The scenario has to be in place before Start.
    folder.WriteScenario("open.scn", scenario);
    engine->Start("");
    for (const std::string& item : menuItems) engine->MenuCommand(item);
    // Discards what start-up and the menu clicks sent, so a case's expectations begin with its own
    // scenario lines.
    TakeMci();
    TakeWaves();
    // One timer granularity of virtual time lets the scenario's first lines run.
    Advance(engine->timerGranularity);
  }
  // The MCI commands since the last look, each with "!code" when it failed and "-> reply" when
  // it answered, and with the game folder left out of paths.
  Texts TakeMci() {
    // mciCommands and mciResults are parallel: result i holds the code and reply of command i.
    // Both are cleared together, which keeps them aligned for the next call.
    Texts out;
    for (size_t i = 0; i < platform.mciCommands.size(); ++i) {
      std::string s = platform.mciCommands[i];
      // Every occurrence of the folder path is erased, so opening <folder>t.mid reads as `open
      // "t.mid" type sequencer alias midifile`.
      for (size_t at; (at = s.find(folder.Path())) != std::string::npos;)
        s.erase(at, folder.Path().size());
      const auto& [code, reply] = platform.mciResults[i];
      // A nonzero code is appended as " !code", for example " !263"; a zero code adds nothing.
      if (code) s += " !" + std::to_string(code);
      if (!reply.empty()) s += " -> " + reply;
      out.push_back(s);
    }
    platform.mciCommands.clear();
    platform.mciResults.clear();
    return out;
  }
  // Drains the wave calls, such as "play chime.wav" or "stop". Unlike TakeMci, only the first
  // occurrence of the folder path is removed from each one.
  Texts TakeWaves() {
    Texts out;
    for (std::string s : platform.waveCalls) {
      if (const size_t at = s.find(folder.Path()); at != std::string::npos)
        s.erase(at, folder.Path().size());
      out.push_back(s);
    }
    platform.waveCalls.clear();
    return out;
  }
  bool Checked(const std::string& item) {
    // A menu item that is not found counts as unchecked.
    const MenuItem* m = FindMenuItem(platform.menus, item);
    return m && m->checked;
  }
};

// The stop and close pair that is expected when no MIDI piece is open, each ending in a failing
// code.
const Texts kClosedMidi = {"stop midifile !263", "close midifile !263"};

// The track count is the highest track number rather than the number of files: tracks 2 and 3 give
// 3, and a lone track 5 in CDAudio/ gives 5. With no track files the open fails, the disc stays
// closed and the count is 0.
TEST(SoundStart, OpensTheDiscOfTheTrackFilesAndCountsItsTracks) {
  struct Case {
    std::map<int, uint32_t> tracks;
    std::string folder;
    Texts mci;
    Flag open;
    int tracksCounted;
  } cases[] = {
      {{}, "", {"open cdaudio shareable !263"}, kFalse, 0},
      {{{2, 300}, {3, 300}},
       "",
       {"open cdaudio shareable", "status cdaudio number of tracks -> 3"},
       kTrue,
       3},
      {{{5, 300}},
       "CDAudio/",
       {"open cdaudio shareable", "status cdaudio number of tracks -> 5"},
       kTrue,
       5},
  };
  for (const Case& c : cases) {
    SoundGame g;
    g.Disc(c.tracks, c.folder);
    g.Play("あ\n");
    // With no track files, only the failed open is sent and no track count is asked for.
    EXPECT_EQ(g.TakeMci(), c.mci);
    EXPECT_EQ(g.engine->window.mCdOpen, c.open);
    EXPECT_EQ(g.engine->globals.gCdTracks, c.tracksCounted);
  }
}

// With a disc, shutdown also stops the CD and sends "close all". Without a disc, only the MIDI
// stop is sent. In both cases the wave player gets a single stop.
TEST(SoundExit, StopsTheMusicAndTheWaveAndClosesTheDisc) {
  for (const bool disc : {false, true}) {
    SoundGame g;
    if (disc) g.Disc({{2, 5000}});
    g.folder.WriteRaw("m.mid", test::MidiOfLength(5000));
    g.Play("MIDI:m.mid\nCDA:2\nあ\n");
    // Drains everything sent before shutdown, so only what CloseNow sends is compared.
    g.TakeMci();
    g.TakeWaves();
    g.engine->CloseNow();
    const Texts withDisc = {"stop midifile", "stop cdaudio", "close all"};
    EXPECT_EQ(g.TakeMci(), disc ? withDisc : Texts({"stop midifile"}));
    EXPECT_EQ(g.TakeWaves(), Texts({"stop"}));
  }
}

// Before each open, a MIDI command sends two stop and close pairs. In `opened` no piece is open
// yet, so all four fail. In `reopened` the first pair succeeds on the open piece and the second
// pair fails.
TEST(MidiCommand, ClosesThePieceBeforeAndOpensTheNewOne) {
  const Texts opened = {"stop midifile !263", "close midifile !263", "stop midifile !263",
                        "close midifile !263", "open \"t.mid\" type sequencer alias midifile"};
  const Texts reopened = {"stop midifile", "close midifile", "stop midifile !263",
                          "close midifile !263", "open \"t.mid\" type sequencer alias midifile"};
  struct Case {
    const char* scenario;
    bool midiOn;
    Texts mci;
    // The expected gResult. For the file that is not music this is 296, the same code its open
    // failed with. Every other case expects 0.
    int result;
  } cases[] = {
      {"MIDI:t.mid", true, opened + Texts{"stop midifile", "play midifile"}, 0},
      // Opened while MIDI is off: silent until it is switched on.
      {"MIDI:t.mid", false, opened, 0},
      {"MIDI:t.mid\nMIDI:T.MID", true,
       opened + Texts{"stop midifile", "play midifile"} + reopened +
           Texts{"stop midifile", "play midifile"},
       0},
      {"MIDI:OFF", true, kClosedMidi, 0},
      {"MIDI:t.mid\nMIDI:off", true,
       opened + Texts{"stop midifile", "play midifile", "stop midifile", "close midifile"}, 0},
      {"MIDI:not.mid", true,
       Texts{"stop midifile !263", "close midifile !263", "stop midifile !263",
             "close midifile !263", "open \"not.mid\" type sequencer alias midifile !296",
             "stop midifile !263", "play midifile !263"},
       296},
  };
  for (const Case& c : cases) {
    SoundGame g;
    g.folder.WriteRaw("t.mid", test::MidiOfLength(3000));
    g.folder.WriteRaw("not.mid", "plain text, not music");
    // For cases with midiOn false, clicking mnuMidi before the first line runs switches MIDI off,
    // so the piece is opened but not played.
    g.Begin(std::string(c.scenario) + "\nあ\n", c.midiOn ? Texts{} : Texts{"mnuMidi"});
    EXPECT_EQ(g.TakeMci(), c.mci) << c.scenario;
    EXPECT_EQ(g.engine->globals.gResult, c.result) << c.scenario;
    // A file that exists but cannot be opened does not end the game.
    EXPECT_FALSE(g.engine->Ended()) << c.scenario;
  }
}

TEST(MidiCommand, AMissingFileEndsTheGameEvenWhileMidiIsOff) {
  SoundGame g;
  // The menu click switches MIDI off, yet the missing file is still reported and ends the game.
  g.Begin("MIDI:gone.mid\nあ\n", {"mnuMidi"});
  EXPECT_EQ(g.MessageTexts(), Texts({"ファイル gone.mid が見つかりません"}));
  EXPECT_TRUE(g.engine->Ended());
}

// Names are lowercased ("CHIME.WAV" plays chime.wav). gResult is 1 after a successful play and 0
// for a broken file, an ignored name or a stop. "off" in any case stops the player even while
// waves are off. Only a missing file while waves are on gives a message.
TEST(WaveCommand, PlaysWhenWavesAreOnAndStopsWhatever) {
  struct Case {
    const char* scenario;
    bool wavesOn;
    Texts waves;
    int result;
    Texts messages;
  } cases[] = {
      {"WAVE:chime.wav", true, {"play chime.wav"}, 1, {}},
      {"WAVE:CHIME.WAV", true, {"play chime.wav"}, 1, {}},
      {"WAVE:chime.wav\nWAVE:door.wav", true, {"play chime.wav", "play door.wav"}, 1, {}},
      {"WAVE:broken.wav", true, {"play broken.wav"}, 0, {}},
      // While waves are off the name is not even looked at.
      {"WAVE:gone.wav", false, {}, 0, {}},
      {"WAVE:Off", false, {"stop"}, 0, {}},
      {"WAVE:off", true, {"stop"}, 0, {}},
      {"WAVE:gone.wav", true, {}, 0, {"ファイル gone.wav が見つかりません"}},
  };
  for (const Case& c : cases) {
    SoundGame g;
    g.folder.WriteRaw("chime.wav", test::WaveOfLength(300));
    g.folder.WriteRaw("door.wav", test::WaveOfLength(300));
    g.folder.WriteRaw("broken.wav", "RIFF, but nothing more");
    g.Begin(std::string(c.scenario) + "\nあ\n", c.wavesOn ? Texts{} : Texts{"mnuWave"});
    if (!c.messages.empty()) g.TakeWaves();  // the shutdown's stop
    // In the missing-file case the previous drain has already taken every wave call, so this list
    // is compared as empty.
    EXPECT_EQ(g.TakeWaves(), c.waves) << c.scenario;
    EXPECT_EQ(g.engine->globals.gResult, c.result) << c.scenario;
    EXPECT_EQ(g.MessageTexts(), c.messages) << c.scenario;
  }
}

// Cases run on a disc with only tracks 2 and 3. The argument text is used as written in the
// position request, so "03" asks for track 03. A track number past the last track only stops the
// CD.
TEST(CdaCommand, PlaysATrackFromItsStartOrStops) {
  // Track 1 is missing (a data track); tracks 2 and 3 are there.
  struct Case {
    const char* scenario;
    Texts mci;
    std::string track;
    // The expected count of platform diagnostics. Arguments of 0, negative and fractional numbers
    // each add one; a number past the last track adds none.
    size_t diagnostics;
  } cases[] = {
      {"CDA:2",
       {"status cdaudio position track 2 -> 02:00:00:00", "seek cdaudio to 02:00:00:00",
        "play cdaudio"},
       "2",
       0},
      {"CDA:03",
       {"status cdaudio position track 03 -> 03:00:00:00", "seek cdaudio to 03:00:00:00",
        "play cdaudio"},
       "03",
       0},
      // A track the disc lacks cannot be played: silence, and the timer leaves it so.
      {"CDA:1",
       {"status cdaudio position track 1 -> 01:00:00:00", "seek cdaudio to 01:00:00:00",
        "play cdaudio !262"},
       "1",
       0},
      {"CDA:4", {"stop cdaudio"}, "", 0},
      {"CDA:2\nCDA:OFF",
       {"status cdaudio position track 2 -> 02:00:00:00", "seek cdaudio to 02:00:00:00",
        "play cdaudio", "stop cdaudio"},
       "",
       0},
      {"CDA:0", {"stop cdaudio"}, "", 1},
      {"CDA:-2", {"stop cdaudio"}, "", 1},
      {"CDA:2.5", {"stop cdaudio"}, "", 1},
  };
  for (const Case& c : cases) {
    SoundGame g;
    g.Disc({{2, 1000}, {3, 1000}});
    g.Begin(std::string(c.scenario) + "\nあ\n");
    EXPECT_EQ(g.TakeMci(), c.mci) << c.scenario;
    // mCdTrack keeps the argument text as written, even for a track whose play failed. Every case
    // that ends in a stop leaves it empty.
    EXPECT_EQ(g.engine->window.mCdTrack, c.track) << c.scenario;
    EXPECT_EQ(g.platform.diagnostics.size(), c.diagnostics) << c.scenario;
    EXPECT_FALSE(g.engine->Ended()) << c.scenario;
  }
}

TEST(CdaCommand, WithoutADiscEveryTrackStops) {
  SoundGame g;
  g.Play("CDA:1\nあ\n");
  // Without track files the disc failed to open at start, so a CDA line sends only a stop, and
  // that stop fails too.
  EXPECT_EQ(g.TakeMci(), Texts({"open cdaudio shareable !263", "stop cdaudio !263"}));
  EXPECT_EQ(g.engine->window.mCdTrack, "");
}

TEST(CdaCommand, IsIgnoredEntirelyWhileCdMusicIsOff) {
  SoundGame g;
  g.Disc({{2, 1000}});
  // The scenario is written before Start, and the CD is switched off before the first tick can
  // read any line.
  g.folder.WriteScenario("open.scn", "CDA:2\nCDA:x\nCDA:OFF\nあ\n");
  g.engine->Start("");
  g.engine->MenuCommand("mnuCDDA");
  // A value set by hand after the switch-off: any CDA line that touched the track would change it.
  g.engine->window.mCdTrack = "7";
  g.TakeMci();
  // This single advance runs all three CDA lines, including the bad argument "x", while CD music
  // is off.
  g.Advance(g.engine->timerGranularity);
  EXPECT_EQ(g.TakeMci(), Texts{});
  EXPECT_EQ(g.engine->window.mCdTrack, "7");
  EXPECT_TRUE(g.MessageTexts().empty()) << "not even a bad argument is looked at";
}

TEST(CdaCommand, AnArgumentThatIsNoNumberIsAScenarioError) {
  SoundGame g;
  g.Disc({{2, 1000}});
  g.Play("CDA:two\nあ\n");
  EXPECT_EQ(g.MessageTexts(), Texts({"シナリオ記述エラー\n\nEXIT:がありません"}));
  EXPECT_TRUE(g.engine->Ended());
}

// The repeat timer ticks at 500, 1000, 1500, ... ms; the first line is read at 16 ms.
TEST(MusicTimer, KeepsTheCdOnItsTrackByComparingTexts) {
  // What one tick sends to bring the drive back to the wanted track: a stop, then the track's
  // start position requested with the stored text, a seek and a play.
  const Texts restart5 = {"stop cdaudio", "status cdaudio position track 5 -> 05:00:00:00",
                          "seek cdaudio to 05:00:00:00", "play cdaudio"};
  const Texts restart05 = {"stop cdaudio", "status cdaudio position track 05 -> 05:00:00:00",
                           "seek cdaudio to 05:00:00:00", "play cdaudio"};
  struct Case {
    const char* track;
    std::map<int, uint32_t> disc;
    std::vector<Texts> ticks;  // what each of the first four ticks sends
  } cases[] = {
      // Track 5 of 1.2 s, then track 6: the drive moves on and the timer brings it back.
      {"5",
       {{5, 1200}, {6, 5000}},
       {{"status cdaudio current track -> 5"},
        {"status cdaudio current track -> 5"},
        Texts{"status cdaudio current track -> 6"} + restart5,
        {"status cdaudio current track -> 5"}}},
      // Written "05": the drive's "5" never equals it, so it starts again every half second.
      {"05",
       {{5, 1200}, {6, 5000}},
       {Texts{"status cdaudio current track -> 5"} + restart05,
        Texts{"status cdaudio current track -> 5"} + restart05,
        Texts{"status cdaudio current track -> 5"} + restart05,
        Texts{"status cdaudio current track -> 5"} + restart05}},
      // The last track: past its end the drive reports the track after it, and it repeats too.
      {"5",
       {{5, 1200}},
       {{"status cdaudio current track -> 5"},
        {"status cdaudio current track -> 5"},
        Texts{"status cdaudio current track -> 6"} + restart5,
        {"status cdaudio current track -> 5"}}},
  };
  for (const Case& c : cases) {
    SoundGame g;
    g.Disc(c.disc);
    // With MIDI off the timer sends no midifile status, so each tick shows only the CD's traffic.
    g.Begin(std::string("CDA:") + c.track + "\nあ\n", {"mnuMidi"});  // only the CD is watched
    g.TakeMci();
    // 484 ms after the first line at 16 ms brings the clock to the first tick at 500 ms.
    g.Advance(500 - 16);
    for (size_t i = 0; i < c.ticks.size(); ++i) {
      // For track 5 of 1200 ms started at 16 ms, the ticks at 500 and 1000 ms find track 5. At
      // 1500 ms, after the track's end at 1216 ms, the drive reports 6 and the track is restarted;
      // at 2000 ms it reports 5 again.
      EXPECT_EQ(g.TakeMci(), c.ticks[i]) << c.track << " tick " << i + 1;
      g.Advance(500);
    }
  }
}

TEST(MusicTimer, AReplyThatIsNoTrackNumberLeavesTheCdAlone) {
  SoundGame g;
  g.Disc({{2, 1000}});
  g.Begin("CDA:2\nあ\n", {"mnuMidi"});
  // This closes the drive directly through the Mci part, bypassing the engine's own state.
  g.engine->Part<Mci>().Send(g.platform.Sound(), "close cdaudio");  // the disc has gone
  g.TakeMci();
  g.Advance(500);
  // The status request fails and gives no reply, so no stop, seek or play follows it.
  EXPECT_EQ(g.TakeMci(), Texts({"status cdaudio current track !263"}));
}

TEST(MusicTimer, PlaysMidiAgainFromItsStartWhenItHasEnded) {
  SoundGame g;
  g.folder.WriteRaw("loop.mid", test::MidiOfLength(1200));
  // Ticks at 500 and 1000 ms find the piece playing. The tick at 1500 ms finds it stopped and
  // restarts it from 0, so it ends at 2700 ms and the tick at 3000 ms restarts it again.
  g.Play("MIDI:loop.mid\nあ\n");  // plays from 16 ms to 1216 ms
  g.TakeMci();
  const std::vector<Texts> ticks = {
      {"status midifile mode -> playing"},
      {"status midifile mode -> playing"},
      {"status midifile mode -> stopped", "play midifile from 0"},
      {"status midifile mode -> playing"},
      {"status midifile mode -> playing"},
      {"status midifile mode -> stopped", "play midifile from 0"},
  };
  g.Advance(500 - 16);
  for (size_t i = 0; i < ticks.size(); ++i) {
    EXPECT_EQ(g.TakeMci(), ticks[i]) << "tick " << i + 1;
    g.Advance(500);
  }
  // Restarting the piece leaves gResult at 0.
  EXPECT_EQ(g.engine->globals.gResult, 0);
}

TEST(MusicTimer, WatchesOnlyWhatIsWanted) {
  // With no MIDI piece open the status request could only answer 263: it is not sent, and the
  // tick is skipped unless every tick runs. With MIDI off nothing is asked either.
  for (const bool everyTick : {false, true}) {
    SoundGame g;
    // skipIdleTicks decides whether ticks with nothing to watch are skipped. Both settings must
    // give the same MCI traffic.
    g.engine->skipIdleTicks = !everyTick;
    g.folder.WriteRaw("m.mid", test::MidiOfLength(5000));
    g.Begin("あ\nMIDI:m.mid\nい\n");
    // The first line has no music, so these two ticks have no piece to ask about.
    g.Advance(1000);
    EXPECT_EQ(g.TakeMci(), Texts{}) << everyTick;
    // Settling and clicking moves past the first line, which runs MIDI:m.mid and stops at the next
    // line.
    g.Next();
    g.TakeMci();
    g.Advance(500);
    EXPECT_EQ(g.TakeMci(), Texts({"status midifile mode -> playing"})) << everyTick;
    // Once MIDI is switched off, the next tick asks nothing.
    g.engine->MenuCommand("mnuMidi");
    g.TakeMci();
    g.Advance(500);
    EXPECT_EQ(g.TakeMci(), Texts{}) << everyTick;
  }
}

TEST(SoundMenus, SwitchEachChannel) {
  SoundGame g;
  g.Disc({{2, 5000}});
  g.folder.WriteRaw("m.mid", test::MidiOfLength(5000));
  g.Play("MIDI:m.mid\nCDA:2\nあ\n");
  g.TakeMci();
  g.TakeWaves();
  Engine& e = *g.engine;
  // All three channels start out checked.
  for (const char* item : {"mnuMidi", "mnuCDDA", "mnuWave"}) EXPECT_TRUE(g.Checked(item)) << item;

  e.MenuCommand("mnuWave");
  // Switching waves off sends a stop; switching them on again sends nothing.
  EXPECT_EQ(g.TakeWaves(), Texts({"stop"}));
  EXPECT_EQ(e.globals.gWaveOn, kFalse);
  e.MenuCommand("mnuWave");
  EXPECT_EQ(g.TakeWaves(), Texts{});
  EXPECT_EQ(e.globals.gWaveOn, kTrue);
  EXPECT_TRUE(g.Checked("mnuWave"));

  e.MenuCommand("mnuMidi");
  EXPECT_EQ(g.TakeMci(), Texts({"stop midifile"}));
  EXPECT_EQ(e.globals.gMidiOn, kFalse);
  EXPECT_FALSE(g.Checked("mnuMidi"));
  e.MenuCommand("mnuMidi");
  // Switching MIDI back on replays the open piece with a stop and a play.
  EXPECT_EQ(g.TakeMci(), Texts({"stop midifile", "play midifile"}));
  EXPECT_EQ(e.globals.gMidiOn, kTrue);

  e.MenuCommand("mnuCDDA");
  EXPECT_EQ(g.TakeMci(), Texts({"stop cdaudio"}));
  // Switching the CD off stops it and forgets the track, which is why switching it back on sends
  // nothing.
  EXPECT_EQ(e.window.mCdTrack, "");
  EXPECT_EQ(e.globals.gCddaOn, kFalse);
  EXPECT_FALSE(g.Checked("mnuCDDA"));
  e.MenuCommand("mnuCDDA");
  EXPECT_EQ(g.TakeMci(), Texts{});
  EXPECT_EQ(e.globals.gCddaOn, kTrue);
  // Switched on again, the CD stays silent until the next CDA command.
  g.Advance(500);
  // With no track kept, the timer asks only about the MIDI piece.
  EXPECT_EQ(g.TakeMci(), Texts({"status midifile mode -> playing"}));
  EXPECT_FALSE(g.platform.silentSound.cd.Playing());
}

TEST(SoundMenus, MidiOpenedWhileOffStartsWhenSwitchedOn) {
  SoundGame g;
  g.folder.WriteRaw("m.mid", test::MidiOfLength(5000));
  g.Begin("MIDI:m.mid\nあ\n", {"mnuMidi"});
  // The piece was opened while MIDI was off, so nothing plays until the menu switches it on.
  EXPECT_FALSE(g.platform.Sound().Midi().Playing());
  g.engine->MenuCommand("mnuMidi");
  EXPECT_TRUE(g.platform.Sound().Midi().Playing());
}

}  // namespace
}  // namespace zurik
