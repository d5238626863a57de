/*
 * Tests Mci, the interpreter for the text media commands the game sends to CD audio and MIDI,
 * against recording fake devices. Each Case sends some commands first, clears the record, sends
 * one command and checks the numeric code, the text reply and the exact device calls, so a case
 * also shows which checks are made before any device is touched. Commands match regardless of
 * letter case and extra blanks. The CD answers under "cdaudio", the sequencer only under the
 * "midifile" alias, and "close all" closes whichever of them is open.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "sound/mci.h"

namespace zurik {
namespace {

// Devices that record each call and answer from a small script: a disc of five tracks on which
// track 4 cannot be played, and MIDI files whose names hold "bad" cannot be opened.
struct Recorder {
  // One log shared by both fake devices, so entries follow the order of calls across devices.
  std::vector<std::string> calls;
  void Call(std::string what) { calls.push_back(std::move(what)); }
};

// Starts at track 2 and 1000 ms, which the position reply shows as 02:00:01:00. A seek beyond
// track 5 fails without moving, and playing fails while on track 4.
struct FakeCd : CdDrive {
  Recorder& r;
  CdPosition at{2, 1000};
  explicit FakeCd(Recorder& rec) : r(rec) {}
  // The comma operator records the call and then returns the answer.
  bool Open() override { return r.Call("cd.Open"), true; }
  void Close() override { r.Call("cd.Close"); }
  int TrackCount() override { return r.Call("cd.TrackCount"), 5; }
  bool Seek(CdPosition p) override {
    r.Call("cd.Seek " + std::to_string(p.track) + " " + std::to_string(p.ms));
    if (p.track > 5) return false;
    at = p;
    return true;
  }
  bool Play() override { return r.Call("cd.Play"), at.track != 4; }
  void Stop() override { r.Call("cd.Stop"); }
  CdPosition Position() override { return r.Call("cd.Position"), at; }
};

// Opening fails for any path containing "bad". Play sets the playing flag and Stop clears it,
// while Rewind leaves it alone.
struct FakeMidi : MidiSequencer {
  Recorder& r;
  bool playing = false;
  explicit FakeMidi(Recorder& rec) : r(rec) {}
  bool Open(const std::string& path) override {
    r.Call("midi.Open " + path);
    return path.find("bad") == std::string::npos;
  }
  void Close() override { r.Call("midi.Close"); }
  void Play() override { r.Call("midi.Play"), playing = true; }
  void Rewind() override { r.Call("midi.Rewind"); }
  void Stop() override { r.Call("midi.Stop"), playing = false; }
  bool Playing() override { return r.Call("midi.Playing"), playing; }
};

// Wave calls are not recorded, so they never appear in a case's expected calls.
struct FakeWave : WavePlayer {
  bool Play(const std::string&) override { return true; }
  void Stop() override {}
};

// r is declared before cd and midi, which hold it by reference, so it is constructed first. This
// order must be kept.
struct FakeDevices : SoundDevices {
  Recorder r;
  FakeCd cd{r};
  FakeMidi midi{r};
  FakeWave wave;
  MidiSequencer& Midi() override { return midi; }
  CdDrive& Cd() override { return cd; }
  WavePlayer& Wave() override { return wave; }
};

const std::string kOpenCd = "open cdaudio shareable";
const std::string kOpenMidi = "open \"/game/a b.mid\" type sequencer alias midifile";

// before holds setup commands, and calls lists the exact device calls the one command must cause.
struct Case {
  std::vector<std::string> before;  // sent first, their calls not counted
  std::string command;
  int code;
  std::string reply;
  std::vector<std::string> calls;
};

// Fresh devices and a fresh Mci for every case, so no open device carries over between cases.
void Check(const Case& c) {
  FakeDevices devices;
  Mci mci;
  for (const std::string& b : c.before) mci.Send(devices, b);
  devices.r.calls.clear();
  const MciAnswer answer = mci.Send(devices, c.command);
  EXPECT_EQ(answer.code, c.code) << c.command;
  EXPECT_EQ(answer.reply, c.reply) << c.command;
  EXPECT_EQ(devices.r.calls, c.calls) << c.command;
}

// A second open answers kMciDeviceOpen without a call. "position track N" answers from the track
// count without moving. Track 0 and malformed numbers are refused before the count is asked, and
// track 6 after it. For seek, 03:01:02:15 becomes 60000 + 2000 + 15 frames of 1000/75 ms, which is
// 62200 ms. Seconds must be under 60 and frames under 75. Track 9 reaches the drive, which refuses
// it. Playing track 4 gives kMciHardware.
TEST(Mci, TheCdDeviceAnswersTheGamesCommands) {
  const Case cases[] = {
      {{}, kOpenCd, 0, "", {"cd.Open"}},
      {{}, "open cdaudio", 0, "", {"cd.Open"}},
      {{kOpenCd}, kOpenCd, kMciDeviceOpen, "", {}},
      {{kOpenCd}, "status cdaudio number of tracks", 0, "5", {"cd.TrackCount"}},
      {{kOpenCd}, "STATUS CDAudio Number Of Tracks", 0, "5", {"cd.TrackCount"}},
      {{kOpenCd}, "  status   cdaudio current track  ", 0, "2", {"cd.Position"}},
      {{kOpenCd}, "status cdaudio position", 0, "02:00:01:00", {"cd.Position"}},
      {{kOpenCd}, "status cdaudio position track 3", 0, "03:00:00:00", {"cd.TrackCount"}},
      {{kOpenCd}, "status cdaudio position track 05", 0, "05:00:00:00", {"cd.TrackCount"}},
      {{kOpenCd}, "status cdaudio position track 0", kMciOutOfRange, "", {}},
      {{kOpenCd}, "status cdaudio position track 6", kMciOutOfRange, "", {"cd.TrackCount"}},
      {{kOpenCd}, "status cdaudio position track 2.5", kMciBadInteger, "", {}},
      {{kOpenCd}, "status cdaudio position track -1", kMciBadInteger, "", {}},
      {{kOpenCd}, "status cdaudio position track", kMciUnrecognizedKeyword, "", {}},
      {{kOpenCd}, "status cdaudio mode", kMciUnrecognizedKeyword, "", {}},
      {{kOpenCd}, "seek cdaudio to 03:00:00:00", 0, "", {"cd.Seek 3 0"}},
      {{kOpenCd}, "seek cdaudio to 03:01:02:15", 0, "", {"cd.Seek 3 62200"}},
      {{kOpenCd}, "seek cdaudio to 09:00:00:00", kMciOutOfRange, "", {"cd.Seek 9 0"}},
      {{kOpenCd}, "seek cdaudio to ", kMciMissingParameter, "", {}},
      {{kOpenCd}, "seek cdaudio to 3", kMciBadTimeFormat, "", {}},
      {{kOpenCd}, "seek cdaudio to 03:00:60:00", kMciBadTimeFormat, "", {}},
      {{kOpenCd}, "seek cdaudio to 03:00:00:75", kMciBadTimeFormat, "", {}},
      {{kOpenCd}, "seek cdaudio 03:00:00:00", kMciUnrecognizedKeyword, "", {}},
      {{kOpenCd}, "play cdaudio", 0, "", {"cd.Play"}},
      {{kOpenCd, "seek cdaudio to 04:00:00:00"}, "play cdaudio", kMciHardware, "", {"cd.Play"}},
      {{kOpenCd}, "play cdaudio from 1", kMciUnrecognizedKeyword, "", {}},
      {{kOpenCd}, "stop cdaudio", 0, "", {"cd.Stop"}},
      {{kOpenCd}, "close cdaudio", 0, "", {"cd.Close"}},
      {{kOpenCd, "close cdaudio"}, "stop cdaudio", kMciInvalidDeviceName, "", {}},
      {{}, "status cdaudio number of tracks", kMciInvalidDeviceName, "", {}},
      {{}, "stop cdaudio", kMciInvalidDeviceName, "", {}},
      {{}, "close cdaudio", kMciInvalidDeviceName, "", {}},
  };
  for (const Case& c : cases) Check(c);
}

// The path may be quoted or bare. Opening needs "type sequencer" and the alias "midifile"; the
// "cdaudio" name is refused as a duplicate. A second open under another alias gives
// kMciDeviceOpen. "from 0" rewinds before playing, and any other start is out of range. The mode
// reply comes from Playing. A failed open leaves the alias unknown.
TEST(Mci, TheSequencerAnswersUnderItsAlias) {
  const std::string opened = "open \"/game/a b.mid\" type sequencer alias midifile";
  const Case cases[] = {
      {{}, kOpenMidi, 0, "", {"midi.Open /game/a b.mid"}},
      {{}, "open /game/x.mid type sequencer alias midifile", 0, "", {"midi.Open /game/x.mid"}},
      {{}, "OPEN \"/game/x.mid\" TYPE Sequencer ALIAS midifile", 0, "", {"midi.Open /game/x.mid"}},
      {{},
       "open \"/game/bad.mid\" type sequencer alias midifile",
       kMciInvalidFile,
       "",
       {"midi.Open /game/bad.mid"}},
      {{}, "open \"/game/a.mid type sequencer alias midifile", kMciNoClosingQuote, "", {}},
      {{}, "open \"/game/a.mid\" type waveaudio alias midifile", kMciUnrecognizedKeyword, "", {}},
      {{}, "open \"/game/a.mid\" alias midifile", kMciUnrecognizedKeyword, "", {}},
      {{}, "open \"/game/a.mid\" type sequencer alias cdaudio", kMciDuplicateAlias, "", {}},
      {{kOpenMidi}, kOpenMidi, kMciDuplicateAlias, "", {}},
      {{kOpenMidi}, "open \"/game/c.mid\" type sequencer alias other", kMciDeviceOpen, "", {}},
      {{kOpenMidi}, "play midifile", 0, "", {"midi.Play"}},
      {{kOpenMidi}, "PLAY MidiFile", 0, "", {"midi.Play"}},
      {{kOpenMidi}, "play midifile from 0", 0, "", {"midi.Rewind", "midi.Play"}},
      {{kOpenMidi}, "play midifile from 500", kMciOutOfRange, "", {}},
      {{kOpenMidi}, "play midifile from x", kMciBadInteger, "", {}},
      {{kOpenMidi}, "play midifile to 0", kMciUnrecognizedKeyword, "", {}},
      {{kOpenMidi}, "status midifile mode", 0, "stopped", {"midi.Playing"}},
      {{kOpenMidi, "play midifile"}, "status midifile mode", 0, "playing", {"midi.Playing"}},
      {{kOpenMidi}, "status midifile position", kMciUnrecognizedKeyword, "", {}},
      {{kOpenMidi}, "stop midifile", 0, "", {"midi.Stop"}},
      {{kOpenMidi}, "close midifile", 0, "", {"midi.Close"}},
      {{kOpenMidi, "close midifile"}, "play midifile", kMciInvalidDeviceName, "", {}},
      {{"open \"/game/bad.mid\" type sequencer alias midifile"},
       "stop midifile",
       kMciInvalidDeviceName,
       "",
       {}},
      {{}, "play midifile", kMciInvalidDeviceName, "", {}},
      {{}, "play midifile from 0", kMciInvalidDeviceName, "", {}},
      {{}, "status midifile mode", kMciInvalidDeviceName, "", {}},
      {{}, "stop midifile", kMciInvalidDeviceName, "", {}},
      {{}, "close midifile", kMciInvalidDeviceName, "", {}},
  };
  for (const Case& c : cases) Check(c);
}

// "close all" closes the CD before MIDI and succeeds with nothing open. Unknown verbs are
// unrecognized commands, a verb without a device is a missing parameter, a lone quote is unclosed,
// and an embedded NUL keeps the device name from matching.
TEST(Mci, CloseAllClosesWhatIsOpenAndAnythingElseIsAnError) {
  const Case cases[] = {
      {{}, "close all", 0, "", {}},
      {{kOpenCd, kOpenMidi}, "close all", 0, "", {"cd.Close", "midi.Close"}},
      {{kOpenCd, kOpenMidi, "close all"}, "stop midifile", kMciInvalidDeviceName, "", {}},
      {{kOpenCd, kOpenMidi, "close all"}, "stop cdaudio", kMciInvalidDeviceName, "", {}},
      {{kOpenCd}, "close all now", kMciUnrecognizedKeyword, "", {}},
      {{}, "", kMciUnrecognizedCommand, "", {}},
      {{}, "   ", kMciUnrecognizedCommand, "", {}},
      {{}, "eject cdaudio", kMciUnrecognizedCommand, "", {}},
      {{kOpenCd}, "set cdaudio time format tmsf", kMciUnrecognizedCommand, "", {}},
      {{kOpenCd}, "pause cdaudio", kMciUnrecognizedCommand, "", {}},
      {{}, "play", kMciMissingParameter, "", {}},
      {{}, "play videodisc", kMciInvalidDeviceName, "", {}},
      {{}, "\"", kMciNoClosingQuote, "", {}},
      {{}, std::string("play cd\0audio", 13), kMciInvalidDeviceName, "", {}},
  };
  for (const Case& c : cases) Check(c);
}

// When the drive cannot open, the open is refused and the device stays closed, so the later status
// never reaches the drive.
TEST(Mci, ANoDiscDriveLeavesTheDeviceClosed) {
  struct NoDisc : FakeDevices {
    struct Empty : FakeCd {
      using FakeCd::FakeCd;
      bool Open() override { return r.Call("cd.Open"), false; }
    } empty{r};
    CdDrive& Cd() override { return empty; }
  } devices;
  Mci mci;
  EXPECT_EQ(mci.Send(devices, kOpenCd).code, kMciInvalidDeviceName);
  EXPECT_EQ(mci.Send(devices, "status cdaudio number of tracks").code, kMciInvalidDeviceName);
  EXPECT_EQ(devices.r.calls, std::vector<std::string>({"cd.Open"}));
}

// Formats and parses each position, which must come back within 14 ms because of frame rounding.
// The last position, 4,140,000 ms, is 69 minutes, so minutes are not limited to 59. Wrong part
// counts, letters, an empty part, a four-digit minutes part and a negative frame are all refused.
TEST(Mci, APositionReplyIsTakenBackBySeek) {
  for (const CdPosition p : {CdPosition{1, 0}, CdPosition{12, 59'986}, CdPosition{99, 4'140'000}}) {
    CdPosition back;
    ASSERT_TRUE(ParseCdPosition(FormatCdPosition(p), back)) << FormatCdPosition(p);
    EXPECT_EQ(back.track, p.track);
    EXPECT_NEAR(back.ms, p.ms, 14) << "a frame is 1/75 s";
  }
  CdPosition p;
  for (const char* bad : {"", "1", "01:00:00", "01:00:00:00:00", "a1:00:00:00", "01::00:00",
                          "01:1000:00:00", "01:00:00:-1"})
    EXPECT_FALSE(ParseCdPosition(bad, p)) << bad;
}

}  // namespace
}  // namespace zurik
