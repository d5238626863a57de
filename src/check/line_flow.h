#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace zurik {

// What a move to another line does to the text page.
enum class PageEffect {
  Keep,
  Clear,  // emptied; line and page breaks still pending (GOTO, CALL, RND)
  Fresh,  // emptied, no break pending (a choice picked, SCN)
};

// Why a move may or may not happen, for telling loops that end from loops that cannot.
enum class EdgeKind {
  Always,
  FlagTest,  // decided by flags (LineFlow::testedFlags)
  Counted,   // LOOP: ends once the counter runs down
  Random,    // RND
  Return,    // ENDCALL: back after whichever CALL came last
};

struct LabelJump {
  std::string label;
  EdgeKind kind = EdgeKind::Always;
  PageEffect page = PageEffect::Keep;
};

// How the story can go on from one line, as the check sees it.
struct LineFlow {
  bool waits = false;  // the chain stops here for the player, a timer or a screen
  bool next = true;    // the following line can be read after this one
  EdgeKind nextKind = EdgeKind::Always;
  std::vector<LabelJump> jumps;  // to labels of the same file
  bool isCall = false;           // CALL: ENDCALL comes back to the line after it
  bool returns = false;          // ENDCALL
  std::vector<int64_t> testedFlags;
  std::optional<int64_t> setsFlag;
  std::optional<int> setsCounter;   // CNT's value
  std::optional<std::string> text;  // a text line's text
};

}  // namespace zurik
