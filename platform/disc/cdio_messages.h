#pragma once
#include <string>

namespace zurik {

// libcdio's warnings and errors are kept for the message that tells the player what went wrong,
// instead of going to standard error as the library's own lines.
void CaptureCdioMessages();
// The messages of this thread since the last call, joined by "; ".
std::string TakeCdioMessages();

}  // namespace zurik
