/* The graphics library's interface: four routines that tint, compose and fade 32-bit images
 * (pixels 0x00RRGGBB, rows top to bottom). Plain C, so the engine can load it at run time. */
#ifndef VOREL32_H
#define VOREL32_H

#include <stdint.h>

#if defined(VOREL_EXPORTS)
#define VOREL_API __attribute__((visibility("default")))
#else
#define VOREL_API
#endif

#ifdef __cplusplus
extern "C" {
#endif

typedef struct VorSurface {
  uint32_t* pixels;
  int32_t width;
  int32_t height;
  int32_t stride; /* pixels from one row to the next */
} VorSurface;

/* What the fades need of the window: show the surface's current image now, and wait. */
typedef struct VorHost {
  void* context;
  void (*present)(void* context);
  void (*sleep)(void* context, uint32_t ms);
} VorHost;

VOREL_API void VorColorBlt(const VorHost* host, VorSurface* surface, int32_t width, int32_t height,
                           int32_t level);
VOREL_API void VorTransBlt(VorSurface* dest, const VorSurface* back, int32_t width, int32_t height,
                           int32_t back_x, int32_t back_y, const VorSurface* source,
                           int32_t source_width, int32_t source_height);
VOREL_API void VorFeedOut(const VorHost* host, VorSurface* surface, int32_t width, int32_t height,
                          int32_t reserved, int32_t colour);
VOREL_API void VorFeedIn(const VorHost* host, VorSurface* surface, int32_t width, int32_t height,
                         int32_t reserved, int32_t colour);

#ifdef __cplusplus
}

/* The four routines as the engine finds them in the loaded library. */
struct VorelApi {
  decltype(&VorColorBlt) ColorBlt;
  decltype(&VorTransBlt) TransBlt;
  decltype(&VorFeedOut) FeedOut;
  decltype(&VorFeedIn) FeedIn;
};
#endif

#endif
