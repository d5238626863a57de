/*
 * Judges each line of one scenario file in order, reporting through the shared FindingList what
 * would fail when it runs, and returns one LineFlow per line telling how the story may go on.
 * Check makes a LineJudge per line, all sharing one ChoiceRows so labels left by SELECT1 and
 * SELECT2 reach the third row's line; Judge dispatches on the command table's check kind. Files
 * and labels are checked through GameFiles and the source's jump targets, and scenario files a
 * line opens are appended to references. A ScenarioError thrown while judging becomes an error and
 * a line that ends the story.
 */
#include "check/line_rules.h"

#include <functional>
#include <map>

#include "base/text_util.h"

#include "base/errors.h"
#include "check/findings.h"
#include "check/game_files.h"
#include "check/scenario_source.h"
#include "effects/effect_arguments.h"
#include "script/arguments.h"
#include "script/line.h"
#include "script/reader.h"
#include "game/command_table.h"
#include "sound/sound.h"
#include "text/choices.h"

namespace zurik {

namespace {

// The labels of the rows as SELECT1 and SELECT2 left them, in file order.
struct ChoiceRows {
  // A row keeps its label until the same row is written again, so a third row sees the latest
  // first and second rows above it in file order.
  std::optional<std::string> row1, row2;
};

// Holds references only; one judge is made for each line and dropped after it.
class LineJudge {
 public:
  LineJudge(LineRules& rules, const ScenarioSource& source, const SourceLine& line,
            ChoiceRows& rows)
      : rules_(rules), source_(source), line_(line), rows_(rows) {}

  LineFlow Judge();

 private:
  const std::string& Command() const { return line_.parsed.command; }
  const std::string& Argument() const { return line_.parsed.argument; }
  void Error(const std::string& message) {
    rules_.findings.Error(source_.shown, line_.number, message);
  }
  void Warning(const std::string& message) {
    rules_.findings.Warning(source_.shown, line_.number, message);
  }

  // A data file the line needs; false when it is missing.
  bool NeedFile(const std::string& name);
  void NeedPicture(const std::string& name);
  void NeedLabel(const std::string& label);
  void Jump(LineFlow& flow, const std::string& label, EdgeKind kind, PageEffect page);
  void OpensScenario(const std::string& name, const std::optional<std::string>& label);

  LineFlow Flag();
  LineFlow Cda();
  LineFlow Choice(int row);
  LineFlow Gcls();
  LineFlow Figure();

