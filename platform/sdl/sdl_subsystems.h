#pragma once
#include <cstdint>
#include <functional>

namespace zurik {

// SDL counts the starts and stops of its subsystems, among them the events subsystem that the
// audio and the game controllers both start, without a lock of its own, and it keeps its hints
// unlocked too. The audio device starts and stops its subsystem on whichever thread opens it or
// lets it rest, the pads theirs on the window's thread: so every start and stop, and the hints
// set for it, goes through here under one lock. It is the innermost lock of the program: nothing
// else is locked while it is held.

// Runs `prepare` (hints), then starts the subsystems `flags` (SDL_INIT_...); false when they
// cannot start, SDL_GetError (kept for each thread) telling why.
bool StartSdlSubsystems(uint32_t flags, const std::function<void()>& prepare = {});
void StopSdlSubsystems(uint32_t flags);

}  // namespace zurik
