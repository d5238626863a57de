#pragma once
#include <QImage>
#include <QRegion>
#include <QWidget>

#include <functional>
#include <vector>

#include "base/image.h"
#include "platform/desktop/scene_geometry.h"

namespace zurik {

enum class MouseAction { Down, Up, Move, Wheel };

// The widget that shows the presented frame scaled as the player chose (SceneGeometry), centred
// on black, its pixels repeated (sharp) or blended (smooth). Mouse events come out in scene
// coordinates.
class SceneView : public QWidget {
 public:
  // button: the button pressed or released (1 left, 2 right, 4 middle); for moves, the
  // buttons held; for the wheel, the notches turned, positive towards the player.
  using MouseHandler = std::function<void(MouseAction, int button, Point scene)>;

  explicit SceneView(QWidget* parent = nullptr);

  void SetMouseHandler(MouseHandler handler) { onMouse_ = std::move(handler); }
  // Asks for the changed parts of the frame to be painted when the event loop next runs. The
  // view paints straight from `frame`, which must live as long as the view shows it.
  void SetFrame(const Image& frame, const std::vector<Rect>& changed);
  // Paints what SetFrame asked for now, for a blocking effect that will not return to the event
  // loop before its next frame.
  void PaintPending();
  SceneGeometry Geometry() const { return SceneGeometry(width(), height(), mode_); }
  void SetScaling(ScaleMode mode, bool smooth);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;

 private:
  // Paints what is pending now a band at a time when it is to go in bands; false otherwise.
  bool PaintInBands();
  // The rows of a band in which `region` is painted and sent, or 0 to send it at once.
  int UploadBandRows(const QRegion& region) const;
  // The engine's frame, shown without a copy of its own.
  const Image* frame_ = nullptr;
  QRegion pending_;  // asked for and not painted yet
  MouseHandler onMouse_;
  int pressed_ = 0;      // buttons whose press the game was given
  int wheelTurned_ = 0;  // eighths of a degree not yet a whole notch
  ScaleMode mode_ = ScaleMode::Fit;
  bool smooth_ = false;
};

// The game's button value of one Qt button, or of the buttons held.
int GameButtons(Qt::MouseButtons buttons);

}  // namespace zurik