  LineRules& rules_;
  const ScenarioSource& source_;
  const SourceLine& line_;
  ChoiceRows& rows_;
};

// The default LineFlow: no wait, and the following line is read unconditionally.
LineFlow Reads() {
  return {};
}

// Waiting still leaves the following line reachable afterwards.
LineFlow Waits() {
  LineFlow f;
  f.waits = true;
  return f;
}

// No following line and no jumps: the chain stops here.
LineFlow Ends() {
  LineFlow f;
  f.next = false;
  return f;
}

bool LineJudge::NeedFile(const std::string& name) {
  return CheckDataFile(rules_.files, rules_.findings, source_.shown, line_.number, name, false);
}

void LineJudge::NeedPicture(const std::string& name) {
  CheckDataFile(rules_.files, rules_.findings, source_.shown, line_.number, name, true);
}

void LineJudge::NeedLabel(const std::string& label) {
  // Jump records the jump even when this reports its label missing.
  if (!source_.JumpTarget(label))
    Error("no label \"" + label + "\" in " + source_.shown +
          " (the game ends with its label error)");
}

void LineJudge::Jump(LineFlow& flow, const std::string& label, EdgeKind kind, PageEffect page) {
  NeedLabel(label);
  flow.jumps.push_back({label, kind, page});
}

void LineJudge::OpensScenario(const std::string& name, const std::optional<std::string>& label) {
  // A missing file is reported by NeedFile and not added to references, so it is not followed
  // further.
  if (!NeedFile(name)) return;
  rules_.references.push_back({source_.shown, line_.number, Command(), name, label});
}

LineFlow LineJudge::Flag() {
  const FlagArgument f = ParseFlagArgument(Argument());
  // The game skips such a line, so it reads on with no flag set or tested.
  if (const auto problem = f.RangeProblem()) {
    Error(*problem + ": the game shows its flag message and skips the line");
    return Reads();
  }
  LineFlow flow;
  // Setting a flag reads on unconditionally; a test makes both the following line and the label
  // edge depend on flags.
  if (!f.IsTest()) {
    flow.setsFlag = f.flag;
    return flow;
  }
  flow.testedFlags = f.TestedFlags();
  flow.nextKind = EdgeKind::FlagTest;
  Jump(flow, f.label, EdgeKind::FlagTest, PageEffect::Keep);
  return flow;
}

LineFlow LineJudge::Cda() {
  // Turning the CD off needs no track check.
  if (IsOffArgument(Argument())) return Reads();
  const auto track = CdaTrackNumber(Argument());
  if (!track)
    Warning("\"" + Argument() + "\" names no track: the CD stops");
  else if (TrimSpaces(Argument()) != std::to_string(*track))
    Warning("track \"" + Argument() + "\" is compared as written with the drive's \"" +
            std::to_string(*track) + "\", so it starts again every half second; write " +
            std::to_string(*track));
  return Reads();
}

LineFlow LineJudge::Choice(int row) {
  const ChoiceRow parsed = ParseChoiceRow(row, Argument());
  NeedLabel(parsed.label);
  if (row == 1) rows_.row1 = parsed.label;
  if (row == 2) rows_.row2 = parsed.label;
  // The first two rows only remember their label and read on; the third opens the panel.
  if (row < 3) return Reads();
  // The panel opens and waits; each row that can be picked jumps on an empty page.
  LineFlow flow = Waits();
  // After the panel only picked rows lead on, never the following line.
  flow.next = false;
  // Rows whose labels are missing were reported when read and get no edge.
  for (const auto& label : {rows_.row1, rows_.row2})
    if (label && source_.JumpTarget(*label))
      flow.jumps.push_back({*label, EdgeKind::Always, PageEffect::Fresh});
  // The third row is pickable only when it has a caption.
  if (!parsed.caption.empty() && source_.JumpTarget(parsed.label))
    flow.jumps.push_back({parsed.label, EdgeKind::Always, PageEffect::Fresh});
  return flow;
}

LineFlow LineJudge::Gcls() {
  const GclsArgument a = SplitGclsArgument(Argument());
  if (!IsGclsMode(a.mode)) {
    Error("GCLS mode \"" + a.mode +
          "\" is not one of 0 to 6: the game shows its GCLS message and ends");
    return Ends();
  }
  // Only modes that load a picture need one after "|".
  if (GclsModeLoadsPicture(a.mode)) {
    if (!a.hasPicture)
      Error("GCLS " + a.mode + " needs a picture after \"|\"");
    else
      NeedPicture(WithBmpExt(a.picture));
  }
  return Waits();
}

LineFlow LineJudge::Figure() {
  const FigurePlace f = ParseFigure(Argument());
  const std::string figure = WithBmpExt(f.name);
  const std::string mask = MaskFileOf(figure);
  // Without the figure its mask is not looked for; the mask gets its own message rather than the
  // generic missing-file one, and both are decoded only when both are found.
  if (!NeedFile(figure)) return Reads();
  if (!rules_.files.Find(mask).path) {
    Error("figure \"" + figure + "\" has no mask \"" + mask + "\"");
    return Reads();
  }
  NeedPicture(figure);
  NeedPicture(mask);
  return Reads();
}

LineFlow LineJudge::Judge() {
  const std::string& c = Command();
  const std::string& arg = Argument();
  // An empty command is a text line: it waits, and its text goes into the flow.
  if (c.empty()) {
    LineFlow flow = Waits();
    flow.text = arg;
    return flow;
  }
  const zurik::Command* command = GameCommands().Find(c);
  if (!command) {
    // A label line written "* :name" is reported where its label is read.
    if (!line_.label)
      Warning("unknown command \"" + line_.parsed.command +
              "\": the game stops here until the player goes on");
    // Unknown commands wait and still read on, so the chain continues past them.
    return Waits();
  }
  switch (command->check) {
    case LineCheck::Reads:
      return Reads();
    case LineCheck::Waits:
      return Waits();
    // Needs both liner files, marks usesLiner, and never reads on to the following line.
    case LineCheck::Liner: {
      rules_.usesLiner = true;
      NeedFile("liner.scn");
      NeedFile("liner.ini");
      LineFlow flow = Waits();
      flow.next = false;
      return flow;
    }
    case LineCheck::SelectPanel:
      // The parse's result is discarded; the call matters only if it throws a ScenarioError, which
      // Check reports.
      ParseSelectRow(arg);
      return Reads();
    case LineCheck::Load: {
      LineFlow flow = Waits();
      flow.next = false;
      return flow;
    }
    case LineCheck::WaitTime:
      ParseWaitArgument(arg);
      return Reads();
    case LineCheck::Slide: {
      const SlidArgument a = ParseSlidArgument(arg);
      // Only a missing picture with no "|" at all is this error; otherwise the picture part is
      // checked.
      if (a.picture.empty() && arg.find('|') == std::string::npos)
        Error("SLID names no picture: write mode|picture");
      else
        NeedPicture(WithBmpExt(a.picture));
      return Waits();
    }
    case LineCheck::Zoom:
      ParseZoomMode(arg);
      return Waits();
    case LineCheck::Jump:
    case LineCheck::Call: {
      LineFlow flow;
      flow.next = false;
      // Both leave the following line on a cleared page; isCall lets ENDCALL come back to the line
      // after a CALL.
      flow.isCall = command->check == LineCheck::Call;
      Jump(flow, arg, EdgeKind::Always, PageEffect::Clear);
      return flow;
    }
    // ENDCALL has no edges of its own; where it returns to is left to the graph through isCall.
    case LineCheck::EndCall: {
      LineFlow flow;
      flow.next = false;
      flow.returns = true;
      return flow;
    }
    case LineCheck::Figure:
      return Figure();
    case LineCheck::Exit:
      return Ends();
    case LineCheck::RandomJump: {
      LineFlow flow;
      flow.next = false;
      // Each alternative becomes a random edge, each label checked.
      for (const std::string& label : SplitAlternatives(arg))
        Jump(flow, label, EdgeKind::Random, PageEffect::Clear);
      return flow;
    }
    case LineCheck::RandomScenario:
      // Every alternative file is checked and referenced; this file ends here.
      for (const std::string& name : SplitAlternatives(arg)) OpensScenario(name, std::nullopt);
      return Ends();
    case LineCheck::Scenario: {
      const ScnArgument a = SplitScnArgument(arg);
      OpensScenario(a.file, a.label);
      return Ends();
    }
    case LineCheck::Counter: {
      LineFlow flow;
      flow.setsCounter = ParseCounterArgument(arg);
      return flow;
    }
    case LineCheck::Loop: {
      LineFlow flow;
      // Both the following line and the jump back depend on the counter.
      flow.nextKind = EdgeKind::Counted;
      Jump(flow, arg, EdgeKind::Counted, PageEffect::Keep);
      return flow;
    }
    case LineCheck::Flag:
      return Flag();
    case LineCheck::SoundFile:
      // An off argument names no file.
      if (!IsOffArgument(arg)) NeedFile(arg);
      return Reads();
    case LineCheck::CdTrack:
      return Cda();
    case LineCheck::ChoiceRow1:
      return Choice(1);
    case LineCheck::ChoiceRow2:
      return Choice(2);
    case LineCheck::ChoiceRow3:
      return Choice(3);
    case LineCheck::Transition:
      return Gcls();
    case LineCheck::Picture:
      NeedPicture(WithBmpExt(arg));
      return Waits();
    case LineCheck::Scroll: {
      const ScrollArgument a = ParseScrollArgument(arg);
      // The picture is checked before the mode, so a bad mode still reports a missing picture.
      NeedPicture(WithBmpExt(a.picture));
      if (!ScrollModeKnown(a.mode)) {
        Error("SCROLL mode " + std::to_string(a.mode) +
              " is not one of 0 to 3: the game shows its SCROLL message and ends");
        return Ends();
      }
      return Waits();
    }
  }
  // Reached only by a check kind the switch does not handle; it reads on.
  return Reads();
}

}  // namespace

std::vector<LineFlow> LineRules::Check(const ScenarioSource& source) {
  std::vector<LineFlow> flows;
  // One flow per line, pushed in order, so flows[i] belongs to source.lines[i].
  flows.reserve(source.lines.size());
  ChoiceRows rows;
  for (const SourceLine& line : source.lines) {
    LineJudge judge(*this, source, line, rows);
    try {
      flows.push_back(judge.Judge());
    } catch (const ScenarioError& err) {
      findings.Error(source.shown, line.number,
                     "\"" + line.text + "\" fails: " + err.what() +
                         " (the game ends with its scenario error)");
      // A failing line ends the chain, so nothing after it counts as reachable through it.
      flows.push_back(Ends());
    }
  }
  return flows;
}

}  // namespace zurik
