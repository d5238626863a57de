/*
 * Implements HeadlessPlatform around the virtual clock in `now`: Sleep advances it, and every
 * logged event is stamped with it. File calls go to the disk base, but writes note their virtual
 * time so later write-time queries give the same answer on every run. TraceLine holds a "line"
 * event open so TraceShown can add to it before the next event closes it. ShowDialog and
 * PresentFrame compare with the previous state, to log only changes and to detect frames left
 * stale.
 */
#include "platform/headless/headless_platform.h"

#include <ctime>

#include "base/std_streams.h"
#include "base/text_util.h"
#include "port/vorel32.h"
#include "platform/graphics/game_graphics.h"
#include "kernel/raster.h"

namespace zurik {

namespace {

// MsgIcon::None, like any value outside the listed cases, gives "none".
const char* IconName(MsgIcon icon) {
  switch (icon) {
    case MsgIcon::Stop:
      return "stop";
    case MsgIcon::Warning:
      return "warning";
    case MsgIcon::Question:
      return "question";
    case MsgIcon::None:
      break;
  }
  return "none";
}

}  // namespace

// DialogId::Version, like any unlisted value, gives "about".
const char* DialogName(DialogId id) {
  switch (id) {
    case DialogId::Name:
      return "name";
    case DialogId::Font:
      return "font";
    case DialogId::Version:
      break;
  }
  return "about";
}

const VorelApi* HeadlessPlatform::LoadGraphicsLibrary(const std::string& path) {
  // The table of linked routines is a function-local static, built once. Broken answers nullptr,
  // as a failed load would.
  static const VorelApi kLinked{VorColorBlt, VorTransBlt, VorFeedOut, VorFeedIn};
  switch (libraryMode) {
    case LibraryMode::Linked:
      return &kLinked;
    case LibraryMode::Broken:
      return nullptr;
    case LibraryMode::Load:
      break;
  }
  return DiskPlatform::LoadGraphicsLibrary(path);
}

namespace {

// The virtual clock's moment `ms` as a local time: the clock starts at 2000/01/01 00:00:00.
DateTime VirtualDateTime(uint64_t ms) {
  constexpr time_t kVirtualEpoch = 946684800;  // 2000-01-01 00:00:00 UTC
  const time_t when = kVirtualEpoch + static_cast<time_t>(ms / 1000);
  struct tm t;
  // gmtime_r gives UTC with no time zone applied, so the result is the same on every machine. For
  // example, ms = 90061000 is 86400 + 3661 seconds, which gives 2000-01-02 01:01:01.
  gmtime_r(&when, &t);
  return DateTime{t.tm_year + 1900, t.tm_mon + 1, t.tm_mday, t.tm_hour, t.tm_min, t.tm_sec};
}

}  // namespace

std::optional<DateTime> HeadlessPlatform::FileWriteTime(const std::string& path) {
  const auto written = writeTimes_.find(path);
  // A path not written in this run keeps its time on disk. The map's key is the exact path string.
  if (written == writeTimes_.end()) return GraphicsPlatformBase::FileWriteTime(path);
  return VirtualDateTime(written->second);
}

DateTime HeadlessPlatform::LocalNow() {
  return VirtualDateTime(now);
}

std::optional<std::string> HeadlessPlatform::SaveScreenshot(const Image& frame,
                                                            const std::string& game,
                                                            std::string& error) {
  // The base names the file after LocalNow, which here is the virtual clock, and writes it under
  // PicturesFolder.
  std::optional<std::string> path = GraphicsPlatformBase::SaveScreenshot(frame, game, error);
  // The file's name only: the folder differs from run to run.
  if (path)
    log.Write(now, "screenshot", {{"file", path->substr(path->find_last_of('/') + 1)}});
  else
    log.Write(now, "screenshot", {{"error", error}});
  return path;
}

std::optional<std::string> HeadlessPlatform::ReadFileBytes(const std::string& path) {
  // Only the file name is compared, without case. With no '/', find_last_of gives npos and npos +
  // 1 is 0, so the whole path is compared. The file is still read; this only sets the flag.
  if (!stopAtFile.empty() && EqualsNoCase(path.substr(path.find_last_of('/') + 1), stopAtFile))
    stopReached = true;
  return GraphicsPlatformBase::ReadFileBytes(path);
}

bool HeadlessPlatform::ReplaceFile(const std::string& path, const std::string& bytes,
                                   std::string& error) {
  if (!GraphicsPlatformBase::ReplaceFile(path, bytes, error)) return false;
  // Only a successful write records a time.
  writeTimes_[path] = now;
  return true;
}

void HeadlessPlatform::Sleep(uint32_t ms) {
  now += ms;
  if (deliverDuringSleep) DoEvents();
}

void HeadlessPlatform::DoEvents() {
  // An event may queue another, as a real one may post more; each is delivered once.
  while (!pendingEvents.empty()) {
    const std::function<void()> event = std::move(pendingEvents.front());
    pendingEvents.pop_front();
    event();
  }
}

void HeadlessPlatform::ServeWindow() {
  DoEvents();
  if (onOverTime && OverTime()) onOverTime();
}

MsgAnswer HeadlessPlatform::MessageBox(const std::string& text, const std::string& title,
                                       MsgIcon icon, MsgButtons buttons) {
  MsgAnswer answer = MsgAnswer::Ok;
  if (!answers.empty()) {
    answer = answers.front();
    answers.pop_front();
  }
  // An Ok-only box always answers Ok, yet still uses up a queued answer.
  if (buttons == MsgButtons::Ok) answer = MsgAnswer::Ok;
  messages.push_back({text, title, icon, buttons, answer});
  log.Write(now, "msgbox",
            {{"title", title},
             {"text", text},
             {"icon", IconName(icon)},
             {"buttons", buttons == MsgButtons::Ok ? "ok" : "okcancel"},
             {"answer", answer == MsgAnswer::Ok ? "ok" : "cancel"}});
  return answer;
}

void HeadlessPlatform::Beep() {
  ++beeps;
  log.Write(now, "beep");
}

namespace {

const char* OnOff(bool on) {
  return on ? "on" : "off";
}

}  // namespace

void HeadlessPlatform::WindowEvent(std::initializer_list<EventLog::Field> fields) {
  if (logWindow) log.Write(now, "window", fields);
}

bool HeadlessPlatform::SetFullScreen(bool on) {
  // Only turning full screen on can fail; the event is logged with ok as 0 or 1 before the state
  // changes.
  const bool ok = !(on && fullScreenFails);
  WindowEvent({{"op", "full-screen"}, {"arg", OnOff(on)}, {"ok", int64_t{ok}}});
  if (ok) fullScreen = on;
  return ok;
}

void HeadlessPlatform::ShowMenuBar(bool visible) {
  WindowEvent({{"op", "menu-bar"}, {"arg", OnOff(visible)}});
  menuBarVisible = visible;
}

void HeadlessPlatform::CenterWindow() {
  WindowEvent({{"op", "center"}, {"arg", ""}});
  centered = true;
}

void HeadlessPlatform::SetWindowFrame(bool withCaption) {
  WindowEvent({{"op", "frame"}, {"arg", OnOff(withCaption)}});
  framed = withCaption;
}

void HeadlessPlatform::SetClientSize(Size size) {
  WindowEvent({{"op", "client-size"},
               {"arg", std::to_string(size.width) + "x" + std::to_string(size.height)}});
  clientSize = size;
}

void HeadlessPlatform::MoveWindow(Point topLeft) {
  WindowEvent(
      {{"op", "move"}, {"arg", std::to_string(topLeft.x) + "," + std::to_string(topLeft.y)}});
  windowPos = topLeft;
  // After a move, the window counts as no longer centred.
  centered = false;
}

void HeadlessPlatform::PresentFrame(const Image& frame, const std::vector<Rect>& changed) {
  ++framesPresented;
  lastChanged = changed;
  // Brought up to date from the changed parts alone, as a window would be; anything they left
  // out is a part the window would show stale.
  if (lastFrame.width != frame.width || lastFrame.height != frame.height)
    lastFrame = Image(frame.width, frame.height, kBlack);
  for (const Rect& r : changed)
    BitBlt(lastFrame, r.left, r.top, r.width, r.height, frame, r.left, r.top, RasterOp::SrcCopy);
  // On a mismatch, the copy is set to the frame, so the next frame is judged only by its own
  // changes.
  if (lastFrame == frame) return;
  ++staleFrames;
  Diagnostic("the changed parts handed to the window left part of the frame stale");
  lastFrame = frame;
}

void HeadlessPlatform::SetCursorPos(Point p) {
  cursor = p;
  cursorMoved = true;
}

std::string HeadlessPlatform::RelativeToGame(std::string text) {
  const std::string folder = GameFolder();
  if (folder.empty()) return text;
  // Every occurrence is erased, and the search resumes at the same index: with folder "/g/", "play
  // /g/a.mid" becomes "play a.mid".
  for (size_t at = text.find(folder); at != std::string::npos; at = text.find(folder, at))
    text.erase(at, folder.size());
  return text;
}

void HeadlessPlatform::TraceMci(const std::string& command, int code, const std::string& reply) {
  mciCommands.push_back(command);
  mciResults.push_back({code, reply});
  log.Write(now, "mci",
            {{"cmd", RelativeToGame(command)}, {"code", int64_t{code}}, {"reply", reply}});
}

void HeadlessPlatform::TraceWave(const std::string& op, const std::string& path) {
  waveCalls.push_back(path.empty() ? op : op + " " + path);
  log.Write(now, "wave", {{"op", op}, {"name", RelativeToGame(path)}});
}

bool HeadlessPlatform::ShellOpen(const std::string& verb, const std::string& target) {
  shellOpened.push_back(verb + " " + target);
  log.Write(now, "shell", {{"verb", verb}, {"target", target}});
  return !shellFails;
}

void HeadlessPlatform::Speak(const std::string& text, const std::string& language) {
  spoken.push_back("say " + language + " " + text);
  log.Write(now, "speak", {{"op", "say"}, {"lang", language}, {"text", text}});
}

void HeadlessPlatform::StopSpeaking() {
  spoken.push_back("stop");
  log.Write(now, "speak", {{"op", "stop"}});
}

void HeadlessPlatform::ShowDialog(const DialogView& view) {
  ++dialogsShown;
  // Showing the dialog that is already up is an update, not an opening.
  const bool opening = !dialog || dialog->id != view.id;
  // The font list is the machine's; the log names only what is selected in it.
  const std::string selected =
      view.selected >= 0 && view.selected < static_cast<int>(view.items.size())
          ? view.items[static_cast<size_t>(view.selected)]
          : "";
  if (opening) {
    // The open event is held only to gather its optional fields, then flushed at once.
    log.Hold(now, "dialog", {{"op", "open"}, {"id", DialogName(view.id)}});
    if (view.id == DialogId::Name) log.AddToHeld("text", view.text);
    if (view.id == DialogId::Font) log.AddToHeld("selected", selected);
    // A translation's words, as the reader saw them.
    if (view.translated)
      for (const auto& [name, text] :
           {std::pair{"title", &view.texts.title}, std::pair{"prompt", &view.texts.prompt},
            std::pair{"ok", &view.texts.ok}, std::pair{"cancel", &view.texts.cancel},
            std::pair{"frame", &view.texts.frame}, std::pair{"sample", &view.texts.sample}})
        if (!text->empty()) log.AddToHeld(name, *text);
    log.Flush();
  } else if (view.id == DialogId::Font && view.selected != dialog->selected)
    log.Write(now, "dialog", {{"op", "select"}, {"id", "font"}, {"selected", selected}});
  dialog = view;
  // The stored view drops the picture pointer; the image is copied into dialogPicture, and an
  // update without a picture keeps the last one.
  dialog->picture = nullptr;
  if (view.picture) dialogPicture = *view.picture;
}

void HeadlessPlatform::CloseDialog(DialogId id) {
  // Closing a dialog that is not up does nothing, and nothing is logged.
  if (!dialog || dialog->id != id) return;
  log.Write(now, "dialog", {{"op", "close"}, {"id", DialogName(id)}});
  dialog.reset();
  dialogPicture = Image();
}

void HeadlessPlatform::Diagnostic(const std::string& message) {
  diagnostics.push_back(message);
  if (echoDiagnostics) StdErr() << message << '\n';
}

void HeadlessPlatform::TraceLine(const std::string& file, int line, const std::string& command,
                                 const std::string& argument) {
  ++linesRun;
  // linesRun counts every line, even while recordLines is off.
  if (recordLines) lines.push_back({file, line, command, argument});
  // Held open: what the line shows is added once it has run, where it differs.
  log.Hold(now, "line",
           {{"file", file}, {"line", int64_t{line}}, {"cmd", command}, {"arg", argument}});
}

void HeadlessPlatform::TraceShown(const std::string& shown) {
  log.AddToHeld("shown", shown);
}

}  // namespace zurik
