#pragma once

namespace zurik {

class Engine;

// The confirmation before closing; false when the player refused.
bool Form_QueryUnload(Engine& e);
// The shutdown sequence after the confirmation; every step runs even if one fails.
void Form_Unload(Engine& e);

}  // namespace zurik
