/*
 * Builds each event as one JSON line: Open starts the object with "t" and "ev", Append adds
 * fields, and the closing brace is added only when the line goes out. Write and Hold both flush a
 * held line first, so events keep the order they were made in.
 */
#include "platform/headless/event_log.h"

#include "base/text_util.h"

namespace zurik {

void EventLog::Append(std::string& line, const char* key, const Value& value) {
  line += ",\"";
  line += key;
  line += "\":";
  // Strings are escaped and quoted, and integers are written bare.
  if (const auto* s = std::get_if<std::string>(&value))
    line += "\"" + JsonEscape(*s) + "\"";
  else
    line += std::to_string(std::get<int64_t>(value));
}

std::string EventLog::Open(uint64_t t, const char* ev, std::initializer_list<Field> fields) {
  std::string line = "{\"t\":" + std::to_string(t) + ",\"ev\":\"" + ev + "\"";
  for (const Field& f : fields) Append(line, f.key, f.value);
  return line;
}

void EventLog::Write(uint64_t t, const char* ev, std::initializer_list<Field> fields) {
  if (!out_) return;
  Flush();
  *out_ << Open(t, ev, fields) << "}\n";
  out_->flush();
}

void EventLog::Hold(uint64_t t, const char* ev, std::initializer_list<Field> fields) {
  if (!out_) return;
  Flush();
  // The held line stays without its brace until Flush writes it.
  held_ = Open(t, ev, fields);
}

void EventLog::AddToHeld(const char* key, const Value& value) {
  if (!held_.empty()) Append(held_, key, value);
}

void EventLog::Flush() {
  if (held_.empty() || !out_) return;
  *out_ << held_ << "}\n";
  out_->flush();
  held_.clear();
}

}  // namespace zurik
