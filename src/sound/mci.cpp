/*
 * Interprets MCI-style command strings for a CD drive and one MIDI sequencer. Send splits the
 * command into words, checks the verb and the device name, and handles open and close itself.
 * Other verbs go to the CD or MIDI handler, which match the remaining words against fixed keyword
 * lists. Each answer is a code, plus text for status replies. The open state lives in cdOpen_ and
 * sequencerAlias_, so a device must be opened before it takes other commands.
 */
#include "sound/mci.h"

#include <cstdio>
#include <optional>
#include <vector>

#include "base/text_util.h"

namespace zurik {

namespace {

// CD positions count frames at 75 per second.
constexpr uint32_t kFramesPerSecond = 75;

bool IsBlank(char c) {
  return c == ' ' || c == '\t';
}

// The command's words; a double-quoted word keeps its blanks and loses its quotes.
std::optional<std::vector<std::string>> SplitWords(std::string_view s) {
  std::vector<std::string> words;
  size_t i = 0;
  while (i < s.size()) {
    if (IsBlank(s[i])) {
      ++i;
      continue;
    }
    // An unmatched quote makes the whole command fail.
    if (s[i] == '"') {
      const size_t close = s.find('"', i + 1);
      if (close == std::string_view::npos) return std::nullopt;
      words.emplace_back(s.substr(i + 1, close - i - 1));
      i = close + 1;
      continue;
    }
    // A bare word runs to the next blank, so a quote inside it stays part of the word.
    size_t end = i;
    while (end < s.size() && !IsBlank(s[end])) ++end;
    words.emplace_back(s.substr(i, end - i));
    i = end;
  }
  return words;
}

// A whole number of at most nine digits, nothing else.
std::optional<int> Digits(std::string_view s) {
  // Nine digits keep the value below 10^9, which fits in an int.
  if (s.empty() || s.size() > 9) return std::nullopt;
  int value = 0;
  for (char c : s) {
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + (c - '0');
  }
  return value;
}

// The words after the device name, matched against keywords without regard to letter case.
class Args {
 public:
  Args(const std::vector<std::string>& words, size_t first) : words_(words), next_(first) {}
  bool Done() const { return next_ >= words_.size(); }
  bool Rest(std::initializer_list<std::string_view> keywords) const {
    // Send builds Args only after checking there are at least two words, so next_ never passes the
    // word count and this subtraction cannot wrap; the whole rest must match, so extra words fail.
    if (words_.size() - next_ != keywords.size()) return false;
    size_t i = next_;
    for (std::string_view k : keywords)
      if (!EqualsNoCase(words_[i++], k)) return false;
    return true;
  }
  // The keywords, then exactly one more word, which is returned.
  std::optional<std::string> RestThenValue(std::initializer_list<std::string_view> keywords) const {
    if (words_.size() - next_ != keywords.size() + 1) return std::nullopt;
    size_t i = next_;
    for (std::string_view k : keywords)
      if (!EqualsNoCase(words_[i++], k)) return std::nullopt;
    return words_[i];
  }

