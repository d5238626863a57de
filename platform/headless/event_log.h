#pragma once
#include <cstdint>
#include <initializer_list>
#include <ostream>
#include <string>
#include <variant>

namespace zurik {

// The playback log: one JSON object a line, each with the virtual time "t" and the event "ev".
class EventLog {
 public:
  using Value = std::variant<std::string, int64_t>;
  struct Field {
    const char* key;
    Value value;
  };

  EventLog() = default;
  EventLog(const EventLog&) = delete;
  EventLog& operator=(const EventLog&) = delete;
  ~EventLog() { Flush(); }

  void SetStream(std::ostream* out) {
    Flush();
    out_ = out;
  }
  void Write(uint64_t t, const char* ev, std::initializer_list<Field> fields = {});
  // Like Write, but the event stays open for fields learnt while it goes on (what a scenario
  // line shows is known only once it runs): it is written before the next event, or at Flush.
  void Hold(uint64_t t, const char* ev, std::initializer_list<Field> fields = {});
  // A field for the held event; nothing when none is held.
  void AddToHeld(const char* key, const Value& value);
  void Flush();

 private:
  static std::string Open(uint64_t t, const char* ev, std::initializer_list<Field> fields);
  static void Append(std::string& line, const char* key, const Value& value);

  std::ostream* out_ = nullptr;
  std::string held_;  // the held event, without its closing brace
};

}  // namespace zurik
