#include "app/options.h"

#include <stdexcept>
#include <string>

namespace zurik {

const char* const kUsage =
    "usage: zurik [--game DIR] [--config DIR] [--scale N] [--timer-ms N] [--soundfont FILE]\n"
    "             [scenario-path]\n"
    "       zurik --headless [--game DIR] [--config DIR] [--input FILE] [--log FILE]\n"
    "             [--seed N] [--timer-ms N] [--scale N] [--check-frames] [--every-tick]\n"
    "             [--time-limit SECONDS] [--pictures DIR] [scenario-path]\n"
    "       zurik --check [--game DIR] [--json]\n"
    "       zurik --doctor [--game DIR] [--config DIR] [--soundfont FILE]\n";

namespace {

uint32_t Number(const std::string& option, const std::string& text, uint32_t min, uint32_t max) {
  try {
    size_t used = 0;
    const unsigned long v = std::stoul(text, &used);
    if (used == text.size() && v >= min && v <= max) return static_cast<uint32_t>(v);
  } catch (const std::exception&) {
  }
  throw std::runtime_error(option + " needs a number from " + std::to_string(min) + " to " +
                           std::to_string(max) + ", not \"" + text + "\"");
}

}  // namespace

Options ParseOptions(int argc, char** argv) {
  Options o;
  bool scenarioSeen = false;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    const auto value = [&]() -> std::string {
      if (i + 1 >= argc) throw std::runtime_error(arg + " needs a value");
      return argv[++i];
    };
    if (arg == "--headless")
      o.headless = true;
    else if (arg == "--help" || arg == "-h")
      o.help = true;
    else if (arg == "--game")
      o.game = value();
    else if (arg == "--config")
      o.config = value();
    else if (arg == "--input")
      o.input = value();
    else if (arg == "--log")
      o.log = value();
    else if (arg == "--seed")
      o.seed = Number(arg, value(), 0, UINT32_MAX);
    else if (arg == "--timer-ms")
      o.timerMs = Number(arg, value(), 1, 1000);
    else if (arg == "--soundfont")
      o.soundFont = value();
    else if (arg == "--check-frames")
      o.checkFrames = true;
    else if (arg == "--every-tick")
      o.everyTick = true;
    else if (arg == "--time-limit")
      o.timeLimitSeconds = Number(arg, value(), 0, 86400);
    else if (arg == "--scale")
      o.scale = static_cast<int>(Number(arg, value(), 1, 8));
    else if (arg == "--check")
      o.check = true;
    else if (arg == "--json")
      o.json = true;
    else if (arg == "--doctor")
      o.doctor = true;
    // Where the runner's screenshots (F12) go.
    else if (arg == "--pictures")
      o.pictures = value();
    else if (arg.size() > 1 && arg[0] == '-' && arg != "-")
      throw std::runtime_error("unknown option " + arg);
    else if (scenarioSeen)
      throw std::runtime_error("only one scenario path may be given");
    else {
      o.scenario = arg;
      scenarioSeen = true;
    }
  }
  if (!o.headless && (!o.input.empty() || !o.log.empty() || o.seed || o.checkFrames || o.everyTick))
    throw std::runtime_error(
        "--input, --log, --seed, --check-frames and --every-tick belong to --headless");
  if (!o.headless && o.timeLimitSeconds != Options{}.timeLimitSeconds)
    throw std::runtime_error("--time-limit belongs to --headless");
  if (!o.headless && !o.pictures.empty())
    throw std::runtime_error("--pictures belongs to --headless");
  if (o.json && !o.check) throw std::runtime_error("--json belongs to --check");
  if (o.check + o.doctor + o.headless > 1)
    throw std::runtime_error("--check, --doctor and --headless are different ways to run");
  return o;
}

}  // namespace zurik