 private:
  const std::vector<std::string>& words_;
  size_t next_;
};

MciAnswer Code(int code) {
  return {code, ""};
}
MciAnswer Reply(std::string text) {
  return {kMciOk, std::move(text)};
}

MciAnswer CdStatus(CdDrive& cd, const Args& a) {
  if (a.Rest({"number", "of", "tracks"})) return Reply(std::to_string(cd.TrackCount()));
  if (a.Rest({"current", "track"})) return Reply(std::to_string(cd.Position().track));
  // With a track number, the reply is the start of that track, such as 03:00:00:00.
  if (a.Rest({"position"})) return Reply(FormatCdPosition(cd.Position()));
  if (const auto n = a.RestThenValue({"position", "track"})) {
    const auto track = Digits(*n);
    if (!track) return Code(kMciBadInteger);
    if (*track < 1 || *track > cd.TrackCount()) return Code(kMciOutOfRange);
    return Reply(FormatCdPosition({*track, 0}));
  }
  return Code(kMciUnrecognizedKeyword);
}

MciAnswer CdCommand(CdDrive& cd, std::string_view verb, const Args& a) {
  if (EqualsNoCase(verb, "status")) return CdStatus(cd, a);
  if (EqualsNoCase(verb, "seek")) {
    const auto to = a.RestThenValue({"to"});
    // "seek cdaudio to" with no value is a missing parameter; any other wording is an unrecognized
    // keyword.
    if (!to) return Code(a.Rest({"to"}) ? kMciMissingParameter : kMciUnrecognizedKeyword);
    CdPosition p;
    if (!ParseCdPosition(*to, p)) return Code(kMciBadTimeFormat);
    return Code(cd.Seek(p) ? kMciOk : kMciOutOfRange);
  }
  // The remaining verbs take no words after the device.
  if (!a.Done()) return Code(kMciUnrecognizedKeyword);
  if (EqualsNoCase(verb, "play")) return Code(cd.Play() ? kMciOk : kMciHardware);
  if (EqualsNoCase(verb, "stop")) {
    cd.Stop();
    return Code(kMciOk);
  }
  return Code(kMciUnrecognizedCommand);
}

MciAnswer MidiCommand(MidiSequencer& midi, std::string_view verb, const Args& a) {
  if (EqualsNoCase(verb, "status")) {
    if (!a.Rest({"mode"})) return Code(kMciUnrecognizedKeyword);
    return Reply(midi.Playing() ? "playing" : "stopped");
  }
  if (EqualsNoCase(verb, "play")) {
    if (const auto from = a.RestThenValue({"from"})) {
      const auto ms = Digits(*from);
      if (!ms) return Code(kMciBadInteger);
      // "play from 0" rewinds before playing.
      if (*ms != 0) return Code(kMciOutOfRange);  // only the start is a known position
      midi.Rewind();
    } else if (!a.Done()) {
      return Code(kMciUnrecognizedKeyword);
    }
    midi.Play();
    return Code(kMciOk);
  }
  if (!a.Done()) return Code(kMciUnrecognizedKeyword);
  if (EqualsNoCase(verb, "stop")) {
    midi.Stop();
    return Code(kMciOk);
  }
  return Code(kMciUnrecognizedCommand);
}

// open and close are known here but are handled by Send before any routing.
bool KnownVerb(std::string_view verb) {
  for (std::string_view v : {"open", "close", "play", "stop", "seek", "status"})
    if (EqualsNoCase(verb, v)) return true;
  return false;
}

}  // namespace

std::string FormatCdPosition(CdPosition p) {
  // 61500 ms gives 4612 frames and 61 seconds, so track 2 prints as 02:01:01:37.
  const uint64_t frames = uint64_t{p.ms} * kFramesPerSecond / 1000;
  const uint64_t seconds = frames / kFramesPerSecond;
  char text[64];
  std::snprintf(text, sizeof text, "%02d:%02llu:%02llu:%02llu", p.track,
                static_cast<unsigned long long>(seconds / 60),
                static_cast<unsigned long long>(seconds % 60),
                static_cast<unsigned long long>(frames % kFramesPerSecond));
  return text;
}

bool ParseCdPosition(std::string_view text, CdPosition& p) {
  std::optional<int> field[4];
  for (int i = 0; i < 4; ++i) {
    // The first three fields end at a colon and the fourth takes the rest, so 02:01:01:37 gives
    // track 2, 1 minute, 1 second and 37 frames.
    const size_t colon = i < 3 ? text.find(':') : text.size();
    if (colon == std::string_view::npos) return false;
    field[i] = Digits(text.substr(0, colon));
    if (!field[i]) return false;
    text.remove_prefix(i < 3 ? colon + 1 : colon);
  }
  constexpr int kMaxMinutes = 999;
  if (*field[1] > kMaxMinutes || *field[2] >= 60 || *field[3] >= static_cast<int>(kFramesPerSecond))
    return false;
  p.track = *field[0];
  // That example gives 61000 + 37 * 1000 / 75 = 61493 ms, with the frames rounded down.
  p.ms = static_cast<uint32_t>((*field[1] * 60 + *field[2]) * 1000) +
         static_cast<uint32_t>(*field[3]) * 1000 / kFramesPerSecond;
  return true;
}

bool Mci::IsOpen(std::string_view device) const {
  if (EqualsNoCase(device, "cdaudio")) return cdOpen_;
  // The sequencer answers only to the alias it was opened with, matched without regard to case.
  return !sequencerAlias_.empty() && EqualsNoCase(device, sequencerAlias_);
}

MciAnswer Mci::Send(SoundDevices& devices, std::string_view command) {
  const auto words = SplitWords(command);
  if (!words) return Code(kMciNoClosingQuote);
  // The verb is checked before the device, so an unknown verb alone gives an unrecognized command
  // and a known verb alone gives a missing parameter.
  if (words->empty() || !KnownVerb((*words)[0])) return Code(kMciUnrecognizedCommand);
  const std::string& verb = (*words)[0];
  if (words->size() < 2) return Code(kMciMissingParameter);
  const std::string& device = (*words)[1];
  const Args args(*words, 2);

  if (EqualsNoCase(verb, "open")) {
    if (EqualsNoCase(device, "cdaudio")) {
      // Only shareable may follow cdaudio, and opening it twice reports the device as already
      // open.
      if (!args.Done() && !args.Rest({"shareable"})) return Code(kMciUnrecognizedKeyword);
      if (cdOpen_) return Code(kMciDeviceOpen);
      // A game without track files has no disc, and so no CD device.
      if (!devices.Cd().Open()) return Code(kMciInvalidDeviceName);
      cdOpen_ = true;
      return Code(kMciOk);
    }
    // For a sequencer the device word is the file name, and the command must end with "type
    // sequencer alias" and the alias.
    const auto alias = args.RestThenValue({"type", "sequencer", "alias"});
    if (!alias) return Code(kMciUnrecognizedKeyword);
    // The alias may not be cdaudio, all or the alias already open, the names Send treats
    // specially.
    if (EqualsNoCase(*alias, "cdaudio") || EqualsNoCase(*alias, "all") ||
        EqualsNoCase(*alias, sequencerAlias_))
      return Code(kMciDuplicateAlias);
    if (!sequencerAlias_.empty()) return Code(kMciDeviceOpen);  // one MIDI file at a time
    if (!devices.Midi().Open(device)) return Code(kMciInvalidFile);
    sequencerAlias_ = *alias;
    return Code(kMciOk);
  }

  if (EqualsNoCase(verb, "close")) {
    if (!args.Done()) return Code(kMciUnrecognizedKeyword);
    const bool all = EqualsNoCase(device, "all");
    const bool cd = all || EqualsNoCase(device, "cdaudio");
    const bool midi = all || (!sequencerAlias_.empty() && EqualsNoCase(device, sequencerAlias_));
    // "close all" succeeds even when nothing is open; a named device must be open to be closed.
    if (!all && !(cd && cdOpen_) && !midi) return Code(kMciInvalidDeviceName);
    if (cd && cdOpen_) {
      devices.Cd().Close();
      cdOpen_ = false;
    }
    if (midi && !sequencerAlias_.empty()) {
      devices.Midi().Close();
      sequencerAlias_.clear();
    }
    return Code(kMciOk);
  }

  // A device that is not open, or an unknown name, gets an invalid device name code.
  if (EqualsNoCase(device, "cdaudio") && cdOpen_) return CdCommand(devices.Cd(), verb, args);
  if (!sequencerAlias_.empty() && EqualsNoCase(device, sequencerAlias_))
    return MidiCommand(devices.Midi(), verb, args);
  return Code(kMciInvalidDeviceName);
}

}  // namespace zurik
