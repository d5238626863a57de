#pragma once
#include <optional>

#include "port/platform.h"
#include "kernel/geometry.h"

namespace zurik {

// Where the 640x480 scene lies inside a view of the given size, centred with black bars round
// it: as large as fits with its aspect kept, as large as a whole multiple fits (the fitting size
// when not even the scene itself fits), or stretched over the whole view. A view of an exact
// multiple of the scene's size is filled in every mode, so the same rule serves the scaled
// window and full screen.
class SceneGeometry {
 public:
  SceneGeometry(int viewWidth, int viewHeight, ScaleMode mode = ScaleMode::Fit);

  const Rect& Target() const { return target_; }
  // The scene pixel under a view point, wherever it lies (negative left of and above the scene).
  Point ToSceneAnywhere(Point view) const;
  // The scene pixel under a view point; nothing outside the scene.
  std::optional<Point> ToScene(Point view) const;
  // The same, with points outside the scene taken to its nearest edge pixel.
  Point ToSceneClamped(Point view) const;
  // The view point at the centre of a scene pixel, so that ToScene gives the pixel back.
  Point ToView(Point scene) const;

 private:
  Rect target_;
};

}  // namespace zurik
