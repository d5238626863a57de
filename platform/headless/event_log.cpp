#include "platform/headless/event_log.h"

#include "base/text_util.h"

namespace zurik {

void EventLog::Write(uint64_t t, const char* ev, std::initializer_list<Field> fields) {
  if (!out_) return;
  std::string line = "{\"t\":" + std::to_string(t) + ",\"ev\":\"" + ev + "\"";
  for (const Field& f : fields) {
    line += ",\"";
    line += f.key;
    line += "\":";
    if (const auto* s = std::get_if<std::string>(&f.value))
      line += "\"" + JsonEscape(*s) + "\"";
    else
      line += std::to_string(std::get<int64_t>(f.value));
  }
  line += "}\n";
  *out_ << line;
  out_->flush();
}

}  // namespace zurik
