#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/image.h"
#include "port/sound_devices.h"

struct VorelApi;

namespace zurik {

enum class MsgIcon { None, Stop, Warning, Question };
enum class MsgButtons { Ok, OkCancel };
enum class MsgAnswer { Ok, Cancel };

// A font as the game names it ("ＭＳ ゴシック"); the platform maps it to an installed face.
struct FontSpec {
  std::string name = "ＭＳ ゴシック";
  double points = 18;
  bool bold = false;
  bool operator==(const FontSpec&) const = default;
};

struct Point {
  int x = 0;
  int y = 0;
  bool operator==(const Point&) const = default;
};

struct Rect {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
};

struct Size {
  int width = 0;
  int height = 0;
};

// How full screen shows the 640x480 scene: as large as fits with its aspect kept, as large as a
// whole multiple of it fits, or stretched over the whole screen; pixels repeated (sharp) or
// blended (smooth). A window shows it at a whole multiple of its own size.
enum class ScaleMode { Fit, WholeMultiples, Stretch };
struct Scaling {
  ScaleMode mode = ScaleMode::Fit;
  bool smooth = false;
  int windowScale = 1;  // the window shows the scene this many times larger
  bool operator==(const Scaling&) const = default;
};

// The game's modal dialogs.
enum class DialogId { Name, Font, Version };

// A dialog's own words, in the language shown; empty where the dialog has no such part.
struct DialogTexts {
  std::string title;
  std::string prompt;  // name: the label before the text box; font: the line above the list
  std::string ok;
  std::string cancel;
  std::string frame;   // font: the preview's frame
  std::string sample;  // font: the preview's text
  bool operator==(const DialogTexts&) const = default;
};

// What the platform shows of a dialog whose state the engine keeps.
struct DialogView {
  DialogId id = DialogId::Name;
  DialogTexts texts;
  bool translated = false;         // `texts` come from a translation
  std::string text;                // name: the text box
  std::vector<std::string> items;  // font: the list, in its order
  int selected = -1;               // font: the selected entry, or -1
  FontSpec preview;                // font: the preview label's font
  const Image* picture = nullptr;  // version: the animation area
};

// A moment of the local clock, to the second.
struct DateTime {
  int year = 0;
  int month = 0;  // 1 to 12
  int day = 0;
  int hour = 0;  // 0 to 23
  int minute = 0;
  int second = 0;
  bool operator==(const DateTime&) const = default;
};

// One entry of the menu bar as the engine keeps it; a caption of "-" is a separator.
struct MenuItem {
  std::string name;
  std::string caption;
  bool checked = false;
  bool enabled = true;
  bool visible = true;
  std::vector<MenuItem> items;
  std::string toolTip;  // shown over the item (why a disabled item cannot be chosen)
};

// File attribute bits, as the bookmark files keep them.
constexpr uint32_t kAttrReadOnly = 1;
constexpr uint32_t kAttrHidden = 2;

// Everything the engine core needs from the desktop. The core never reaches the clock, files,
// the screen or the process except through here, so a test platform can stand in for all of it.
class Platform {
 public:
  virtual ~Platform() = default;

  // Process.
  virtual std::string ProgramFolder() = 0;  // ends in '/'
  virtual std::string GameFolder() = 0;     // ends in '/'
  virtual bool AnotherInstanceRunning() = 0;
  virtual uint32_t RandomSeed() = 0;
  // Loads the graphics library at `path`; nothing when it cannot be loaded.
  virtual const VorelApi* LoadGraphicsLibrary(const std::string& path) = 0;
  // The platform's own file name of the graphics library.
  virtual std::string GraphicsLibraryName() = 0;

  // Files. Names from scenarios may use "\" between folders, any letter case, and Japanese
  // names; FindFile gives the path on disk or nothing.
  virtual std::optional<std::string> FindFile(const std::string& folder,
                                              const std::string& name) = 0;
  virtual std::optional<std::string> ReadFileBytes(const std::string& path) = 0;
  virtual std::optional<uint32_t> GetAttributes(const std::string& path) = 0;
  virtual bool SetAttributes(const std::string& path, uint32_t attributes) = 0;
  // The file's last write, in local time; nothing when the file cannot be looked at.
  virtual std::optional<DateTime> FileWriteTime(const std::string& path) = 0;
  // Replaces the whole file with `bytes` so that it holds either its old or its new content
  // whatever happens meanwhile (the program killed, the disk full), keeping its permission bits
  // and creating missing folders. A read-only file is not replaced. On failure the file stays
  // as it was and `error` says why.
  virtual bool ReplaceFile(const std::string& path, const std::string& bytes,
                           std::string& error) = 0;
  // The names in a folder, as on disk ("." and ".." left out); nothing when it cannot be read.
  virtual std::optional<std::vector<std::string>> ListFolder(const std::string& folder) = 0;
  // Where the bookmark files live, ending in '/': the game folder, or a folder of the player's
  // own for this game when the game folder cannot be written.
  virtual std::string SaveFolder() = 0;
  // Where the settings file lives, ending in '/'; empty when this run keeps no settings.
  virtual std::string ConfigFolder() = 0;

  // Time. Sleep blocks: nothing else is handled meanwhile.
  virtual uint32_t TimeGetTime() = 0;
  virtual void Sleep(uint32_t ms) = 0;
  virtual void DoEvents() = 0;

