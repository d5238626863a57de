#pragma once
#include <atomic>
#include <optional>
#include <string>
#include <thread>

namespace zurik {

// The desktop's speech service (speech-dispatcher), through its C library. The library is
// loaded when first needed, so the program runs where it is not installed; then reading
// aloud is simply unavailable, and Unavailable() says why. Connecting may start the speech
// daemon, which takes a while: `Probe` does it on a thread of its own, and what needs the answer
// waits for it there.
class SpeechService {
 public:
  SpeechService() = default;
  SpeechService(const SpeechService&) = delete;
  SpeechService& operator=(const SpeechService&) = delete;
  ~SpeechService();

  // Starts finding out whether speaking works, unless that has begun.
  void Probe();
  // True once it is known whether speaking works.
  bool Known() const { return known_.load(); }
  // Nothing when speaking works; else the reason, for the menu's tooltip.
  std::optional<std::string> Unavailable();
  void Say(const std::string& text, const std::string& language);
  void Stop();

 private:
  struct Api;
  bool Connect();
  std::thread probe_;
  std::atomic<bool> known_{false};
  bool tried_ = false;
  void* library_ = nullptr;
  const Api* api_ = nullptr;
  void* connection_ = nullptr;  // the library's SPDConnection
  std::string why_;
  std::string language_;
};

}  // namespace zurik
