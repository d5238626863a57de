/*
 * Loads speech-dispatcher's C library at run time with dlopen and reaches its calls through
 * pointers found by dlsym. Connect makes the single attempt to connect, either on the probe thread
 * or in the first caller. tried_ keeps later calls from retrying, and why_ keeps the reason for a
 * failure. Say, Stop and Unavailable each connect first.
 */
#include "platform/speech/speech_service.h"

#include <dlfcn.h>
#include <speech-dispatcher/libspeechd.h>

namespace zurik {

struct SpeechService::Api {
  // Each pointer's type is taken from the library header's own declaration, so calls are checked
  // against it.
  decltype(&spd_open) open;
  decltype(&spd_close) close;
  decltype(&spd_say) say;
  decltype(&spd_cancel) cancel;
  decltype(&spd_set_language) setLanguage;
};

namespace {

SPDConnection* AsConnection(void* connection) {
  return static_cast<SPDConnection*>(connection);
}

template <typename F>
bool Resolve(void* library, const char* name, F& f) {
  f = reinterpret_cast<F>(::dlsym(library, name));
  return f != nullptr;
}

}  // namespace

SpeechService::~SpeechService() {
  // The probe thread uses this object, so it is joined before anything it touches is released.
  if (probe_.joinable()) probe_.join();
  if (connection_) api_->close(AsConnection(connection_));
  delete api_;
  if (library_) ::dlclose(library_);
}

void SpeechService::Probe() {
  if (tried_ || probe_.joinable()) return;
  probe_ = std::thread([this] { Connect(); });
}

bool SpeechService::Connect() {
  // A probe under way finishes first; it is the only other thread that ever connects.
  if (probe_.joinable() && probe_.get_id() != std::this_thread::get_id()) probe_.join();
  if (tried_) return connection_ != nullptr;
  tried_ = true;
  // known_ is set on every return path below, whether connecting succeeds or fails.
  struct MarkKnown {
    std::atomic<bool>& known;
    ~MarkKnown() { known = true; }
  } markKnown{known_};
  library_ = ::dlopen("libspeechd.so.2", RTLD_NOW | RTLD_LOCAL);
  if (!library_) {
    why_ = "音声合成ライブラリ (speech-dispatcher) がありません";
    return false;
  }
  auto* api = new Api{};
  // api_ is set before resolving, so the destructor deletes it even when a symbol is missing.
  api_ = api;
  if (!Resolve(library_, "spd_open", api->open) || !Resolve(library_, "spd_close", api->close) ||
      !Resolve(library_, "spd_say", api->say) || !Resolve(library_, "spd_cancel", api->cancel) ||
      !Resolve(library_, "spd_set_language", api->setLanguage)) {
    why_ = "音声合成ライブラリ (speech-dispatcher) が古すぎます";
    return false;
  }
  connection_ = api->open("zurik", "main", nullptr, SPD_MODE_SINGLE);
  if (!connection_) {
    why_ = "音声合成サービス (speech-dispatcher) が動いていません";
    return false;
  }
  return true;
}

std::optional<std::string> SpeechService::Unavailable() {
  if (Connect()) return std::nullopt;
  return why_;
}

void SpeechService::Say(const std::string& text, const std::string& language) {
  if (!Connect()) return;
  // Cancelling first makes the new text replace whatever is still being spoken.
  api_->cancel(AsConnection(connection_));
  // The language is remembered only when setting it succeeds, so a failed change is tried again on
  // the next Say.
  if (language != language_ && api_->setLanguage(AsConnection(connection_), language.c_str()) == 0)
    language_ = language;
  api_->say(AsConnection(connection_), SPD_TEXT, text.c_str());
}

void SpeechService::Stop() {
  if (Connect()) api_->cancel(AsConnection(connection_));
}

}  // namespace zurik
