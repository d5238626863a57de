#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "comforts/read_lines.h"

namespace zurik {

class Engine;

// What the reader's comforts keep between events. None of them does anything until the
// reader uses it: the game then plays exactly as without them.
struct Comforts {
  ReadLines read;  // lines gone on from, in this run and earlier ones
  bool readLoaded = false;

  bool skipHeld = false;    // Ctrl is held down
  bool skipToggle = false;  // the menu's skip is on
  bool skipUnread = false;  // skip goes on through unread lines too

  bool autoRead = false;
  // When the wait auto-read is timing began, and how long it lasts.
  std::optional<uint64_t> autoWaitSince;
  uint32_t autoPause = 0;

  bool readAloud = false;
  // The platform hands a game controller's buttons to the game only while this is on.
  bool gamepad = true;
  bool speaking = false;  // a line was handed to the speech service and not stopped since
  // Nothing until asked: whether the desktop's speech service can be used, and why not.
  std::optional<bool> speechAvailable;
  std::string speechMissing;

  // The last text line shown: where it stands and how many characters it shows.
  std::string textFile;
  int textNumber = 0;
  int textChars = 0;
};

// The one place where the comforts see the reader's input before the game does. Any click or
// key stops auto-read and the skip toggle, and still does what it does in the game; only keys
// the game never used (Ctrl, A) are taken, and then ComfortsTakeKey returns true.
bool ComfortsTakeKey(Engine& e, int keyCode, bool alt);
void ComfortsKeyUp(Engine& e, int keyCode);
void ComfortsSeeMouseDown(Engine& e);

// The story is about to leave the line it stood at: that line is now read, and reading it
// aloud stops.
void LeavingLine(Engine& e);
// A text line has been handed to the text window (after the player's name was put in).
void TextLineShown(Engine& e, const std::u32string& text);

// The comforts' timer: skip and auto-read go on from here. It runs only while one of them is
// on.
void tmrComfort_Timer(Engine& e);
bool ComfortIdle(const Engine& e);
// Starts the timer when skip or auto-read is on, stops it otherwise; and shows the menu's marks.
void ComfortsChanged(Engine& e);

// True when skip or auto-read may move the story on: it stands at a line and waits for the
// reader's click, and neither the title logo nor a dialog is up. Choices and the game's screens
// are the reader's own to answer.
bool ComfortMayGoOn(const Engine& e);

// The record of read lines in the player's data folder of this game (nothing when this run
// keeps none). Saving writes only when lines were added.
void LoadReadLines(Engine& e);
void SaveReadLines(Engine& e);

}  // namespace zurik
