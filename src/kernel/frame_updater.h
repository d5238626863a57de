#pragma once
#include <string>
#include <utility>
#include <vector>

#include "base/image.h"
#include "port/platform.h"

namespace zurik {

struct Controls;
struct Surface;

// Keeps the frame the player sees and brings it up to date from what changed since the last
// time: the parts of visible surfaces that were drawn on, and the places of controls that
// appeared, went, moved or changed their caption, colour or font. Only those parts are composed
// again, in the same order and with the same clipping as a whole composition.
class FrameUpdater {
 public:
  // Brings the frame up to date and gives the parts of it that now differ from before (empty
  // when nothing does).
  std::vector<Rect> Update(Controls& c, Platform& platform);
  const Image& Frame() const { return frame_; }

 private:
  // One control as the compositor draws it.
  struct Drawn {
    const Surface* surface;
    int x, y;  // the control's origin in the scene
    PixelBox clip;
    std::string caption;
    FontSpec font;
    Rgb color;
    bool operator==(const Drawn&) const = default;
  };

  void List(const Surface& s, int originX, int originY, const PixelBox& parentClip);
  // Composes the scene's `box` into `target`, whose row 0 is the scene's row `top`.
  void Compose(Image& target, const PixelBox& box, int top, Platform& platform);
  // Composes a large change one band of tiles at a time and copies into the frame only the
  // tiles that differ; gives those tiles as rectangles.
  std::vector<Rect> ComposeByBands(const PixelBox& box, Platform& platform);

  Image frame_;
  Image band_;                              // one band of tiles, composed aside
  std::vector<PixelBox> dirty_;             // what changed in each tile of the scene, row after row
  std::vector<std::pair<int, int>> spans_;  // a band's changed columns, left and right
  std::vector<Drawn> drawn_, lastDrawn_;
  std::vector<Surface*> touched_;
  bool composed_ = false;
};

}  // namespace zurik
