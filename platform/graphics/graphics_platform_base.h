#pragma once
#include "platform/files/disk_platform.h"
#include "platform/files/screenshot_file.h"
#include "platform/graphics/game_graphics.h"

namespace zurik {

// What the platforms take from the graphics they are linked with: pictures, text drawing and
// measuring, the font list, screenshots.
class GraphicsPlatformBase : public DiskPlatform {
 public:
  std::optional<Image> LoadPicture(const std::string& path) override {
    return LoadGamePicture(path);
  }
  void DrawText(Image& dst, int x, int y, std::string_view text, const FontSpec& font, Rgb color,
                const Rect* clip) override {
    DrawGameText(dst, x, y, text, font, color, clip);
  }
  int TextWidth(std::string_view text, const FontSpec& font) override {
    return GameTextWidth(text, font);
  }
  std::vector<std::string> FontList() override { return GameFontList(); }
  void SetTextLanguage(std::string_view tag) override { SetGameTextLanguage(tag); }

  std::optional<std::string> SaveScreenshot(const Image& frame, const std::string& game,
                                            std::string& error) override {
    const std::optional<std::string> png = ScreenshotPng(frame, error);
    if (!png) return std::nullopt;
    return WriteScreenshot(PicturesFolder(), game, LocalNow(), *png, error);
  }

 protected:
  static std::optional<std::string> ScreenshotPng(const Image& frame, std::string& error) {
    std::optional<std::string> png = EncodeGamePng(frame);
    if (!png) error = "the picture cannot be encoded as PNG";
    return png;
  }
  // Where screenshots go, and the time they are named after.
  virtual std::string PicturesFolder() = 0;
  virtual DateTime LocalNow() = 0;
};

}  // namespace zurik
