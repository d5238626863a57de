#pragma once
#include "port/platform.h"

namespace zurik {

// The scene: the main window's client area and every full-scene surface.
constexpr int kSceneWidth = 640;
constexpr int kSceneHeight = 480;
constexpr Rect kSceneRect{0, 0, kSceneWidth, kSceneHeight};

// Where the controls stand, for the control table and for the start-up layout alike.
namespace geometry {

// A label's face stands this far up and left of its shadow.
constexpr int kFaceOffset = -2;

constexpr Rect Face(Rect shadow) {
  return {shadow.left + kFaceOffset, shadow.top + kFaceOffset, shadow.width, shadow.height};
}

// The choice panel and its three rows (0 to 2), as wide as the text window.
constexpr int kSelectTop = 296;
constexpr int kSelectHeight = 120;
constexpr Rect SelectRow(int row, int width = kSceneWidth) {
  return {0, 16 + 32 * row, width, 25};
}

// The quit label is centred on its design size, then given a height of 25.
constexpr int kExitDesignWidth = 192;
constexpr int kExitDesignHeight = 24;
constexpr Rect ExitLabel(int clientWidth = kSceneWidth, int clientHeight = kSceneHeight) {
  return {(clientWidth - kExitDesignWidth) / 2, (clientHeight - kExitDesignHeight) / 2,
          kExitDesignWidth, 25};
}

// The bookmark screen: three slots (0 to 2) and the title, centred on the scene.
constexpr int kShioriWidth = 600;
constexpr int kShioriHeight = 97;
constexpr Rect ShioriSlot(int slot, int sceneWidth = kSceneWidth) {
  return {(sceneWidth - kShioriWidth) / 2, 40 + 132 * slot, kShioriWidth, kShioriHeight};
}
constexpr int kShioriTitleWidth = 327;
constexpr int kShioriTitleHeight = 33;
constexpr Rect ShioriTitle(int sceneWidth = kSceneWidth) {
  return {(sceneWidth - kShioriTitleWidth) / 2, 3, kShioriTitleWidth, kShioriTitleHeight};
}

constexpr int kBrushSize = 8;

}  // namespace geometry
}  // namespace zurik
