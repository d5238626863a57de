#pragma once
#include <span>
#include <string>

#include "script/reader.h"

namespace zurik {

class Engine;

using CommandHandler = Then (*)(Engine& e, const std::string& argument);

// How the scenario check reads a line of a command without running it: what the argument must
// name and how the story can go on from the line. Every command of the table says which.
enum class LineCheck {
  Reads,           // nothing to check; the next line follows
  Waits,           // stops for the player, a timer or a screen; the next line follows
  Liner,           // the liner-notes screen: needs its two files, never reads on
  SelectPanel,     // SELECT: the panel's captions
  WaitTime,        // WAIT: its number
  Slide,           // SLID: mode and picture
  Zoom,            // ZOOM: its mode
  Load,            // LOAD: the load screen, never reads on
  Jump,            // GOTO: a label of the file
  Call,            // CALL: a label, and back after ENDCALL
  EndCall,         // ENDCALL: back after the last CALL
  Figure,          // CHR, CCHR: a figure and its mask
  Exit,            // EXIT: the end
  RandomJump,      // RND: one of its labels
  RandomScenario,  // RNDSCN: one of its scenario files
  Scenario,        // SCN: a scenario file and maybe a label
  Counter,         // CNT: the loop counter's value
  Loop,            // LOOP: back to a label while the counter runs
  Flag,            // FLAG, FLG: a flag set or tested
  SoundFile,       // MIDI, WAVE: a file unless "OFF"
  CdTrack,         // CDA: a track number unless "OFF"
  ChoiceRow1,      // SELECT1 to SELECT3: a row's label; the third opens the panel
  ChoiceRow2,
  ChoiceRow3,
  Transition,  // GCLS: its mode and picture
  Picture,     // GRP: a picture
  Scroll,      // SCROLL: mode and picture
};

struct Command {
  const char* word;  // upper case
  CommandHandler run;
  LineCheck check;
};

// The scenario language: its commands, compared in table order (the first match runs), what a
// line with no command word is (story text), what an unknown word does, and a step before every
// line is run.
struct CommandTable {
  std::span<const Command> commands;
  CommandHandler text;
  CommandHandler unknown;
  void (*beforeEach)(Engine& e);

  // The command of `word` (upper case), or nothing for story text and unknown words.
  const Command* Find(const std::string& word) const;
};

}  // namespace zurik
