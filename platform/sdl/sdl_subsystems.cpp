/*
 * Starts and stops SDL subsystems, running any hint-setting callback first, under one process-wide
 * mutex, so SDL's start counts never change on two threads at once.
 */
#include "platform/sdl/sdl_subsystems.h"

#include <SDL.h>

#include <mutex>

namespace zurik {

namespace {

std::mutex& SubsystemLock() {
  static std::mutex lock;
  return lock;
}

}  // namespace

bool StartSdlSubsystems(uint32_t flags, const std::function<void()>& prepare) {
  std::lock_guard lock(SubsystemLock());
  if (prepare) prepare();
  return SDL_InitSubSystem(flags) == 0;
}

void StopSdlSubsystems(uint32_t flags) {
  std::lock_guard lock(SubsystemLock());
  SDL_QuitSubSystem(flags);
}

}  // namespace zurik
