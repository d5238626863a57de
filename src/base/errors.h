#pragma once
#include <stdexcept>

namespace zurik {

// Thrown once the main window has closed (or start-up refused to go on): unwinds whatever ran
// to the event that started it. Nothing after the close runs.
struct EngineQuit {};

// A failure inside a scenario command; the reader reports it and ends the program.
struct ScenarioError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

}  // namespace zurik
