/*
 * Implements the platform for the browser, where each call to the page goes through a small JS
 * bridge on Module.page. Input is not pushed: DeliverInput pulls the page's queue and DeliverOne
 * hands each entry to the engine, then writes the settings. Turn, which the page calls, delivers
 * input, pumps due timers and says how long the page may wait. Sleep, DoEvents and ServeWindow
 * yield to the browser with emscripten_sleep and call sound_.FollowCd so CD track changes reach
 * the page. Attach must come before Turn or DeliverInput do anything, and each successful file
 * write asks the page to persist.
 */
#include "platform/web/web_platform.h"

#include <emscripten.h>

#include <unistd.h>

#include <ctime>

#include "base/std_streams.h"
#include "base/keys.h"
#include "kernel/engine.h"
#include "platform/files/path_resolver.h"
#include "platform/host/engine_host.h"
#include "platform/web/web_keys.h"
#include "platform/web/web_menus.h"
#include "port/vorel32.h"

// The page's side of each call is in page/zurik-page.js (Module.page).
EM_JS(void, js_present, (const uint8_t* rgba, int x, int y, int w, int h),
      { Module.page.present(HEAPU8.subarray(rgba, rgba + w * h * 4), x, y, w, h); });
// The next queued input: its kind (0: none left), four numbers, and its text into `text` (a
// buffer of `room` bytes).
EM_JS(int, js_take_input, (int* values, char* text, int room), {
  const e = Module.page.takeInput();
  if (!e) return 0;
  for (let i = 0; i < 4; ++i) HEAP32[(values >> 2) + i] = e.values[i] | 0;
  stringToUTF8(e.text || "", text, room);
  return e.kind;
});
// EM_ASYNC_JS suspends the game until the page's promise settles; its result 1 means OK, and any
// other value is taken as Cancel.
EM_ASYNC_JS(int, js_message_box, (const char* text, const char* title, int icon, int buttons), {
  return await Module.page.messageBox(UTF8ToString(text), UTF8ToString(title), icon, buttons);
});
EM_JS(void, js_call, (const char* what, const char* argument),
      { Module.page.call(UTF8ToString(what), UTF8ToString(argument)); });
// slice copies the pixels, unlike js_present's subarray, which is a view of the heap that the next
// fill of rgba_ overwrites.
EM_JS(void, js_dialog_picture, (const uint8_t* rgba, int w, int h),
      { Module.page.dialogPicture(HEAPU8.slice(rgba, rgba + w * h * 4), w, h); });