  // Dialogs.
  virtual MsgAnswer MessageBox(const std::string& text, const std::string& title, MsgIcon icon,
                               MsgButtons buttons) = 0;
  virtual void Beep() = 0;

  // Main window.
  virtual void SetCaption(const std::string& caption) = 0;
  virtual Size DesktopSize() = 0;
  virtual void SetMenuBar(const std::vector<MenuItem>& menus) = 0;
  virtual void ShowMenuBar(bool visible) = 0;
  // Full screen shows the scene scaled to fit; false when the switch failed.
  virtual bool SetFullScreen(bool on) = 0;
  virtual void CenterWindow() = 0;
  // Shows the frame; only the `changed` parts differ from the frame shown before (none: it is the
  // same frame again).
  virtual void PresentFrame(const Image& frame, const std::vector<Rect>& changed) = 0;
  // The pointer, in client coordinates of the main window.
  virtual Point CursorPos() = 0;
  virtual void SetCursorPos(Point p) = 0;
  // Ends the event loop after the current handler; the process then ends.
  virtual void Quit() = 0;

  // Display mode and the main window's frame. The display's own mode is never changed: full
  // screen is the window covering the screen, showing the scene as the Scaling says.
  // The screen's colour depth in bits per pixel.
  virtual int DisplayBitsPerPixel() = 0;
  // Title bar and border on (true) or off, leaving place, size and order alone.
  virtual void SetWindowFrame(bool withCaption) = 0;
  // Sizes the window so that its client area shows a scene of `size` at the window scale.
  virtual void SetClientSize(Size size) = 0;
  // Moves the window's top-left corner to a point of the desktop.
  virtual void MoveWindow(Point topLeft) = 0;
  virtual void SetScaling(const Scaling& scaling) = 0;

  // Pictures and text.
  virtual std::optional<Image> LoadPicture(const std::string& path) = 0;
  // Draws `text` with its cell's top-left corner at (x, y), without antialiasing, inside `clip`
  // when one is given.
  virtual void DrawText(Image& dst, int x, int y, std::string_view text, const FontSpec& font,
                        Rgb color, const Rect* clip = nullptr) = 0;
  virtual int TextWidth(std::string_view text, const FontSpec& font) = 0;
  virtual std::vector<std::string> FontList() = 0;
  // The language of the text drawn and measured from now on: an IETF tag such as "en", or empty
  // for the original. Text in a language the chosen font does not cover is drawn in a font that
  // covers its script, at the same size.
  virtual void SetTextLanguage([[maybe_unused]] std::string_view tag) {}

  // The game's dialogs. Each is modal to the main window, but the call returns at once: the
  // engine's timers keep running, and the player's actions come back through the engine's
  // dialog entry points (Engine::DialogOk ...). ShowDialog opens the dialog, or brings the open
  // one up to date; it stays up until CloseDialog.
  virtual void ShowDialog(const DialogView& view) = 0;
  virtual void CloseDialog(DialogId id) = 0;
  // The hourglass over the main window, or the default pointer.
  virtual void SetBusyPointer(bool busy) = 0;

  // Sound: the MIDI sequencer, the CD drive and the wave player.
  virtual SoundDevices& Sound() = 0;
  // Screenshots: saves the frame as a PNG file in the player's pictures folder, named after
  // `game` and the local time, never over another picture. Gives the file's path, or nothing
  // with the reason in `error`.
  virtual std::optional<std::string> SaveScreenshot(const Image& frame, const std::string& game,
                                                    std::string& error) = 0;

  // Shell.
  virtual bool ShellOpen(const std::string& verb, const std::string& target) = 0;

  // The reader's comforts.
  // Where the player's own records of this game live (which lines were read), ending in '/';
  // one folder per game. Empty when this run keeps none.
  virtual std::string PlayerDataFolder() = 0;
  // Reading aloud through the desktop's speech service: nothing when it can be used, else why
  // not (in the player's words). Speak interrupts what is being said; `language` is an IETF
  // tag such as "ja".
  // It may wait for the platform to find out; SpeechKnown says whether that is done, so a menu
  // can be shown without waiting.
  virtual std::optional<std::string> SpeechUnavailable() = 0;
  virtual bool SpeechKnown() { return true; }
  virtual void Speak(const std::string& text, const std::string& language) = 0;
  virtual void StopSpeaking() = 0;

  // One line for scenario authors on standard error (file, line, text, what is wrong).
  virtual void Diagnostic(const std::string& message) = 0;
  // Each scenario line run, for the playback log.
  virtual void TraceLine(const std::string& file, int line, const std::string& command,
                         const std::string& argument) = 0;
  // What the line being run shows where it differs from the line's own text (a translation's:
  // a text line's whole text, or a choice row's caption), for the playback log.
  virtual void TraceShown(const std::string& /*shown*/) {}
  // Each MCI command string with its return code and reply, and each wave call ("play" with
  // the file, "stop"), for the playback log.
  virtual void TraceMci(const std::string& command, int code, const std::string& reply) = 0;
  virtual void TraceWave(const std::string& op, const std::string& path) = 0;

  // A scenario that loops without waiting for the player. A long run of commands that finish at
  // once calls this now and then, so the window stays alive: it paints and answers a request
  // to close (which runs the game's close, confirmation included); input and the game's timers
  // wait until the run ends.
  virtual void ServeWindow() = 0;
};

}  // namespace zurik
