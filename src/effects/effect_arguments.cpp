/*
 * Splits the "|"-separated arguments of the picture and camera commands into their fields, parsing
 * numbers with ParseNumber in each field's range. Nothing here touches the engine, so the same
 * functions serve the commands and the scenario check.
 */
#include "effects/effect_arguments.h"

#include <cstdint>

#include "script/line.h"
#include "script/numbers.h"
#include "kernel/engine.h"

namespace zurik {

FigurePlace ParseFigure(const std::string& argument) {
  FigurePlace f;
  const size_t bar = argument.find('|');
  // Without "|" the whole argument is the name and x and y stay 0.
  if (bar == std::string::npos) {
    f.name = argument;
    return f;
  }
  f.name = argument.substr(0, bar);
  const std::string rest = argument.substr(bar + 1);
  const size_t second = rest.find('|');
  const auto number = [](const std::string& text) {
    return static_cast<int>(ParseNumber(text, INT16_MIN, INT16_MAX));
  };
  // With one bar `second` is npos and substr takes the rest: "a|10" gives x 10, y 0; "a|10|20"
  // gives x 10, y 20. Text after a third bar stays in y's text.
  f.x = number(rest.substr(0, second));
  if (second != std::string::npos) f.y = number(rest.substr(second + 1));
  return f;
}

std::string MaskFileOf(const std::string& figureFile) {
  // The "M" goes before the whole string: "face.bmp" gives "Mface.bmp".
  return "M" + figureFile;
}

GclsArgument SplitGclsArgument(const std::string& argument) {
  const auto bar = argument.find('|');
  // Without "|" there is no picture; "2|" has one, named by an empty string.
  if (bar == std::string::npos) return {argument, false, {}};
  return {argument.substr(0, bar), true, argument.substr(bar + 1)};
}

bool IsGclsMode(const std::string& mode) {
  return mode.size() == 1 && mode[0] >= '0' && mode[0] <= '6';
}

bool GclsModeLoadsPicture(const std::string& mode) {
  return mode == "2" || mode == "4" || mode == "5" || mode == "6";
}

ScrollArgument ParseScrollArgument(const std::string& argument) {
  const size_t firstBar = argument.find('|');
  // The second bar is searched for only after the first.
  const size_t secondBar =
      firstBar == std::string::npos ? std::string::npos : argument.find('|', firstBar + 1);
  // Both bars are needed: "1|4" throws before any picture is loaded.
  if (secondBar == std::string::npos) throw ScenarioError("SCROLL needs mode|step|picture");
  ScrollArgument a;
  a.mode = static_cast<int>(ParseNumber(argument.substr(0, firstBar), 0, 255));
  a.step = static_cast<int>(
      ParseNumber(argument.substr(firstBar + 1, secondBar - firstBar - 1), 0, 255));
  a.picture = argument.substr(secondBar + 1);
  return a;
}

bool ScrollModeKnown(int mode) {
  // Only the upper bound is checked: ParseNumber already keeps the mode in 0..255.
  return mode <= 3;
}

SlidArgument ParseSlidArgument(const std::string& argument) {
  const size_t bar = argument.find('|');
  const std::string modeText = bar == std::string::npos ? argument : argument.substr(0, bar);
  SlidArgument a;
  // Without "|" the picture is empty and the whole argument is parsed as the mode.
  a.picture = bar == std::string::npos ? "" : argument.substr(bar + 1);
  a.mode = static_cast<int>(ParseNumber(modeText, INT16_MIN, INT16_MAX));
  return a;
}

int ParseZoomMode(const std::string& argument) {
  return static_cast<int>(ParseNumber(argument, 0, 255));
}

}  // namespace zurik
