#include "kernel/graphics_library.h"

#include "port/vorel32.h"
#include "kernel/engine.h"

namespace zurik {

namespace {

VorSurface View(Surface& s) {
  return {s.image.Data(), s.image.width, s.image.height, s.image.width};
}

// A surface the library only reads: its pixels may stay shared.
VorSurface ReadView(const Surface& s) {
  return {const_cast<Rgb*>(s.image.Data()), s.image.width, s.image.height, s.image.width};
}

// What the library's callbacks reach: the engine, and the surface the library draws on, which
// has changed all over by the time a frame is shown.
struct HostContext {
  Engine* engine;
  Image* drawn;
};

VorHost MakeHost(HostContext& context) {
  VorHost h;
  h.context = &context;
  // The library cannot be unwound through: once the window has closed under a fade, the fade's
  // remaining steps neither show nor wait, and the engine unwinds when the library returns.
  h.present = [](void* ctx) {
    auto* host = static_cast<HostContext*>(ctx);
    host->drawn->TouchAll();
    host->engine->MarkDirty();
    host->engine->Present();
  };
  h.sleep = [](void* ctx, uint32_t ms) {
    Engine* engine = static_cast<HostContext*>(ctx)->engine;
    if (!engine->Ended()) engine->platform.Sleep(ms);
  };
  return h;
}

}  // namespace

void VorColorBlt(Engine& e, Surface& s, int width, int height, int level) {
  VorSurface v = View(s);
  HostContext context{&e, &s.image};
  const VorHost h = MakeHost(context);
  e.vorel->ColorBlt(&h, &v, width, height, level);
  s.image.Touch(0, 0, width, height);
  e.MarkDirty();
}

void VorTransBlt(Engine& e, Surface& dest, const Surface& back, int width, int height, int backX,
                 int backY, const Surface& source, int sourceWidth, int sourceHeight) {
  VorSurface d = View(dest);
  const VorSurface b = ReadView(back);
  const VorSurface s = ReadView(source);
  e.vorel->TransBlt(&d, &b, width, height, backX, backY, &s, sourceWidth, sourceHeight);
  dest.image.Touch(0, 0, width, height);
  e.MarkDirty();
}

namespace {

// A fade shows its own frames as it goes and waits between them.
void Feed(Engine& e, Surface& s, decltype(&::VorFeedOut) feed, int width, int height, int reserved,
          int colour) {
  VorSurface v = View(s);
  HostContext context{&e, &s.image};
  const VorHost h = MakeHost(context);
  feed(&h, &v, width, height, reserved, colour);
  s.image.TouchAll();
  e.ThrowIfEnded();
  e.MarkDirty();
}

}  // namespace

void VorFeedOut(Engine& e, Surface& s, int width, int height, int reserved, int colour) {
  Feed(e, s, e.vorel->FeedOut, width, height, reserved, colour);
}

void VorFeedIn(Engine& e, Surface& s, int width, int height, int reserved, int colour) {
  Feed(e, s, e.vorel->FeedIn, width, height, reserved, colour);
}

}  // namespace zurik
