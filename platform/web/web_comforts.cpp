// The reader's comforts in the page: screenshots offered as downloads, and reading aloud
// through the browser's speech synthesis (page/zurik-comforts.js).
#include <emscripten.h>

#include "platform/files/screenshot_file.h"
#include "platform/web/web_platform.h"

EM_JS(void, js_download, (const char* name, const char* bytes, int size, const char* type), {
  Module.page.download(UTF8ToString(name), HEAPU8.slice(bytes, bytes + size), UTF8ToString(type));
});
// 0 while the browser has not said yet whether it can speak, 1 when it can, 2 when it cannot,
// with the reason in `why` (a buffer of `room` bytes).
EM_JS(int, js_speech_state, (char* why, int room), {
  const state = Module.page.speech.state();
  stringToUTF8(state.why || "", why, room);
  return state.known ? (state.why ? 2 : 1) : 0;
});
EM_JS(void, js_speak, (const char* text, const char* language),
      { Module.page.speech.speak(UTF8ToString(text), UTF8ToString(language)); });
EM_JS(void, js_stop_speaking, (), { Module.page.speech.stop(); });

namespace zurik {

std::optional<std::string> WebPlatform::SaveScreenshot(const Image& frame, const std::string& game,
                                                       std::string& error) {
  const std::optional<std::string> png = ScreenshotPng(frame, error);
  if (!png) return std::nullopt;
  // The browser's downloads folder gives a second picture of the same second a name of its own.
  const std::string name = ScreenshotFileName(game, LocalNow());
  js_download(name.c_str(), png->data(), static_cast<int>(png->size()), "image/png");
  return name;
}

std::optional<std::string> WebPlatform::SpeechUnavailable() {
  // The browser says within moments (the page gives it two seconds at most).
  char why[256];
  int state;
  while ((state = js_speech_state(why, sizeof why)) == 0) emscripten_sleep(50);
  if (state == 2) return std::string(why);
  return std::nullopt;
}

bool WebPlatform::SpeechKnown() {
  char why[256];
  return js_speech_state(why, sizeof why) != 0;
}

void WebPlatform::Speak(const std::string& text, const std::string& language) {
  js_speak(text.c_str(), language.c_str());
}

void WebPlatform::StopSpeaking() {
  js_stop_speaking();
}

}  // namespace zurik
