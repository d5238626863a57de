/*
 * Drives a real MainWindow and SceneView with Qt events, and checks what reaches the game's
 * handlers and what the screen shows. The fixture builds the window at scale 2. Its handlers
 * record mouse calls, key codes and close-box questions into the fixture's own fields. SetUp gives
 * the window one menu, shows it and lets Qt lay it out. QApplication::sendEvent runs the handlers
 * synchronously, and processEvents is called wherever a layout or a paint must finish before a
 * size, geometry or pixel check.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QMenuBar>
#include <QMouseEvent>
#include <QWheelEvent>
#include <QScreen>

#include "base/keys.h"
#include "kernel/raster.h"
#include "platform/desktop/main_window.h"

namespace zurik {
namespace {

// One call to the mouse handler. The defaulted equality lets EXPECT_EQ compare a whole recorded
// sequence at once.
struct MouseCall {
  MouseAction action;
  int button;
  Point scene;
  bool operator==(const MouseCall&) const = default;
};

// Builds a mouse event at a widget-local point, derives its global position from the widget, and
// delivers it synchronously. `button` is the button that changed, and `held` is the set of buttons
// down after the event.
void SendMouse(QWidget* widget, QEvent::Type type, QPoint at, Qt::MouseButton button,
               Qt::MouseButtons held) {
  QMouseEvent event(type, QPointF(at), QPointF(widget->mapToGlobal(at)), button, held,
                    Qt::NoModifier);
  QApplication::sendEvent(widget, &event);
}

struct DesktopWindow : testing::Test {
  std::vector<MouseCall> mouse;
  std::vector<int> keys;
  bool mayClose = false;
  int closeAsked = 0;
  // At scale 2 the 640 by 480 scene shows as 1280 by 960. Members are destroyed in reverse order,
  // so the window goes before the vectors its handlers write, and the captured `this` stays valid
  // for the window's whole life.
  MainWindow window{2, Handlers()};

  WindowHandlers Handlers() {
    WindowHandlers h;
    h.mouse = [this](MouseAction a, int b, Point p) { mouse.push_back({a, b, p}); };
    h.key = [this](int code, bool) { keys.push_back(code); };
    // Counts each question and answers with mayClose, which the close test flips between its two
    // attempts.
    h.closeBox = [this] {
      ++closeAsked;
      return mayClose;
    };
    return h;
  }

  void SetUp() override {
    MenuItem file;
    file.name = "mnuEnd";
    file.caption = "終了(&Q)";
    window.SetMenus({file});
    window.ShowFirst();
    // Lets the show and the layout settle, so the geometry checks see final sizes.
    QApplication::processEvents();
  }
};

TEST_F(DesktopWindow, AScaledWindowHasTheMenuBarAboveTheScene) {
  const int barHeight = window.MenuBar()->height();
  EXPECT_GT(barHeight, 0);
  // The view starts just under the menu bar at twice the scene size.
  EXPECT_EQ(window.View()->geometry(), QRect(0, barHeight, 1280, 960));
  EXPECT_EQ(window.minimumSize(), window.maximumSize()) << "the window is not resizable";
  EXPECT_EQ(window.size(), QSize(1280, barHeight + 960));

  // Hiding the bar shrinks the window by the bar's height; the scene keeps its size and moves up
  // to the top.
  window.SetMenuBarShown(false);
  EXPECT_FALSE(window.MenuBar()->isVisible());
  EXPECT_EQ(window.View()->geometry(), QRect(0, 0, 1280, 960));
  EXPECT_EQ(window.size(), QSize(1280, 960));
}

TEST_F(DesktopWindow, MouseEventsReachTheGameInSceneCoordinates) {
  QWidget* view = window.View();
  SendMouse(view, QEvent::MouseMove, {21, 41}, Qt::NoButton, Qt::NoButton);
  SendMouse(view, QEvent::MouseButtonPress, {301, 201}, Qt::LeftButton, Qt::LeftButton);
  SendMouse(view, QEvent::MouseButtonRelease, {303, 203}, Qt::LeftButton, Qt::NoButton);
  SendMouse(view, QEvent::MouseButtonPress, {1279, 959}, Qt::RightButton, Qt::RightButton);
  SendMouse(view, QEvent::MouseMove, {1000, 900}, Qt::NoButton, Qt::RightButton);
  SendMouse(view, QEvent::MouseButtonRelease, {1000, 900}, Qt::RightButton, Qt::NoButton);
  SendMouse(view, QEvent::MouseButtonPress, {2, 2}, Qt::MiddleButton, Qt::MiddleButton);
  // Each view point is halved and rounded down: (21, 41) gives (10, 20) and (1279, 959) gives
  // (639, 479). Left, right and middle come out as 1, 2 and 4, and a move made while a button is
  // down reports that button.
  const std::vector<MouseCall> expected = {
      {MouseAction::Move, 0, {10, 20}},   {MouseAction::Down, 1, {150, 100}},
      {MouseAction::Up, 1, {151, 101}},   {MouseAction::Down, 2, {639, 479}},
      {MouseAction::Move, 2, {500, 450}}, {MouseAction::Up, 2, {500, 450}},
      {MouseAction::Down, 4, {1, 1}},
  };
  EXPECT_EQ(mouse, expected);
}

TEST_F(DesktopWindow, KeysReachTheGameAsKeyCodes) {
  for (const auto& [key, modifiers] : {std::pair{Qt::Key_Return, Qt::NoModifier},
                                       {Qt::Key_2, Qt::KeypadModifier},
                                       {Qt::Key_Down, Qt::NoModifier},
                                       {Qt::Key_F5, Qt::NoModifier}}) {
    QKeyEvent event(QEvent::KeyPress, key, modifiers);
    QApplication::sendEvent(&window, &event);
  }
  // Return gives 13, Down gives 40, and keypad 2 gets its own code, 98, rather than the digit's.
  // F5 counts up four from F1.
  EXPECT_EQ(keys, (std::vector<int>{13, 98, 40, kKeyF1 + 4}));
}

TEST_F(DesktopWindow, TheWindowScaleSizesTheSceneAndAltComesWithTheKey) {
  // Stretch at 3 gives 640 * 3 by 480 * 3. Fit at 1 gives the scene's own size.
  window.SetScaling({ScaleMode::Stretch, true, 3});
  QApplication::processEvents();
  EXPECT_EQ(window.View()->size(), QSize(1920, 1440));
  window.SetScaling({ScaleMode::Fit, false, 1});
  QApplication::processEvents();
  EXPECT_EQ(window.View()->size(), QSize(640, 480));

  std::vector<std::pair<int, bool>> got;
  WindowHandlers h = Handlers();
  // Only the key handler is replaced, to record the alt flag that the fixture's handler drops.
  h.key = [&](int code, bool alt) { got.emplace_back(code, alt); };
  window.SetHandlers(h);
  QKeyEvent altEnter(QEvent::KeyPress, Qt::Key_Return, Qt::AltModifier);
  QApplication::sendEvent(&window, &altEnter);
  QKeyEvent f11(QEvent::KeyPress, Qt::Key_F11, Qt::NoModifier);
  QApplication::sendEvent(&window, &f11);
  EXPECT_EQ(got, (std::vector<std::pair<int, bool>>{{kKeyEnter, true}, {kKeyF11, false}}));
}

TEST_F(DesktopWindow, TheCloseBoxClosesOnlyWhenTheGameAgrees) {
  // When the close box answers false, close() returns false and the window stays. Both attempts
  // ask the close box, hence the count of 2.
  EXPECT_FALSE(window.close());
  EXPECT_TRUE(window.isVisible());
  mayClose = true;
  EXPECT_TRUE(window.close());
  EXPECT_FALSE(window.isVisible());
  EXPECT_EQ(closeAsked, 2);
}

// Large changes reach the window in bands; each band, the last one cut short included, must show,
// and the parts of the window that did not change must keep what they showed.
TEST_F(DesktopWindow, ChangesOfAnySizeReachTheWindowWhole) {
  // Starts from a uniform dark frame shown whole, so any stale pixel differs from the pattern
  // drawn next.
  Image frame(kSceneWidth, kSceneHeight);
  FillBox(frame, 0, 0, kSceneWidth - 1, kSceneHeight - 1, MakeRgb(9, 9, 9));
  window.SetFrame(frame, {{0, 0, kSceneWidth, kSceneHeight}});
  QApplication::processEvents();
  const auto expectShown = [&](const char* when) {
    // What the window holds, not painted anew.
    const QImage shown = window.screen()->grabWindow(window.winId()).toImage();
    // Where the view's top-left corner sits inside the window, below the menu bar.
    const QPoint origin = window.View()->mapTo(&window, QPoint());
    int wrong = 0;
    // Each scene pixel covers a 2 by 2 block. Sampling at 2x+1, 2y+1 reads inside that block, and
    // the mask drops the alpha byte, which the frame's pixels keep at 0.
    for (int y = 0; y < kSceneHeight; ++y)
      for (int x = 0; x < kSceneWidth; ++x)
        if ((shown.pixel(origin.x() + 2 * x + 1, origin.y() + 2 * y + 1) & 0xFFFFFFu) !=
            frame.At(x, y))
          ++wrong;
    EXPECT_EQ(wrong, 0) << when;
  };
  for (int y = 0; y < kSceneHeight; ++y)
    for (int x = 0; x < kSceneWidth; ++x) frame.At(x, y) = MakeRgb(x, y, x ^ y);
  window.SetFrame(frame, {{0, 0, kSceneWidth, kSceneHeight}});
  QApplication::processEvents();
  expectShown("the whole scene changed");

  FillBox(frame, 5, 17, 600, 470, MakeRgb(200, 100, 50));
  // FillBox takes inclusive corners, so 5..600 is 596 wide and 17..470 is 454 tall. The changed
  // rectangle is passed as origin plus width and height.
  window.SetFrame(frame, {{5, 17, 596, 454}});
  // Paints right away, without going through the event loop.
  window.PaintPending();
  expectShown("most of the scene changed, painted at once");
}

TEST_F(DesktopWindow, FullScreenFillsTheScreenAndLaysTheMenuBarOverTheScene) {
  window.SetMenuBarShown(false);
  window.SetFullScreen(true);
  QApplication::processEvents();
  const QSize screen = window.screen()->size();
  EXPECT_EQ(window.size(), screen);
  EXPECT_EQ(window.View()->geometry(), QRect(QPoint(0, 0), screen));
  EXPECT_FALSE(window.MenuBar()->isVisible());

  window.SetMenuBarShown(true);
  EXPECT_TRUE(window.MenuBar()->isVisible());
  // In full screen a shown bar lies over the view, and the view keeps its full-screen geometry.
  EXPECT_EQ(window.View()->geometry(), QRect(QPoint(0, 0), screen)) << "the picture stays put";

  window.SetFullScreen(false);
  QApplication::processEvents();
  // Leaving full screen brings back the scale-2 view size.
  EXPECT_EQ(window.View()->size(), QSize(1280, 960));
}

TEST(DesktopSceneView, PressesOnTheBarsAreNotTheGamesAndReleasesFollowPresses) {
  std::vector<MouseCall> calls;
  SceneView view;
  view.SetMouseHandler([&](MouseAction a, int b, Point p) { calls.push_back({a, b, p}); });
  view.resize(1920, 1080);  // scene at x 240..1679, 2.25 screen pixels per scene pixel
  // x 100 falls on the left bar, so this press is dropped. The release that follows is dropped
  // too, because no press was reported for it.
  SendMouse(&view, QEvent::MouseButtonPress, {100, 540}, Qt::LeftButton, Qt::LeftButton);
  SendMouse(&view, QEvent::MouseButtonRelease, {960, 540}, Qt::LeftButton, Qt::NoButton);
  SendMouse(&view, QEvent::MouseButtonPress, {960, 540}, Qt::LeftButton, Qt::LeftButton);
  SendMouse(&view, QEvent::MouseMove, {1900, 0}, Qt::NoButton, Qt::LeftButton);
  SendMouse(&view, QEvent::MouseButtonRelease, {1900, 0}, Qt::LeftButton, Qt::NoButton);
  // (960 - 240) / 2.25 = 320 and 540 / 2.25 = 240. The point (1900, 0) lies on the right bar;
  // while the button is held it is clamped to the last scene column, 639.
  const std::vector<MouseCall> expected = {
      {MouseAction::Down, 1, {320, 240}},
      {MouseAction::Move, 1, {639, 0}},
      {MouseAction::Up, 1, {639, 0}},
  };
  EXPECT_EQ(calls, expected);
}

// The view paints straight from the engine's frame, whose pixels keep their top byte 0: into an
// image of the window's own format and into one with alpha, the picture must come out opaque
// and the same, and later changes to the frame must show.
TEST(DesktopSceneView, ShowsTheEnginesFrameOpaqueAtTheWindowScale) {
  SceneView view;
  view.resize(1280, 960);
  Image frame(kSceneWidth, kSceneHeight);
  for (int y = 0; y < frame.height; ++y)
    for (int x = 0; x < frame.width; ++x) frame.At(x, y) = MakeRgb(x, y, x ^ y);
  view.SetFrame(frame, {{0, 0, kSceneWidth, kSceneHeight}});
  const auto check = [&](const char* when) {
    for (const QImage::Format format :
         {QImage::Format_RGB32, QImage::Format_ARGB32_Premultiplied}) {
      // Filled red first, so any pixel the view leaves unpainted fails the check.
      QImage shot(view.size(), format);
      shot.fill(Qt::red);
      view.render(&shot);
      for (const Point p : {Point{0, 0}, Point{639, 479}, Point{17, 300}, Point{320, 33}}) {
        const QRgb shown = shot.pixel(2 * p.x + 1, 2 * p.y + 1);
        // Alpha must come out as 0xFF in both formats, even though the frame's pixels carry 0
        // there.
        EXPECT_EQ(shown, 0xFF000000u | frame.At(p.x, p.y))
            << when << ", format " << format << " at " << p.x << "," << p.y;
      }
    }
  };
  check("first frame");
  FillBox(frame, 10, 290, 30, 310, MakeRgb(1, 2, 3));
  // The inclusive ranges 10..30 and 290..310 are each 21 pixels wide.
  view.SetFrame(frame, {{10, 290, 21, 21}});
  check("after a change");
}

TEST(DesktopSceneView, WheelTurnsAreAddedUpToWholeNotchesTowardsThePlayer) {
  std::vector<MouseCall> calls;
  SceneView view;
  view.SetMouseHandler([&](MouseAction a, int b, Point p) { calls.push_back({a, b, p}); });
  view.resize(640, 480);
  // `eighths` is the vertical angle delta, and 120 of them make one notch.
  const auto turn = [&](int eighths, QPoint at) {
    QWheelEvent event(QPointF(at), QPointF(view.mapToGlobal(at)), QPoint(), QPoint(0, eighths),
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(&view, &event);
  };
  turn(-240, {100, 200});  // two notches towards the player
  turn(60, {100, 200});    // half a notch away: nothing yet
  turn(60, {100, 200});
  turn(120, {10, 20});
  // -240 is two notches towards the player, reported as +2. The two turns of 60 add up to one
  // notch away, reported as -1 at the second event's point. At 640 by 480 the view and scene
  // coordinates coincide.
  const std::vector<MouseCall> expected = {
      {MouseAction::Wheel, 2, {100, 200}},
      {MouseAction::Wheel, -1, {100, 200}},
      {MouseAction::Wheel, -1, {10, 20}},
  };
  EXPECT_EQ(calls, expected);
}

}  // namespace
}  // namespace zurik
