#pragma once

namespace zurik {

class Engine;

// The start-up layout of the window's surfaces and labels.
void LayOutWindow(Engine& e);

}  // namespace zurik
