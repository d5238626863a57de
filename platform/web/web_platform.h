#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/graphics/graphics_platform_base.h"
#include "platform/sound/silent_devices.h"
#include "platform/web/web_sound.h"

namespace zurik {

class Engine;

// The platform in a web page: the scene on a 640x480 canvas, the page's menus and message boxes
// as HTML, the browser's clock. The game's blocking steps (sleeps, message boxes) hand the
// thread back to the browser until they end (Emscripten's Asyncify), so the page paints and
// keeps its input meanwhile, as the desktop's window does. The game's files live in the page's
// file system: the demo under /game/, the fonts' glyph atlases under /fonts/, and in the program
// folder /program/ the graphics library's file, which only marks it as there: it is linked in.
class WebPlatform : public GraphicsPlatformBase {
 public:
  // The folder the page keeps in the browser's storage (IndexedDB).
  static constexpr const char* kStorage = "/persist/";

  void Attach(Engine& engine) { engine_ = &engine; }
  // Hands the input the page has queued to the engine, runs the timers that are due, and says
  // in how many milliseconds the next tick that counts is due (-1: none; only input wakes it).
  int Turn();
  // What the desktop's game writes when its window closes (the settings, the read lines); a page
  // is left without a close the game hears of, so the page asks for it when it is hidden, and
  // the settings are written after each input as well (`everything`: the read lines too).
  void SetKeeper(std::function<void(bool everything)> keep) { keep_ = std::move(keep); }

  // The game played: the demo, or a folder the player opened (kept in the browser's storage).
  void SetGameFolder(const std::string& folder) { gameFolder_ = folder; }
  std::string ProgramFolder() override { return "/program/"; }
  std::string GameFolder() override { return gameFolder_; }
  bool AnotherInstanceRunning() override { return false; }
  uint32_t RandomSeed() override;
  const VorelApi* LoadGraphicsLibrary(const std::string& path) override;
  // The settings, the bookmarks and the player's records live under /persist/, which the page
  // keeps in the browser's storage (IndexedDB): each file the game writes is stored at once.
  std::string ConfigFolder() override { return "/persist/config/"; }
  bool ReplaceFile(const std::string& path, const std::string& bytes, std::string& error) override;
  bool SetAttributes(const std::string& path, uint32_t attributes) override;

  uint32_t TimeGetTime() override;
  void Sleep(uint32_t ms) override;
  void DoEvents() override;

  MsgAnswer MessageBox(const std::string& text, const std::string& title, MsgIcon icon,
                       MsgButtons buttons) override;
  void Beep() override {}

  void SetCaption(const std::string& caption) override;
  Size DesktopSize() override { return {1920, 1080}; }
  void SetMenuBar(const std::vector<MenuItem>& menus) override;
  void ShowMenuBar(bool visible) override;
  bool SetFullScreen(bool on) override;
  void CenterWindow() override {}
  void PresentFrame(const Image& frame, const std::vector<Rect>& changed) override;
  Point CursorPos() override { return cursor_; }
  void SetCursorPos(Point p) override { cursor_ = p; }
  void Quit() override;

  int DisplayBitsPerPixel() override { return 32; }
  void SetWindowFrame(bool) override {}
  void SetClientSize(Size) override {}
  void MoveWindow(Point) override {}
  void SetScaling(const Scaling& scaling) override;

  void ShowDialog(const DialogView& view) override;
  void CloseDialog(DialogId id) override;
  void SetBusyPointer(bool busy) override;

  SoundDevices& Sound() override { return sound_; }
  bool ShellOpen(const std::string& verb, const std::string& target) override;

  // The picture is offered to the player as a download, under the desktop's name for it.
  std::optional<std::string> SaveScreenshot(const Image& frame, const std::string& game,
                                            std::string& error) override;

  // Reading aloud through the browser's speech synthesis (web_comforts.cpp).
  std::optional<std::string> SpeechUnavailable() override;
  bool SpeechKnown() override;
  void Speak(const std::string& text, const std::string& language) override;
  void StopSpeaking() override;

  void Diagnostic(const std::string& message) override;
  void TraceLine(const std::string&, int, const std::string&, const std::string&) override {}
  void TraceMci(const std::string&, int, const std::string&) override {}
  void TraceWave(const std::string&, const std::string&) override {}
  void ServeWindow() override;

 protected:
  std::string DataHome() override { return kStorage; }
  // The game folder is the page's own: the player's bookmarks go to the browser's storage.
  bool GameFolderWritable() override { return false; }
  std::string PicturesFolder() override { return "/tmp/"; }
  DateTime LocalNow() override;

 private:
  // Hands each queued input of the page to the engine, in order.
  void DeliverInput();
  void DeliverOne(int kind, const int* values, const std::string& text);

  Engine* engine_ = nullptr;
  std::string gameFolder_ = "/game/";
  Point cursor_;
  int delivering_ = 0;
  std::function<void(bool)> keep_;
  SilentSound time_{[this] { return static_cast<uint64_t>(TimeGetTime()); },
                    [this] { return GameFolder(); }};
  WebSound sound_{time_};
  std::vector<uint8_t> rgba_;
};

}  // namespace zurik
