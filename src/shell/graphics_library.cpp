/*
 * Bridges the engine's surfaces to the loaded vorel graphics library. Each wrapper turns its
 * surfaces into VorSurface views and calls the library. The timed effects also get a VorHost of
 * callbacks into the engine. Afterwards the engine is marked dirty so the changed pixels are
 * shown.
 */
#include "shell/graphics_library.h"

#include "libvorel/vorel32.h"
#include "shell/engine.h"

namespace zurik {

namespace {

// Views the image's own pixel buffer without copying, with a row stride equal to the width; the
// const_cast lets read-only surfaces travel in the same struct.
VorSurface View(const Surface& s) {
  auto& img = const_cast<Image&>(s.image);
  return {img.pixels.data(), img.width, img.height, img.width};
}

// The context is the engine itself, so the engine must stay alive through each library call that
// uses this host.
VorHost MakeHost(Engine& e) {
  VorHost h;
  h.context = &e;
  // The library cannot be unwound through: once the window has closed under a fade, the fade's
  // remaining steps neither show nor wait, and the engine unwinds when the library returns.
  h.present = [](void* ctx) {
    auto* engine = static_cast<Engine*>(ctx);
    engine->MarkDirty();
    engine->Present();
  };
  h.sleep = [](void* ctx, uint32_t ms) {
    auto* engine = static_cast<Engine*>(ctx);
    if (!engine->Ended()) engine->platform.Sleep(ms);
  };
  return h;
}

}  // namespace

void VorColorBlt(Engine& e, Surface& s, int width, int height, int level) {
  VorSurface v = View(s);
  const VorHost h = MakeHost(e);
  e.vorel->ColorBlt(&h, &v, width, height, level);
  e.MarkDirty();
}

void VorTransBlt(Engine& e, Surface& dest, const Surface& back, int width, int height, int backX,
                 int backY, const Surface& source, int sourceWidth, int sourceHeight) {
  VorSurface d = View(dest);
  const VorSurface b = View(back);
  const VorSurface s = View(source);
  // No host is passed, so this blit has no way to present or wait while it runs.
  e.vorel->TransBlt(&d, &b, width, height, backX, backY, &s, sourceWidth, sourceHeight);
  e.MarkDirty();
}

void VorFeedOut(Engine& e, Surface& s, int width, int height, int reserved, int colour) {
  VorSurface v = View(s);
  const VorHost h = MakeHost(e);
  e.vorel->FeedOut(&h, &v, width, height, reserved, colour);
  e.ThrowIfEnded();
  e.MarkDirty();
}

void VorFeedIn(Engine& e, Surface& s, int width, int height, int reserved, int colour) {
  VorSurface v = View(s);
  const VorHost h = MakeHost(e);
  e.vorel->FeedIn(&h, &v, width, height, reserved, colour);
  e.ThrowIfEnded();
  e.MarkDirty();
}

}  // namespace zurik
