/*
 * Composes the frame from the control tree and finds the control under a point. Both walk the
 * window's children recursively; each child is positioned relative to its parent and clipped to
 * its parent's visible rectangle. Drawing follows list order, so later children paint over earlier
 * ones. Hit testing walks in reverse, so the topmost control wins.
 */
#include "kernel/compositor.h"

#include <algorithm>

#include "kernel/geometry.h"
#include "kernel/raster.h"
#include "kernel/surface.h"

namespace zurik {

namespace {

// Overlap of two rectangles, with width or height clamped to 0 when they do not meet; for example
// {0,0,10,10} and {5,5,10,10} give {5,5,5,5}.
Rect Intersect(const Rect& a, const Rect& b) {
  const int l = std::max(a.left, b.left);
  const int t = std::max(a.top, b.top);
  const int r = std::min(a.left + a.width, b.left + b.width);
  const int btm = std::min(a.top + a.height, b.top + b.height);
  return {l, t, std::max(0, r - l), std::max(0, btm - t)};
}

void Draw(const Surface& s, int originX, int originY, const Rect& parentClip, Platform& platform,
          Image& frame) {
  if (!s.visible) return;
  const int x = originX + s.left;
  const int y = originY + s.top;
  // The clip is in frame coordinates; a surface clipped to nothing is skipped together with all
  // its children.
  const Rect clip = Intersect(parentClip, {x, y, s.width, s.height});
  if (clip.width <= 0 || clip.height <= 0) return;
  switch (s.kind) {
    case ControlKind::Picture:
    case ControlKind::Widget:
      // The source offset clip.left - x, clip.top - y picks the part of the surface's own image
      // that lies inside the clip.
      BitBlt(frame, clip.left, clip.top, clip.width, clip.height, s.image, clip.left - x,
             clip.top - y, RasterOp::SrcCopy);
      break;
    case ControlKind::Label:
      // Text starts at the label's origin even when that is clipped; the clip rectangle keeps it
      // inside the visible part.
      if (!s.caption.empty()) platform.DrawText(frame, x, y, s.caption, s.font, s.foreColor, &clip);
      break;
  }
  for (const Surface* child : s.children) Draw(*child, x, y, clip, platform, frame);
}

Surface* Hit(Surface& s, int originX, int originY, Point p) {
  if (!s.visible) return nullptr;
  const int x = originX + s.left;
  const int y = originY + s.top;
  // Right and bottom edges are exclusive: a 10-wide surface at x 0 takes points 0 to 9.
  if (p.x < x || p.y < y || p.x >= x + s.width || p.y >= y + s.height) return nullptr;
  for (auto it = s.children.rbegin(); it != s.children.rend(); ++it)
    if (Surface* hit = Hit(**it, x, y, p)) return hit;
  // Children are tried before this check, so a child of a disabled label can still be hit; the
  // disabled label itself returns nothing and its parent takes the point.
  if (s.kind == ControlKind::Label && !s.enabled) return nullptr;
  return &s;
}

}  // namespace

void ComposeFrame(const Controls& c, Platform& platform, Image& frame) {
  // A frame of any other size is replaced by a scene-sized one before filling.
  if (frame.width != kSceneWidth || frame.height != kSceneHeight)
    frame = Image(kSceneWidth, kSceneHeight);
  frame.Fill(kBlack);
  const Rect window{0, 0, frame.width, frame.height};
  for (const Surface* s : c.windowChildren) Draw(*s, 0, 0, window, platform, frame);
}

Surface* HitTest(Controls& c, Point p) {
  for (auto it = c.windowChildren.rbegin(); it != c.windowChildren.rend(); ++it)
    if (Surface* hit = Hit(**it, 0, 0, p)) return hit;
  return nullptr;
}

}  // namespace zurik
