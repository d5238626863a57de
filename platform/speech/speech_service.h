#pragma once
#include <optional>
#include <string>

namespace zurik {

// The desktop's speech service (speech-dispatcher), through its C library. The library is
// loaded when first needed, so the program runs where it is not installed; then reading
// aloud is simply unavailable, and Unavailable() says why.
class SpeechService {
 public:
  SpeechService() = default;
  SpeechService(const SpeechService&) = delete;
  SpeechService& operator=(const SpeechService&) = delete;
  ~SpeechService();

  // Nothing when speaking works; else the reason, for the menu's tooltip.
  std::optional<std::string> Unavailable();
  void Say(const std::string& text, const std::string& language);
  void Stop();

 private:
  struct Api;
  bool Connect();
  bool tried_ = false;
  void* library_ = nullptr;
  const Api* api_ = nullptr;
  void* connection_ = nullptr;  // the library's SPDConnection
  std::string why_;
  std::string language_;
};

}  // namespace zurik
