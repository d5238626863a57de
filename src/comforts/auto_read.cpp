#include "comforts/auto_read.h"

#include "comforts/comforts.h"
#include "kernel/engine.h"
#include "text/input.h"

namespace zurik {

namespace {

constexpr uint32_t kBasePauseMs = 1000;
constexpr uint32_t kPausePerCharacterMs = 100;  // about ten characters a second

}  // namespace

uint32_t AutoReadPause(int characters) {
  return kBasePauseMs +
         kPausePerCharacterMs * static_cast<uint32_t>(characters > 0 ? characters : 0);
}

void SetAutoRead(Engine& e, bool on) {
  e.Part<Comforts>().autoRead = on;
  e.Part<Comforts>().autoWaitSince.reset();
  ComfortsChanged(e);
}

void AutoReadStep(Engine& e) {
  Comforts& c = e.Part<Comforts>();
  if (!ComfortMayGoOn(e)) {
    c.autoWaitSince.reset();
    return;
  }
  const uint64_t now = e.platform.TimeGetTime();
  if (!c.autoWaitSince) {
    // A wait after a text line lasts by its length; one after an effect, the base pause.
    const bool atText = e.current.number == c.textNumber && e.current.file == c.textFile;
    c.autoWaitSince = now;
    c.autoPause = AutoReadPause(atText ? c.textChars : 0);
    return;
  }
  if (now - *c.autoWaitSince < c.autoPause) return;
  c.autoWaitSince.reset();
  Form_Click(e);
}

}  // namespace zurik
