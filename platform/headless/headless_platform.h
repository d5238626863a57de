#pragma once
#include <chrono>
#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/files/user_folders.h"
#include "platform/graphics/graphics_platform_base.h"
#include "platform/headless/event_log.h"
#include "platform/sound/silent_devices.h"
#include "port/platform.h"

namespace zurik {

// A dialog's name in the playback log and the input script: name, font, about.
const char* DialogName(DialogId id);

// The platform without a screen, a sound device or a real clock: time is virtual and moves only
// when told to (sleeps advance it at once), message boxes take queued answers, and everything
// the engine asks of the desktop is recorded. Tests and the playback runner use it.
class HeadlessPlatform : public GraphicsPlatformBase {
 public:
  enum class LibraryMode { Load, Linked, Broken };

  struct TracedLine {
    std::string file;
    int line;
    std::string command, argument;
  };

  struct MessageRecord {
    std::string text, title;
    MsgIcon icon;
    MsgButtons buttons;
    MsgAnswer answer;
  };

  std::string programFolder;
  std::string gameFolder;
  LibraryMode libraryMode = LibraryMode::Linked;
  uint32_t seed = 1;
  bool anotherInstance = false;
  Size desktop{1920, 1080};
  bool fullScreenFails = false;
  bool logWindow = false;
  // The languages of the desktop's user, best first (the script's desktop-language).
  std::vector<std::string> desktopLanguages;  // the log records the window's display calls
  std::string configFolder;                   // empty: no settings file is read or written
  std::string dataHome;                       // the player's data folder; empty: the XDG one
  bool gameFolderReadOnly = false;
  // Where screenshots go; empty: the current folder.
  std::string picturesFolder;
  // Set by the input action stop-at: the run ends after the action in which the game opens a
  // file of that name (a story that comes back to its title, for instance).
  std::string stopAtFile;
  bool stopReached = false;

  uint64_t now = 0;
  std::deque<MsgAnswer> answers;
  // Events the window would deliver inside a nested event loop: DoEvents delivers them in
  // order, and so does Sleep when deliverDuringSleep is set (a platform whose waits pump events).
  std::deque<std::function<void()>> pendingEvents;
  bool deliverDuringSleep = false;
  EventLog log;

  // What the engine did.
  std::vector<MessageRecord> messages;
  std::vector<std::string> diagnostics;
  std::vector<TracedLine> lines;  // kept while recordLines is set
  bool recordLines = true;
  int64_t linesRun = 0;
  std::vector<std::string> mciCommands;
  struct MciResult {
    int code;
    std::string reply;
  };
  std::vector<MciResult> mciResults;   // one for each of mciCommands
  std::vector<std::string> waveCalls;  // "play PATH" or "stop"
  // The silent devices on the virtual clock; tests may put others in their place.
  SilentSound silentSound{[this] { return now; }, [this] { return GameFolder(); }};
  SoundDevices* sound = &silentSound;
  std::string caption;
  std::vector<MenuItem> menus;
  bool menuBarVisible = true;
  bool fullScreen = false;
  bool centered = false;
  bool quitRequested = false;
  // The window as the display calls left it; what the desktop reports.
  int depth = 32;
  bool framed = true;
  Size clientSize{640, 480};
  Point windowPos;
  Scaling scaling;
  int beeps = 0;
  int framesPresented = 0;
  Image lastFrame;                // the frame as a window would show it
  int staleFrames = 0;            // frames whose changed parts did not cover every change
  std::vector<Rect> lastChanged;  // the changed parts handed on with the last frame
  Point cursor;
  bool cursorMoved = false;
  bool echoDiagnostics = true;

  // A time limit on the wall clock (the runner's): past it, the virtual clock stops advancing
  // and the next turn of the window (ServeWindow) calls onOverTime, which ends the run.
  std::optional<std::chrono::steady_clock::time_point> deadline;
  std::function<void()> onOverTime;
  bool OverTime() const { return deadline && std::chrono::steady_clock::now() >= *deadline; }
  // The dialog that is up, as last shown (its picture copied), and the pointer over the window.
  std::optional<DialogView> dialog;
  Image dialogPicture;
  int dialogsShown = 0;  // ShowDialog calls, updates included
  bool busyPointer = false;
  std::vector<std::string> shellOpened;  // "verb target"
  bool shellFails = false;
  // The screen's font names; nothing: the installed ones.
  std::optional<std::vector<std::string>> fontList;

