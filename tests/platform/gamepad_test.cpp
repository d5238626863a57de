// Game controllers: what each button and stick gives the engine, the game played with a pad
// through the inputs it already knows, the runner's pad actions, and real SDL pads (SDL's
// virtual joystick) coming, pressing and going.
#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <sstream>
#include <utility>
#include <vector>

#include "bookmarks/shiori_screen.h"
#include "comforts/comforts.h"
#include "comforts/history_screen.h"
#include "kernel/menu.h"
#include "platform/gamepad/joystick_presence.h"
#include "platform/gamepad/pad_delivery.h"
#include "platform/gamepad/sdl_pads.h"
#include "platform/headless/input_script.h"
#include "support/game_folder.h"
#include "support/harness.h"

namespace zurik {
namespace {

using Kind = PadInput::Kind;

std::vector<PadInput> Tap(int keyCode) {
  return {{Kind::KeyDown, keyCode, {}}, {Kind::KeyUp, keyCode, {}}};
}

TEST(PadMap, EachButtonGivesAnInputTheGameKnows) {
  const struct {
    PadButton button;
    std::vector<PadInput> pressed, released;
  } cases[] = {
      {PadButton::Up, Tap(kKeyUp), {}},
      {PadButton::Down, Tap(kKeyDown), {}},
      {PadButton::Left, Tap(kKeyLeft), {}},
      {PadButton::Right, Tap(kKeyRight), {}},
      {PadButton::A, Tap(kKeyEnter), {}},
      {PadButton::B, {{Kind::GoBack, 0, {}}}, {}},
      {PadButton::LeftShoulder, {{Kind::KeyDown, kKeyCtrl, {}}}, {{Kind::KeyUp, kKeyCtrl, {}}}},
      {PadButton::RightShoulder, Tap(kKeyA), {}},
      {PadButton::Start, {{Kind::Menu, 0, "mnuSave"}}, {}},
      {PadButton::Back, {{Kind::Menu, 0, "mnuHistory"}}, {}},
      {PadButton::X, {}, {}},
      {PadButton::Y, {}, {}},
      {PadButton::Guide, {}, {}},
      {PadButton::LeftStick, {}, {}},
      {PadButton::RightStick, {}, {}},
  };
  ASSERT_EQ(std::size(cases), AllPadButtons().size());
  for (const auto& c : cases) {
    const std::string name = PadButtonName(c.button);
    EXPECT_EQ(PadButtonInputs(c.button, true), c.pressed) << name;
    EXPECT_EQ(PadButtonInputs(c.button, false), c.released) << name;
  }
}

TEST(PadMap, ButtonsAreNamedInAnyLetterCase) {
  for (const PadButton button : AllPadButtons()) {
    std::string name = PadButtonName(button);
    EXPECT_EQ(PadButtonByName(name), button) << name;
    for (char& ch : name) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    EXPECT_EQ(PadButtonByName(name), button) << name;
  }
  for (const char* unknown : {"", "C", "Select", "A1", "Up "})
    EXPECT_FALSE(PadButtonByName(unknown));
}

TEST(PadMap, TheLeftStickPointsOnceUntilItComesBack) {
  const std::optional<PadButton> none;
  const struct {
    int x, y;
    std::optional<PadButton> held, now;
  } cases[] = {
      {0, 0, none, none},
      {10000, -10000, none, none},  // not yet half the way out
      {0, 20000, none, PadButton::Down},
      {0, -20000, none, PadButton::Up},
      {-20000, 3000, none, PadButton::Left},
      {32767, -20000, none, PadButton::Right},           // the axis further out wins
      {12000, 12000, PadButton::Down, PadButton::Down},  // half-way back still holds
      {-20000, 0, PadButton::Down, PadButton::Down},     // turning without the middle
      {4000, -4000, PadButton::Up, none},                // back near the middle
  };
  for (const auto& c : cases)
    EXPECT_EQ(StickDirection(c.x, c.y, c.held), c.now) << c.x << "," << c.y;
}

TEST(PadMap, TheRightStickMovesThePointerFasterTheFurtherOut) {
  EXPECT_EQ(StickSpeed(0, 0).x, 0.0);
  EXPECT_EQ(StickSpeed(5000, -5000).y, 0.0) << "a stick resting off the middle";
  const PointerSpeed full = StickSpeed(32767, -32768);
  EXPECT_GE(full.x, 600);
  EXPECT_LE(full.x, 680);
  EXPECT_NEAR(full.y, -full.x, 0.1);
  const PointerSpeed half = StickSpeed(19000, 0);
  EXPECT_GT(half.x, 0);
  EXPECT_LT(half.x, full.x / 2) << "slow near the middle for aiming";
}

// The window steps the pointer at every 16 ms poll: a stick pushed a little must move it all
// the same, slowly, at the speed its position asks for, and never back.
TEST(PadMap, AtTheWindowsPollsASlightPushMovesThePointerAtItsSpeed) {
  constexpr int kPollMs = 16;
  constexpr int kPolls = 500;  // eight seconds
  for (const int x : {6500, 8000, 10000, 13000, 19000, 32767}) {
    for (const int sign : {1, -1}) {
      const PointerSpeed speed = StickSpeed(sign * x, 0);
      ASSERT_NE(speed.x, 0.0) << x;
      PointerMotion motion;
      int moved = 0;
      for (int i = 0; i < kPolls; ++i) {
        const Point step = motion.Step(speed, kPollMs);
        EXPECT_GE(step.x * sign, 0) << x;
        EXPECT_EQ(step.y, 0) << x;
        moved += step.x;
      }
      const double expected = speed.x * kPolls * kPollMs / 1000.0;
      EXPECT_NEAR(moved, expected, 1.0) << sign * x;
      EXPECT_NE(moved, 0) << sign * x << ": the pointer must not stand still";
    }
  }
}

TEST(PadMap, AStickBackInTheMiddleLeavesNoFractionToCreepOnWith) {
  PointerMotion motion;
  const PointerSpeed slow = StickSpeed(8000, 8000);  // a few pixels a second
  Point moved;
  for (int i = 0; i < 30; ++i) {  // a pixel and most of another
    const Point step = motion.Step(slow, 16);
    moved.x += step.x;
    moved.y += step.y;
  }
  ASSERT_EQ(moved, (Point{1, 1}));
  const Point stopped = motion.Step({}, 16);
  EXPECT_EQ(stopped, (Point{0, 0}));
  // Pushed again, it takes the whole way to the first pixel.
  const double perStep = slow.x * 16 / 1000.0;
  const int stepsToAPixel = static_cast<int>(std::ceil(1.0 / perStep));
  for (int i = 1; i < stepsToAPixel - 1; ++i) EXPECT_EQ(motion.Step(slow, 16), (Point{0, 0})) << i;
}

struct PadGame : test::Harness {
  void Pad(PadButton button) {
    DeliverPadButton(*engine, button, true, platform.cursor);
    DeliverPadButton(*engine, button, false, platform.cursor);
  }
};

inline const char* const kThreeChoices =
    "SELECT1:右へ|right\nSELECT2:左へ|left\nSELECT3:戻る|back\n"
    "*:right\n右です\nEXIT:\n*:left\n左です\nEXIT:\n*:back\n戻ります\nEXIT:\n";

TEST(Pad, TheDpadWalksTheChoicesAndAPicks) {
  const struct {
    std::vector<PadButton> walk;
    const char* picked;
  } cases[] = {
      {{PadButton::Down}, ":右です"},
      {{PadButton::Down, PadButton::Down}, ":左です"},
      {{PadButton::Up, PadButton::Up}, ":戻ります"},
  };
  for (const auto& c : cases) {
    PadGame g;
    g.Play(kThreeChoices);
    g.TakeRan();
    for (const PadButton b : c.walk) g.Pad(b);
    g.Pad(PadButton::A);
    EXPECT_EQ(g.TakeRan(), std::vector<std::string>{c.picked});
  }
}

TEST(Pad, AReadsOnBHidesTheTextWindow) {
  PadGame g;
  g.Play("一行目\n二行目\nEXIT:\n");
  g.TypeOut();
  g.TakeRan();
  g.Pad(PadButton::A);
  EXPECT_EQ(g.TakeRan(), std::vector<std::string>{":二行目"});
  g.TypeOut();
  g.platform.cursor = {100, 440};
  g.Pad(PadButton::B);
  EXPECT_EQ(g.engine->window.mTextHidden, kTrue);
}

TEST(Pad, StartOpensTheBookmarkScreenBackTheHistoryAndBLeavesThem) {
  PadGame g;
  g.Play("一行目\nEXIT:\n");
  g.TypeOut();
  g.Pad(PadButton::Back);
  EXPECT_TRUE(g.engine->Part<HistoryScreen>().Open());
  g.Pad(PadButton::B);
  EXPECT_FALSE(g.engine->Part<HistoryScreen>().Open()) << "B closes it as a right click does";
  g.Pad(PadButton::Start);
  EXPECT_EQ(g.engine->window.mShioriOpen, kTrue);
  g.platform.cursor = {320, 100};
  g.Pad(PadButton::B);
  EXPECT_EQ(g.engine->window.mShioriOpen, kFalse) << "B is \"もどる\" wherever the pointer is";
}

TEST(Pad, ShouldersHoldSkipAndSwitchAutoRead) {
  PadGame g;
  g.Play("一行目\nEXIT:\n");
  DeliverPadButton(*g.engine, PadButton::LeftShoulder, true, {});
  EXPECT_TRUE(g.engine->Part<Comforts>().skipHeld);
  DeliverPadButton(*g.engine, PadButton::LeftShoulder, false, {});
  EXPECT_FALSE(g.engine->Part<Comforts>().skipHeld);
  g.Pad(PadButton::RightShoulder);
  EXPECT_TRUE(g.engine->Part<Comforts>().autoRead);
  g.Pad(PadButton::RightShoulder);
  EXPECT_FALSE(g.engine->Part<Comforts>().autoRead);
}

// A menu command the menu bar would not offer (the bookmark screen's item while disabled) is
// not given through the pad either.
TEST(Pad, StartDoesNothingWhereTheMenuItemIsDisabled) {
  PadGame g;
  g.Play("一行目\nEXIT:\n");
  g.TypeOut();
  FindMenuItem(g.engine->menus, "mnuSave")->enabled = false;
  g.Pad(PadButton::Start);
  EXPECT_EQ(g.engine->window.mShioriOpen, kFalse);
}

TEST(Pad, SwitchedOffInTheMenuThePadDoesNothing) {
  PadGame g;
  g.Play("一行目\n二行目\nEXIT:\n");
  g.TypeOut();
  g.TakeRan();
  ASSERT_TRUE(FindMenuItem(g.engine->menus, "mnuGamepad")->checked);
  g.engine->MenuCommand("mnuGamepad");
  EXPECT_FALSE(FindMenuItem(g.engine->menus, "mnuGamepad")->checked);
  for (const PadButton b : AllPadButtons()) g.Pad(b);
  EXPECT_EQ(g.TakeRan(), std::vector<std::string>{});
  EXPECT_EQ(g.engine->window.mShioriOpen, kFalse);
  EXPECT_FALSE(g.engine->Part<HistoryScreen>().Open());
  g.engine->MenuCommand("mnuGamepad");
  g.Pad(PadButton::A);
  EXPECT_EQ(g.TakeRan(), std::vector<std::string>{":二行目"});
}

// LB held for skipping while the player switches the pad off: letting go still ends the skip.
TEST(Pad, AButtonLetGoWhileSwitchedOffIsNoLongerHeld) {
  PadGame g;
  g.Play("一行目\nEXIT:\n");
  DeliverPadButton(*g.engine, PadButton::LeftShoulder, true, {});
  ASSERT_TRUE(g.engine->Part<Comforts>().skipHeld);
  g.engine->MenuCommand("mnuGamepad");
  ASSERT_FALSE(PadSwitchedOn(*g.engine));
  DeliverPadButton(*g.engine, PadButton::LeftShoulder, false, {});
  EXPECT_FALSE(g.engine->Part<Comforts>().skipHeld);
  DeliverPadButton(*g.engine, PadButton::LeftShoulder, true, {});
  EXPECT_FALSE(g.engine->Part<Comforts>().skipHeld) << "pressing while off still does nothing";
}

TEST(InputScript, PadActionsNameAButton) {
  std::istringstream in("pad A\npad-hold lb\nwait 100\npad-release LB\n");
  const auto a = ParseInputScript(in);
  ASSERT_EQ(a.size(), 4u);
  EXPECT_EQ(a[0].verb, "pad");
  EXPECT_EQ(PadButtonByName(a[1].text), PadButton::LeftShoulder);
  EXPECT_EQ(a[3].verb, "pad-release");
  for (const char* bad : {"pad", "pad Select", "pad A B", "pad-hold"}) {
    std::istringstream line(bad);
    EXPECT_THROW(ParseInputScript(line), std::runtime_error) << bad;
  }
}

// SDL's virtual joystick stands for a pad plugged in: it is opened when it comes, its buttons
// and left stick come out as presses, and it is closed when it goes.
// Before the game-controller library is loaded, a pad is looked for in the device files alone.
TEST(JoystickPresence, AJoystickNodeOrAUdevJoystickMeansAPad) {
  struct Case {
    const char* what;
    std::vector<std::pair<std::string, std::string>> files;  // under dev/input and udev/
    bool present;
  };
  const Case cases[] = {
      {"nothing plugged in", {{"dev/input/event0", ""}, {"dev/input/mice", ""}}, false},
      {"a joystick node", {{"dev/input/event0", ""}, {"dev/input/js0", ""}}, true},
      {"udev marks an input device a joystick",
       {{"dev/input/event7", ""}, {"udev/c13:71", "E:ID_INPUT=1\nE:ID_INPUT_JOYSTICK=1\n"}},
       true},
      {"udev knows only a keyboard and a mouse",
       {{"udev/c13:64", "E:ID_INPUT_KEYBOARD=1\n"}, {"udev/c13:65", "E:ID_INPUT_MOUSE=1\n"}},
       false},
      {"a joystick property on a device that is not an input device",
       {{"udev/c189:3", "E:ID_INPUT_JOYSTICK=1\n"}},
       false},
  };
  for (const Case& c : cases) {
    test::GameFolder folder;
    folder.WriteRaw("dev/input/.keep", "");
    folder.WriteRaw("udev/.keep", "");
    for (const auto& [name, bytes] : c.files) folder.WriteRaw(name, bytes);
    EXPECT_EQ(JoystickPresent(folder.Path() + "dev/input", folder.Path() + "udev"), c.present)
        << c.what;
  }
  EXPECT_FALSE(JoystickPresent("/nonexistent/input", "/nonexistent/udev"));
}

TEST(SdlPads, APadPluggedInIsReadUntilItGoes) {
  SdlPads pads;
  ASSERT_TRUE(pads.Available()) << pads.Why();
  std::vector<std::pair<PadButton, bool>> seen;
  const auto record = [&](PadButton b, bool pressed) { seen.emplace_back(b, pressed); };
  pads.Poll(record);
  const int before = pads.Connected();

  SDL_VirtualJoystickDesc desc{};
  desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
  desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
  desc.naxes = SDL_CONTROLLER_AXIS_MAX;
  desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
  desc.name = "virtual pad";
  const int device = SDL_JoystickAttachVirtualEx(&desc);
  ASSERT_GE(device, 0) << SDL_GetError();
  SDL_Joystick* joystick = SDL_JoystickOpen(device);
  ASSERT_NE(joystick, nullptr) << SDL_GetError();
  pads.Poll(record);
  EXPECT_EQ(pads.Connected(), before + 1) << "taken up while running";

  const auto press = [&](int button, bool down) {
    SDL_JoystickSetVirtualButton(joystick, button, down ? 1 : 0);
    SDL_JoystickUpdate();
    pads.Poll(record);
  };
  press(SDL_CONTROLLER_BUTTON_A, true);
  press(SDL_CONTROLLER_BUTTON_A, false);
  press(SDL_CONTROLLER_BUTTON_START, true);
  SDL_JoystickSetVirtualAxis(joystick, SDL_CONTROLLER_AXIS_LEFTY, 30000);
  SDL_JoystickUpdate();
  pads.Poll(record);
  SDL_JoystickSetVirtualAxis(joystick, SDL_CONTROLLER_AXIS_LEFTY, 0);
  SDL_JoystickUpdate();
  pads.Poll(record);
  const std::vector<std::pair<PadButton, bool>> expected = {{PadButton::A, true},
                                                            {PadButton::A, false},
                                                            {PadButton::Start, true},
                                                            {PadButton::Down, true},
                                                            {PadButton::Down, false}};
  EXPECT_EQ(seen, expected);

  SDL_JoystickSetVirtualAxis(joystick, SDL_CONTROLLER_AXIS_RIGHTX, 32767);
  SDL_JoystickUpdate();
  pads.Poll(record);
  Point moved;
  for (int i = 0; i < 10; ++i) moved.x += pads.PointerStep(16).x;
  EXPECT_GT(moved.x, 0);

  SDL_JoystickClose(joystick);
  SDL_JoystickDetachVirtual(device);
  pads.Poll(record);
  EXPECT_EQ(pads.Connected(), before);
}

// The pads keep SDL's event queue alive across the audio device's rests, and every opening of
// the device adds its devices' coming to the queue: the pads' poll must take those away, or some
// thousands of rests later the queue is full and SDL drops the pads' presses.
TEST(SdlPads, TheAudioDeviceOpeningAgainAndAgainDoesNotFillSdlsQueue) {
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  SdlPads pads;
  ASSERT_TRUE(pads.Available()) << pads.Why();
  const auto none = [](PadButton, bool) {};
  const auto queued = [] {
    return SDL_PeepEvents(nullptr, 0, SDL_PEEKEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT);
  };
  pads.Poll(none);
  int most = queued();
  for (int wake = 0; wake < 200; ++wake) {
    // What the device's waking and rest do to SDL's audio subsystem.
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_AUDIO), 0) << SDL_GetError();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    pads.Poll(none);
    most = std::max(most, queued());
  }
  EXPECT_LE(most, 4);
}

}  // namespace
}  // namespace zurik
