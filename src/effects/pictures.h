#pragma once

namespace zurik {

class Engine;

// "人物高速表示(&C)": characters drawn at once, or dissolved in.
void mnuChr_Click(Engine& e);

}  // namespace zurik