namespace zurik {

namespace {

// The kinds of input the page queues (page/zurik-page.js has the same numbers).
enum class Input {
  // Numbered from 1 because js_take_input returns 0 for an empty queue; the rest follow in order
  // and must match the page's numbers.
  MouseDown = 1,
  MouseUp,
  MouseMove,
  Wheel,
  KeyDown,
  KeyUp,
  Menu,
  DialogOk,
  DialogCancel,
  DialogSelect,
  CloseBox,
  Keep
};

// Sends an empty string when no argument is given.
void Call(const char* what, const std::string& argument = {}) {
  js_call(what, argument.c_str());
}

// A part of a picture as the canvas takes it: red, green, blue and an opaque alpha per pixel.
void CopyRgba(const Image& picture, const Rect& part, std::vector<uint8_t>& rgba) {
  // The part must lie inside the picture (PresentFrame clips first); resizing the caller's buffer
  // reuses its storage from frame to frame.
  rgba.resize(static_cast<size_t>(part.width) * part.height * 4);
  uint8_t* out = rgba.data();
  for (int y = part.top; y < part.top + part.height; ++y) {
    const Rgb* row = picture.Row(y);
    for (int x = part.left; x < part.left + part.width; ++x) {
      *out++ = static_cast<uint8_t>(RedOf(row[x]));
      *out++ = static_cast<uint8_t>(GreenOf(row[x]));
      *out++ = static_cast<uint8_t>(BlueOf(row[x]));
      *out++ = 255;
    }
  }
}

}  // namespace

// The millisecond clock scaled by 1000 is XORed with the Unix seconds.
uint32_t WebPlatform::RandomSeed() {
  return static_cast<uint32_t>(emscripten_get_now() * 1000.0) ^
         static_cast<uint32_t>(time(nullptr));
}

const VorelApi* WebPlatform::LoadGraphicsLibrary(const std::string&) {
  // Nothing is loaded in the browser: the library is linked in.
  static const VorelApi kLinked{VorColorBlt, VorTransBlt, VorFeedOut, VorFeedIn};
  return &kLinked;
}

uint32_t WebPlatform::TimeGetTime() {
  // Milliseconds as a uint32_t; the unsigned subtraction in Sleep still gives the elapsed time
  // across a wrap.
  return static_cast<uint32_t>(emscripten_get_now());
}

void WebPlatform::Sleep(uint32_t ms) {
  // The page paints what was presented, and keeps its input for later; the CD moves on to its
  // next track meanwhile.
  const uint32_t start = TimeGetTime();
  // Each wait is capped at the CD's next change + 1 ms so that FollowCd tells the page in time,
  // e.g. ms = 1000 and cd = 300 sleeps 301 ms, then 699 are left.
  for (;;) {
    const std::optional<uint32_t> cd = sound_.FollowCd();
    const uint32_t slept = TimeGetTime() - start;
    const uint32_t left = slept < ms ? ms - slept : 0;
    emscripten_sleep(cd ? std::min(left, *cd + 1) : left);
    if (TimeGetTime() - start >= ms) break;
  }
  // Catches a CD change that falls at the very end of the wait.
  sound_.FollowCd();
}

void WebPlatform::DoEvents() {
  sound_.FollowCd();
  // A zero sleep lets the page run once before the queued input is drained.
  emscripten_sleep(0);
  DeliverInput();
}

void WebPlatform::ServeWindow() {
  sound_.FollowCd();
  emscripten_sleep(0);
}

MsgAnswer WebPlatform::MessageBox(const std::string& text, const std::string& title, MsgIcon icon,
                                  MsgButtons buttons) {
  // The page is passed 1 for OK/Cancel and 0 for any other button set.
  const int answer = js_message_box(text.c_str(), title.c_str(), static_cast<int>(icon),
                                    buttons == MsgButtons::OkCancel ? 1 : 0);
  return answer == 1 ? MsgAnswer::Ok : MsgAnswer::Cancel;
}

void WebPlatform::SetCaption(const std::string& caption) {
  Call("caption", caption);
}

void WebPlatform::SetMenuBar(const std::vector<MenuItem>& menus) {
  Call("menus", MenusAsJson(menus));
}

void WebPlatform::ShowMenuBar(bool visible) {
  Call("showMenuBar", visible ? "1" : "0");
}

bool WebPlatform::SetFullScreen(bool on) {
  Call("fullScreen", on ? "1" : "0");
  return true;
}

// Three numbers separated by spaces: mode, smoothing (0 or 1) and window scale, e.g. "1 1 2".
void WebPlatform::SetScaling(const Scaling& scaling) {
  Call("scaling", std::to_string(static_cast<int>(scaling.mode)) + " " +
                      std::to_string(scaling.smooth ? 1 : 0) + " " +
                      std::to_string(scaling.windowScale));
}

void WebPlatform::PresentFrame(const Image& frame, const std::vector<Rect>& changed) {
  for (const Rect& r : changed) {
    // Each changed rectangle is clipped to the frame, e.g. left = -10, width = 30 gives x0 = 0, x1
    // = 20; one that clips to nothing is skipped, and each remaining one is a separate js_present.
    const int x0 = std::max(r.left, 0), y0 = std::max(r.top, 0);
    const int x1 = std::min(r.left + r.width, frame.width);
    const int y1 = std::min(r.top + r.height, frame.height);
    if (x1 <= x0 || y1 <= y0) continue;
    CopyRgba(frame, {x0, y0, x1 - x0, y1 - y0}, rgba_);
    js_present(rgba_.data(), x0, y0, x1 - x0, y1 - y0);
  }
}

void WebPlatform::Quit() {
  Call("ended");
}

void WebPlatform::ShowDialog(const DialogView& view) {
  const DialogTexts& t = view.texts;
  std::string json = "{\"id\":" + std::to_string(static_cast<int>(view.id)) +
                     ",\"title\":" + JsonString(t.title) + ",\"ok\":" + JsonString(t.ok) +
                     ",\"cancel\":" + JsonString(t.cancel) + ",\"text\":" + JsonString(view.text) +
                     ",\"selected\":" + std::to_string(view.selected) + ",\"items\":[";
  // The items are joined with commas into the array that the closing "]}" ends.
  for (size_t i = 0; i < view.items.size(); ++i) json += (i ? "," : "") + JsonString(view.items[i]);
  Call("showDialog", json + "]}");
  // The optional picture goes separately, as raw pixels, after the dialog's JSON.
  if (view.picture) {
    const Image& picture = *view.picture;
    CopyRgba(picture, {0, 0, picture.width, picture.height}, rgba_);
    js_dialog_picture(rgba_.data(), picture.width, picture.height);
  }
}

void WebPlatform::CloseDialog(DialogId id) {
  Call("closeDialog", std::to_string(static_cast<int>(id)));
}

void WebPlatform::SetBusyPointer(bool busy) {
  Call("busy", busy ? "1" : "0");
}

bool WebPlatform::ShellOpen(const std::string& verb, const std::string& target) {
  // Only pages of the web, in a tab of their own; nothing of the player's disk.
  if (verb != "open" || (target.rfind("https://", 0) != 0 && target.rfind("http://", 0) != 0))
    return false;
  Call("openPage", target);
  return true;
}

bool WebPlatform::ReplaceFile(const std::string& path, const std::string& bytes,
                              std::string& error) {
  // The settings are written after every input; a file that already holds the same bytes (and
  // could be written) costs no write and no store in the browser's storage.
  if (::access(path.c_str(), W_OK) == 0 && ReadWholeFile(path) == bytes) return true;
  // The page is only asked to persist when the base write succeeded; on failure `error` holds the
  // base's message.
  const bool written = GraphicsPlatformBase::ReplaceFile(path, bytes, error);
  if (written) Call("persist");
  return written;
}

bool WebPlatform::SetAttributes(const std::string& path, uint32_t attributes) {
  // As in ReplaceFile, only a change that took place is persisted.
  const bool set = GraphicsPlatformBase::SetAttributes(path, attributes);
  if (set) Call("persist");
  return set;
}

void WebPlatform::Diagnostic(const std::string& message) {
  StdErr() << message << '\n';
}

DateTime WebPlatform::LocalNow() {
  const time_t t = time(nullptr);
  tm local{};
  localtime_r(&t, &local);
  // tm_year counts from 1900 and tm_mon from 0, hence the offsets.
  return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday,
          local.tm_hour,        local.tm_min,     local.tm_sec};
}

