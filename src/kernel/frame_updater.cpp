#include "kernel/frame_updater.h"

#include <algorithm>
#include <cstring>

#include "kernel/geometry.h"
#include "kernel/raster.h"
#include "kernel/surface.h"

namespace zurik {

namespace {

// Smaller changes are handed on as they are; larger ones are first narrowed to the tiles whose
// pixels really changed (snow copies the whole saved scene back at every tick).
constexpr int kNarrowArea = 64 * 64;
constexpr int kTile = 32;
// More rectangles than this (most of the scene's 300 tiles changed) are handed on as their
// bounding box.
constexpr size_t kMaxRects = 200;
// Changed columns of one band this close together are handed on as one rectangle.
constexpr int kMergeGap = 16;

Rect ToRect(const PixelBox& b) {
  return {b.left, b.top, b.right - b.left, b.bottom - b.top};
}

void ClearChanges(Surface& s) {
  s.image.ClearChanges();
  for (Surface* child : s.children) ClearChanges(*child);
}

constexpr int kTilesAcross = (kSceneWidth + kTile - 1) / kTile;
constexpr int kTilesDown = (kSceneHeight + kTile - 1) / kTile;

}  // namespace

void FrameUpdater::List(const Surface& s, int originX, int originY, const PixelBox& parentClip) {
  if (!s.visible) return;
  const int x = originX + s.left;
  const int y = originY + s.top;
  const PixelBox clip = parentClip.Intersect({x, y, x + s.width, y + s.height});
  if (clip.Empty()) return;
  switch (s.kind) {
    case ControlKind::Picture:
    case ControlKind::Widget:
      drawn_.push_back({&s, x, y, clip, {}, {}, kBlack});
      break;
    case ControlKind::Label:
      if (!s.caption.empty()) drawn_.push_back({&s, x, y, clip, s.caption, s.font, s.foreColor});
      break;
  }
  for (const Surface* child : s.children) List(*child, x, y, clip);
}

std::vector<Rect> FrameUpdater::Update(Controls& c, Platform& platform) {
  const PixelBox scene{0, 0, kSceneWidth, kSceneHeight};
  drawn_.clear();
  for (const Surface* s : c.windowChildren) List(*s, 0, 0, scene);

  PixelBox box;
  if (!composed_) {
    frame_ = Image(kSceneWidth, kSceneHeight);
    box = scene;
  }
  dirty_.assign(static_cast<size_t>(kTilesAcross) * kTilesDown, PixelBox{});
  const auto add = [&](const PixelBox& b) {
    if (b.Empty()) return;
    box = box.Union(b);
    for (int ty = b.top / kTile; ty * kTile < b.bottom; ++ty)
      for (int tx = b.left / kTile; tx * kTile < b.right; ++tx) {
        PixelBox& tile = dirty_[static_cast<size_t>(ty) * kTilesAcross + tx];
        tile =
            tile.Union(b.Intersect({tx * kTile, ty * kTile, (tx + 1) * kTile, (ty + 1) * kTile}));
      }
  };
  // What appeared, went, moved or looks different now.
  for (size_t i = 0; i < std::max(drawn_.size(), lastDrawn_.size()); ++i) {
    const bool now = i < drawn_.size(), before = i < lastDrawn_.size();
    if (now && before && drawn_[i] == lastDrawn_[i]) continue;
    if (now) add(drawn_[i].clip);
    if (before) add(lastDrawn_[i].clip);
  }
  // What was drawn on the surfaces that are shown, tile by tile where the image kept them.
  const auto inScene = [](const PixelBox& b, const Drawn& d) {
    return PixelBox{b.left + d.x, b.top + d.y, b.right + d.x, b.bottom + d.y}.Intersect(d.clip);
  };
  for (const Drawn& d : drawn_) {
    const Image& image = d.surface->image;
    if (d.surface->kind == ControlKind::Label || image.changed.Empty()) continue;
    const std::vector<PixelBox>& tiles = image.TileChanges();
    if (tiles.empty()) {
      add(inScene(image.changed, d));
      continue;
    }
    for (const PixelBox& tile : tiles)
      if (!tile.Empty()) add(inScene(tile, d));
  }
  for (Surface* s : c.windowChildren) ClearChanges(*s);
  std::swap(drawn_, lastDrawn_);

  if (box.Empty()) return {};
  const bool narrow = composed_ && (box.right - box.left) * (box.bottom - box.top) > kNarrowArea;
  composed_ = true;
  if (narrow) return ComposeByBands(box, platform);
  Compose(frame_, box, 0, platform);
  return {ToRect(box)};
}

void FrameUpdater::Compose(Image& target, const PixelBox& box, int top, Platform& platform) {
  // The window's black shows only where no picture covers it (the scene shaken aside).
  const bool covered = !lastDrawn_.empty() &&
                       lastDrawn_.front().surface->kind != ControlKind::Label &&
                       lastDrawn_.front().clip.Intersect(box) == box;
  if (!covered)
    FillBox(target, box.left, box.top - top, box.right - 1, box.bottom - 1 - top, kBlack);
  // lastDrawn_ holds this frame's controls, bottom first.
  for (const Drawn& d : lastDrawn_) {
    const PixelBox clip = d.clip.Intersect(box);
    if (clip.Empty()) continue;
    if (d.surface->kind != ControlKind::Label) {
      BitBlt(target, clip.left, clip.top - top, clip.right - clip.left, clip.bottom - clip.top,
             d.surface->image, clip.left - d.x, clip.top - d.y, RasterOp::SrcCopy);
    } else {
      const Rect r{clip.left, clip.top - top, clip.right - clip.left, clip.bottom - clip.top};
      platform.DrawText(target, d.x, d.y - top, d.caption, d.font, d.color, &r);
    }
  }
}

std::vector<Rect> FrameUpdater::ComposeByBands(const PixelBox& box, Platform& platform) {
  // Each band of tiles is composed aside, and only the pixels that differ from the shown frame
  // are copied into it: one pass over the frame instead of saving, composing and comparing. A
  // band hands on the columns that differ over the rows that differ, so snow uploads its flakes,
  // not their tiles; the rectangles lie in rows of equal height, side by side without touching,
  // as a window's region keeps them.
  if (band_.width != kSceneWidth || band_.height != kTile) band_ = Image(kSceneWidth, kTile);
  std::vector<Rect> rects;
  for (int top = box.top - box.top % kTile; top < box.bottom; top += kTile) {
    const PixelBox band{box.left, std::max(top, box.top), box.right,
                        std::min(top + kTile, box.bottom)};
    // The band's changed rows, and in them the columns that changed, merged where they lie close.
    int rowTop = band.bottom, rowBottom = band.top;
    const size_t firstSpan = spans_.size();
    for (int left = box.left - box.left % kTile; left < box.right; left += kTile) {
      // Only what changed in this tile is composed and compared.
      const PixelBox tile =
          dirty_[static_cast<size_t>(top / kTile) * kTilesAcross + left / kTile].Intersect(band);
      if (tile.Empty()) continue;
      Compose(band_, tile, top, platform);
      const size_t bytes = sizeof(Rgb) * static_cast<size_t>(tile.right - tile.left);
      int spanLeft = tile.right, spanRight = tile.left;
      for (int y = tile.top; y < tile.bottom; ++y) {
        Rgb* shown = frame_.Row(y);
        const Rgb* composed = band_.Row(y - top);
        if (std::memcmp(shown + tile.left, composed + tile.left, bytes) == 0) continue;
        int first = tile.left, last = tile.right - 1;
        while (shown[first] == composed[first]) ++first;
        while (shown[last] == composed[last]) --last;
        std::memcpy(shown + first, composed + first,
                    sizeof(Rgb) * static_cast<size_t>(last + 1 - first));
        spanLeft = std::min(spanLeft, first);
        spanRight = std::max(spanRight, last + 1);
        rowTop = std::min(rowTop, y);
        rowBottom = std::max(rowBottom, y + 1);
      }
      if (spanLeft >= spanRight) continue;
      if (spans_.size() > firstSpan && spanLeft - spans_.back().second <= kMergeGap)
        spans_.back().second = spanRight;
      else
        spans_.emplace_back(spanLeft, spanRight);
    }
    for (size_t i = firstSpan; i < spans_.size(); ++i)
      rects.push_back(
          {spans_[i].first, rowTop, spans_[i].second - spans_[i].first, rowBottom - rowTop});
    spans_.resize(firstSpan);
  }
  if (rects.size() <= kMaxRects) return rects;
  PixelBox all;
  for (const Rect& r : rects) all = all.Union({r.left, r.top, r.left + r.width, r.top + r.height});
  return {ToRect(all)};
}

}  // namespace zurik
