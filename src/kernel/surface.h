#pragma once
#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/image.h"
#include "port/platform.h"

namespace zurik {

enum class ControlKind { Picture, Label, Widget };

// A named rectangle of the main window: a picture box with its persistent image, a label that
// draws only its caption, or a standard control (a list, a text box) whose owner draws its face
// into its image from the control's state.
struct Surface;

// Names and places a surface, with a blank image in its back colour (labels keep none), and
// makes it a child of `parent` when there is one.
void InitSurface(Surface& s, const char* name, ControlKind kind, Surface* parent, Rect r, Rgb back,
                 Rgb fore, bool visible);

struct Surface {
  std::string name;
  ControlKind kind = ControlKind::Picture;
  Surface* parent = nullptr;  // nothing: a child of the window itself
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
  bool visible = false;
  bool enabled = true;
  bool autoSize = false;

  Image image;
  // The loaded picture that Cls puts back; surfaces showing the same picture share it.
  std::shared_ptr<const Image> picture;
  Rgb backColor = kWhite;
  Rgb foreColor = kBlack;
  Rgb fillColor = kBlack;
  FontSpec font;
  int currentX = 0;
  int currentY = 0;
  int drawWidth = 1;

  std::string caption;
  // The caption is a translation, fitted to the label's width by the line-breaking rules.
  bool translated = false;

  // Children drawn over this surface, bottom first.
  std::vector<Surface*> children;

  Rect Bounds() const { return {left, top, width, height}; }
};

using LabelPair = std::array<Surface, 2>;  // (0) shadow, (1) face

// The captions of the screens' labels as the controls are made.
inline constexpr const char* kExitCaption = "ゲームを終了する";
inline constexpr const char* kInitCaption = "しおりの初期化";
inline constexpr const char* kPrevCaption = "もどる";

// Every control of the main window by its name.
struct Controls {
  Surface MainPicture;
  Surface PicText;
  Surface PicSelect;
  std::array<Surface, 3> PicShiori;
  Surface PicShioriTitle;
  Surface imgStaff;  // the liner screen's picture of the entry chosen
  Surface txtLiner;
  Surface cmbLiner;

  LabelPair lblSelect1, lblSelect2, lblSelect3;
  LabelPair lblNext;
  LabelPair lblAddText;  // empty and disabled over the text window: clicks pass through it
  LabelPair lblExit;
  LabelPair lblInit;
  LabelPair lblPrev;

  // Hidden work surfaces.
  Surface PicTextBuffer;
  Surface Master;       // the scene as it will stand once the running transition ends
  Surface PicChr;       // the figure being put on the scene
  Surface PicMask;      // its mask: black where the figure shows
  Surface PicMaskBak;   // a dissolving figure's final look over its rectangle
  Surface PicMaskBak2;  // the share of that look opened by the current dissolve step
  Surface Brush;        // the 8x8 pattern brush that effects blend through
  Surface Pattern;      // the dither tiles, black where a step opens
  Surface Masking;      // the same tiles in reverse colours, for masks
  Surface PicSnow;

  Controls();
  Controls(const Controls&) = delete;
  Controls& operator=(const Controls&) = delete;

  // Controls that are children of the window itself, bottom first.
  std::vector<Surface*> windowChildren;

  // The main window's own font: story text is measured in it for wrapping.
  FontSpec frmMainFont{"ＭＳ ゴシック", 18};
};

// Surface operations that keep the persistent image and the picture consistent.
void SetSize(Surface& s, int width, int height);
void Move(Surface& s, int left, int top, int width, int height);
void Cls(Surface& s);
// The image becomes the picture; an auto-size surface takes its size.
void SetPicture(Surface& s, const Image& picture);
void SetPicture(Surface& s, std::shared_ptr<const Image> picture);
// Copy image as picture: the destination's picture and image become the source's image.
void CopyImageAsPicture(Surface& dest, const Surface& source);

// Position of a surface in the main window's client area.
Point WindowOrigin(const Surface& s);

}  // namespace zurik