void WebPlatform::DeliverOne(int kindNumber, const int* v, const std::string& text) {
  const auto kind = static_cast<Input>(kindNumber);
  switch (kind) {
    case Input::MouseDown:
    case Input::MouseUp:
    case Input::MouseMove:
      // The cursor is updated before the engine hears of the event, so CursorPos during the
      // handler gives the new position v[1], v[2].
      cursor_ = {v[1], v[2]};
      if (kind == Input::MouseDown) engine_->MouseDown(v[0], v[1], v[2]);
      if (kind == Input::MouseUp) engine_->MouseUp(v[0], v[1], v[2]);
      if (kind == Input::MouseMove) engine_->MouseMove(v[0], v[1], v[2]);
      break;
    case Input::Wheel:
      cursor_ = {v[1], v[2]};
      engine_->MouseWheel(v[0], v[1], v[2]);
      break;
    case Input::KeyDown:
    case Input::KeyUp:
      // For keys, `text` is the browser's key code and v[1] the Num Lock state; an unknown key
      // reaches no handler, but the settings are still written below.
      if (const std::optional<int> code = WebKeyCode(text, v[1] != 0)) {
        if (kind == Input::KeyDown)
          engine_->KeyDown(*code, v[0] != 0);
        else
          engine_->KeyUp(*code);
      }
      break;
    case Input::Menu:
      engine_->MenuCommand(text);
      break;
    case Input::DialogOk:
      engine_->DialogOk(text);
      break;
    case Input::DialogCancel:
      engine_->DialogCancel();
      break;
    case Input::DialogSelect:
      engine_->DialogSelect(v[0]);
      break;
    case Input::CloseBox:
      engine_->CloseBox();
      break;
    case Input::Keep:
      break;
    // An unknown kind returns before the settings are written.
    default:
      return;
  }
  // Settings change only through input; a page closed while the game waits keeps them.
  if (keep_ && kind != Input::MouseMove && !engine_->Ended()) keep_(kind == Input::Keep);
}

void WebPlatform::DeliverInput() {
  // Before Attach there is no engine, so the queue stays with the page.
  if (!engine_) return;
  ++delivering_;
  int values[4];
  char text[512];
  // Stops as soon as the game ends and leaves the rest of the queue; text longer than the 512-byte
  // buffer arrives truncated by stringToUTF8.
  while (!engine_->Ended()) {
    const int kind = js_take_input(values, text, sizeof text);
    if (kind == 0) break;
    DeliverOne(kind, values, text);
  }
  --delivering_;
}

int WebPlatform::Turn() {
  if (!engine_ || engine_->Ended()) return -1;
  DeliverInput();
  if (engine_->Ended()) return -1;
  // Timers are pumped only when the tick is due now (0 ms left), and the next tick is measured
  // again afterwards because pumping moves it.
  const std::optional<NextTick> before = NextTickFrom(*engine_, TimeGetTime());
  if (before && before->sleepMs == 0) engine_->PumpTimers();
  if (engine_->Ended()) return -1;
  const std::optional<NextTick> next = NextTickFrom(*engine_, TimeGetTime());
  // The CD moving on to its next track wakes the page too.
  const std::optional<uint32_t> cd = sound_.FollowCd();
  // The wait is capped at 1<<30 ms and is the sooner of the next tick and the CD change + 1, e.g.
  // 40 and 15 give 16.
  uint64_t wait = 1 << 30;
  if (next) wait = std::min<uint64_t>(wait, next->sleepMs);
  if (cd) wait = std::min<uint64_t>(wait, *cd + 1);
  // With neither a tick nor a playing CD, -1 tells the page that only input should wake the game.
  if (!next && !cd) return -1;
  return static_cast<int>(wait);
}

}  // namespace zurik
