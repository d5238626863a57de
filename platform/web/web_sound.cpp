/*
 * Wraps the silent devices that keep the game's sound time, forwarding each call to them and then
 * telling the page through js_sound. MIDI and waves are told at once. The CD is told lazily: its
 * calls only set changed_, and Follow, run from the platform's sleeps and turns, compares the
 * drive's sounding track with what the page plays.
 */
#include "platform/web/web_sound.h"

#include <emscripten.h>

// The page's side is Module.page.sound (page/zurik-sound.js).
EM_JS(void, js_sound, (const char* what, const char* path, int a, int b),
      { Module.page.sound(UTF8ToString(what), UTF8ToString(path), a, b); });
// The piece's bytes, copied by the page.
EM_JS(void, js_midi_open, (const char* bytes, int size),
      { Module.page.sound("midiOpen", HEAPU8.slice(bytes, bytes + size), 0, 0); });

namespace zurik {

namespace {

void Tell(const char* what, const std::string& path = {}, int a = 0, int b = 0) {
  js_sound(what, path.c_str(), a, b);
}

}  // namespace

// Holds references into `time`, so the SilentSound must outlive this object.
WebSound::WebSound(SilentSound& time) : midi_(time.midi), cd_(time.cd), wave_(time.wave) {}

void WebSound::SetVolumes(int musicPercent, int effectsPercent) {
  Tell("volumes", {}, musicPercent, effectsPercent);
}

bool WebSound::PageMidi::Open(const std::string& path) {
  // A failed open still closes the page's piece, so the page drops any piece it had.
  if (!time_.Open(path)) {
    Tell("midiClose");
    return false;
  }
  // The page copies the bytes, so the silent sequencer's buffer is not kept.
  js_midi_open(time_.FileBytes().data(), static_cast<int>(time_.FileBytes().size()));
  return true;
}

void WebSound::PageMidi::Close() {
  time_.Close();
  Tell("midiClose");
}

void WebSound::PageMidi::Play() {
  time_.Play();
  // The page hears "midiPlay" only when the silent sequencer really is playing afterwards.
  if (time_.Playing()) Tell("midiPlay");
}

void WebSound::PageMidi::Rewind() {
  time_.Rewind();
  Tell("midiRewind");
}

void WebSound::PageMidi::Stop() {
  time_.Stop();
  Tell("midiStop");
}

void WebSound::PageCd::Close() {
  drive_.Close();
  changed_ = true;
}

bool WebSound::PageCd::Seek(CdPosition p) {
  const bool done = drive_.Seek(p);
  changed_ = true;
  return done;
}

bool WebSound::PageCd::Play() {
  const bool wasPlaying = drive_.Playing();
  if (!drive_.Play()) return false;
  if (!wasPlaying) changed_ = true;  // playing on needs nothing new
  return true;
}

void WebSound::PageCd::Stop() {
  // Stopping a drive that is not playing sends nothing and sets no change.
  if (!drive_.Playing()) return;
  drive_.Stop();
  changed_ = true;
}

std::optional<uint32_t> WebSound::PageCd::Follow() {
  const std::optional<CdPosition> sounding = drive_.Sounding();
  if (!sounding) {
    if (sounding_) Tell("cdStop");
    sounding_ = 0;
  } else if (changed_ || sounding->track != sounding_) {
    Tell("cdPlay", drive_.TrackFile(sounding->track), static_cast<int>(sounding->ms));
    sounding_ = sounding->track;
  }
  // Cleared on every call, so each change is told once.
  changed_ = false;
  return drive_.TimeToNextChange();
}

bool WebSound::PageWave::Play(const std::string& path) {
  if (!silent_.Play(path)) return false;
  Tell("wavePlay", path);
  return true;
}

void WebSound::PageWave::Stop() {
  silent_.Stop();
  Tell("waveStop");
}

}  // namespace zurik
