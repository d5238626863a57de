#include "platform/desktop/scene_geometry.h"

#include <algorithm>
#include <cstdint>

namespace zurik {

namespace {

// Floor division, so points left of or above the scene stay outside it.
int FloorDiv(int64_t a, int64_t b) {
  const int64_t q = a / b;
  return static_cast<int>((a % b != 0 && (a < 0) != (b < 0)) ? q - 1 : q);
}

}  // namespace

SceneGeometry::SceneGeometry(int viewWidth, int viewHeight, ScaleMode mode) {
  const int64_t w = std::max(viewWidth, 1);
  const int64_t h = std::max(viewHeight, 1);
  const int64_t multiple = std::min(w / kSceneWidth, h / kSceneHeight);
  if (mode == ScaleMode::Stretch) {
    target_.width = static_cast<int>(w);
    target_.height = static_cast<int>(h);
  } else if (mode == ScaleMode::WholeMultiples && multiple >= 1) {
    target_.width = static_cast<int>(multiple * kSceneWidth);
    target_.height = static_cast<int>(multiple * kSceneHeight);
  } else if (w * kSceneHeight <= h * kSceneWidth) {
    target_.width = static_cast<int>(w);
    target_.height = std::max(1, static_cast<int>(w * kSceneHeight / kSceneWidth));
  } else {
    target_.height = static_cast<int>(h);
    target_.width = std::max(1, static_cast<int>(h * kSceneWidth / kSceneHeight));
  }
  target_.left = static_cast<int>((w - target_.width) / 2);
  target_.top = static_cast<int>((h - target_.height) / 2);
}

Point SceneGeometry::ToSceneAnywhere(Point view) const {
  return {FloorDiv(int64_t{view.x - target_.left} * kSceneWidth, target_.width),
          FloorDiv(int64_t{view.y - target_.top} * kSceneHeight, target_.height)};
}

std::optional<Point> SceneGeometry::ToScene(Point view) const {
  const Point p = ToSceneAnywhere(view);
  if (p.x < 0 || p.y < 0 || p.x >= kSceneWidth || p.y >= kSceneHeight) return std::nullopt;
  return p;
}

Point SceneGeometry::ToSceneClamped(Point view) const {
  const int x = std::clamp(view.x, target_.left, target_.left + target_.width - 1);
  const int y = std::clamp(view.y, target_.top, target_.top + target_.height - 1);
  return *ToScene({x, y});
}

namespace {

// The middle one of the view pixels that show scene pixel `v` along one axis (the first one
// whose start lies in it when the scene is shrunk), so reading it back gives `v` again however
// the pixels are spread: the rounded-down centre of the pixel's span may lie before it.
int MiddleViewPixel(int v, int viewSize, int sceneSize) {
  const auto ceilDiv = [](int64_t a, int64_t b) { return static_cast<int>((a + b - 1) / b); };
  const int first = ceilDiv(int64_t{v} * viewSize, sceneSize);
  const int last = ceilDiv(int64_t{v + 1} * viewSize, sceneSize) - 1;
  return last < first ? first : (first + last) / 2;
}

}  // namespace

Point SceneGeometry::ToView(Point scene) const {
  return {target_.left + MiddleViewPixel(scene.x, target_.width, kSceneWidth),
          target_.top + MiddleViewPixel(scene.y, target_.height, kSceneHeight)};
}

}  // namespace zurik
