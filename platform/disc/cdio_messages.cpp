#include "platform/disc/cdio_messages.h"

#include <cdio/logging.h>

#include <mutex>

namespace zurik {

namespace {

thread_local std::string messages;

void Keep(cdio_log_level_t level, const char message[]) {
  if (level < CDIO_LOG_WARN || !message) return;
  // A long run of messages from a damaged image is cut, so memory stays small.
  if (messages.size() > 2000) return;
  if (!messages.empty()) messages += "; ";
  messages += message;
}

}  // namespace

void CaptureCdioMessages() {
  static std::once_flag once;
  std::call_once(once, [] { cdio_log_set_handler(Keep); });
}

std::string TakeCdioMessages() {
  std::string taken;
  taken.swap(messages);
  return taken;
}

}  // namespace zurik