  std::string ProgramFolder() override { return programFolder; }
  std::string GameFolder() override { return PlayedGameFolder(gameFolder, programFolder); }
  bool AnotherInstanceRunning() override { return anotherInstance; }
  uint32_t RandomSeed() override { return seed; }
  const VorelApi* LoadGraphicsLibrary(const std::string& path) override;

  // Files written in this run carry the virtual clock's time, which starts at 2000/01/01
  // 00:00:00, so what the bookmark screen shows does not depend on when the run was made.
  std::optional<DateTime> FileWriteTime(const std::string& path) override;
  bool ReplaceFile(const std::string& path, const std::string& bytes, std::string& error) override;
  std::string ConfigFolder() override { return configFolder; }
  std::optional<std::string> ReadFileBytes(const std::string& path) override;

  uint32_t TimeGetTime() override { return static_cast<uint32_t>(now); }
  void Sleep(uint32_t ms) override;
  void DoEvents() override;

  MsgAnswer MessageBox(const std::string& text, const std::string& title, MsgIcon icon,
                       MsgButtons buttons) override;
  void Beep() override;

  void SetCaption(const std::string& text) override { caption = text; }
  Size DesktopSize() override { return desktop; }
  void SetMenuBar(const std::vector<MenuItem>& m) override { menus = m; }
  void ShowMenuBar(bool visible) override;
  bool SetFullScreen(bool on) override;
  void CenterWindow() override;
  void PresentFrame(const Image& frame, const std::vector<Rect>& changed) override;
  Point CursorPos() override { return cursor; }
  void SetCursorPos(Point p) override;
  void Quit() override { quitRequested = true; }

  // The window's display calls, logged as "window" events in the order they come while
  // logWindow is set.
  int DisplayBitsPerPixel() override { return depth; }
  void SetWindowFrame(bool withCaption) override;
  void SetClientSize(Size size) override;
  void MoveWindow(Point topLeft) override;
  void SetScaling(const Scaling& s) override { scaling = s; }
  void ShowDialog(const DialogView& view) override;
  void CloseDialog(DialogId id) override;
  void SetBusyPointer(bool busy) override { busyPointer = busy; }
  std::vector<std::string> FontList() override {
    return fontList ? *fontList : GraphicsPlatformBase::FontList();
  }

  // A screenshot is named after the virtual clock's time and logged with its file name.
  std::optional<std::string> SaveScreenshot(const Image& frame, const std::string& game,
                                            std::string& error) override;

  SoundDevices& Sound() override { return *sound; }
  bool ShellOpen(const std::string& verb, const std::string& target) override;

  // The reader's comforts: the player's records of the game in `playerDataFolder` (empty: none
  // kept); speech is logged as "speak" events and kept in `spoken` ("say LANGUAGE TEXT", "stop"),
  // and `speechMissing` stands for a desktop without a speech service; `speechKnown` false for
  // one still finding out, and `speechQuestions` counts the questions.
  std::string playerDataFolder;
  std::optional<std::string> speechMissing;
  bool speechKnown = true;
  int speechQuestions = 0;
  std::vector<std::string> spoken;
  std::string PlayerDataFolder() override { return playerDataFolder; }
  std::optional<std::string> SpeechUnavailable() override {
    ++speechQuestions;
    speechKnown = true;
    return speechMissing;
  }
  bool SpeechKnown() override { return speechKnown; }
  void Speak(const std::string& text, const std::string& language) override;
  void StopSpeaking() override;

  void Diagnostic(const std::string& message) override;
  void TraceLine(const std::string& file, int line, const std::string& command,
                 const std::string& argument) override;
  void TraceShown(const std::string& shown) override;
  void TraceMci(const std::string& command, int code, const std::string& reply) override;
  void TraceWave(const std::string& op, const std::string& path) override;
  // Delivers the pending events, as DoEvents does, then looks at the time limit.
  void ServeWindow() override;

 protected:
  bool GameFolderWritable() override {
    return !gameFolderReadOnly && GraphicsPlatformBase::GameFolderWritable();
  }
  std::string DataHome() override { return dataHome.empty() ? XdgDataHome() : dataHome; }
  std::string PicturesFolder() override { return picturesFolder; }
  DateTime LocalNow() override;

 private:
  // The log names files of the game folder relative to it, so that it reads the same anywhere.
  std::string RelativeToGame(std::string text);
  void WindowEvent(std::initializer_list<EventLog::Field> fields);
  std::map<std::string, uint64_t> writeTimes_;
};

}  // namespace zurik
