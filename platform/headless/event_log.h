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

  void SetStream(std::ostream* out) { out_ = out; }
  void Write(uint64_t t, const char* ev, std::initializer_list<Field> fields = {});

 private:
  std::ostream* out_ = nullptr;
};

}  // namespace zurik
