#pragma once
#include "platform/files/disk_platform.h"
#include "platform/qt/qt_graphics.h"

namespace zurik {

// What both platforms take from Qt: pictures, text drawing and measuring, the font list.
class QtPlatformBase : public DiskPlatform {
 public:
  std::optional<Image> LoadPicture(const std::string& path) override { return QtLoadPicture(path); }
  void DrawText(Image& dst, int x, int y, std::string_view text, const FontSpec& font, Rgb color,
                const Rect* clip) override {
    QtDrawText(dst, x, y, text, font, color, clip);
  }
  int TextWidth(std::string_view text, const FontSpec& font) override {
    return QtTextWidth(text, font);
  }
  std::vector<std::string> FontList() override { return QtFontList(); }
};

}  // namespace zurik
