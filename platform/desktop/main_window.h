#pragma once
#include <QWidget>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "base/image.h"
#include "platform/desktop/menu_bar_builder.h"
#include "platform/desktop/scene_view.h"

class QMenuBar;

namespace zurik {

// What the window hands on to the game.
struct WindowHandlers {
  SceneView::MouseHandler mouse;
  std::function<void(int keyCode, bool alt)> key;
  // A key let go (also Ctrl when the window loses the keyboard, which reports no release).
  std::function<void(int keyCode)> keyUp;
  MenuBarBuilder::Command menu;
  // The window's close box; true when the window may close.
  std::function<bool()> closeBox;
};

// The game's main window: the menu bar over the scene, a fixed size of the scene times the
// window scale, or full screen with the scene scaled as the player chose and the menu bar laid
// over its top.
class MainWindow : public QWidget {
 public:
  MainWindow(int scale, WindowHandlers handlers);

  void SetHandlers(WindowHandlers handlers) { handlers_ = std::move(handlers); }

  void SetFrame(const Image& frame, const std::vector<Rect>& changed);
  // Paints the frame's changes now: a blocking effect shows its frames without returning to the
  // event loop.
  void PaintPending();
  void SetMenus(const std::vector<MenuItem>& menus);
  void SetMenuBarShown(bool shown);
  void SetFullScreen(bool on);
  void Center();
  // Title bar and border; full screen has none whatever this says.
  void SetFrameShown(bool shown);
  // The client area's size in scene pixels (it shows them at the window scale).
  void SetClientSize(Size size);
  // Places the window's outer top-left corner; full screen stays where it is.
  void MoveTo(Point topLeft);
  void SetScaling(const Scaling& scaling);
  // Shows the window in its mode for the first time.
  void ShowFirst();

  // The pointer in scene coordinates (outside the scene too), and back to the screen.
  Point SceneFromGlobal(QPoint global) const;
  QPoint GlobalFromScene(Point scene) const;

  // Hands the game a move of the pointer to a point of the scene, with the buttons held now.
  void ReportPointerMove(Point scene);

  SceneView* View() const { return view_; }
  QMenuBar* MenuBar() const { return bar_; }
  bool MenuBarShown() const;

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void keyReleaseEvent(QKeyEvent* event) override;
  void changeEvent(QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void LayOut();

  int scale_;
  Size client_{kSceneWidth, kSceneHeight};
  WindowHandlers handlers_;
  QMenuBar* bar_;
  SceneView* view_;
  MenuBarBuilder menus_;
  bool fullScreen_ = false;
  bool barWanted_ = true;
  bool shown_ = false;
  bool centerOnShow_ = false;
};

}  // namespace zurik
