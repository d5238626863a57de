/*
 * Turns the command line into Options in one left-to-right pass and then rejects combinations that
 * mix ways to run. Only then does it hand back the result, so a user never gets options that
 * disagree. Each wrong input throws std::runtime_error with a message meant for the user, and main
 * prints it with the usage text. The usage, help and version texts live here beside the parser.
 */
#include "app/options.h"

#include <stdexcept>
#include <string>

namespace zurik {

// Printed after every rejected command line and before the help.
const char* const kUsage =
    "usage: zurik [--game DIR] [--config DIR] [--scale N] [--timer-ms N] [--soundfont FILE]\n"
    "             [--cd DRIVE|IMAGE] [--language LANG] [scenario-path | IMAGE]\n"
    "       zurik --headless [--game DIR] [--cd DRIVE|IMAGE] [--config DIR] [--input FILE]\n"
    "             [--log FILE]\n"
    "             [--seed N] [--timer-ms N] [--scale N] [--check-frames] [--every-tick]\n"
    "             [--time-limit SECONDS] [--pictures DIR] [--language LANG] [scenario-path]\n"
    "       zurik --check [--game DIR | IMAGE] [--language LANG] [--json]\n"
    "       zurik --extract-text [--game DIR | IMAGE] [-o FILE | --merge LANG]\n"
    "       zurik --doctor [--game DIR] [--cd DRIVE|IMAGE] [--config DIR] [--soundfont FILE]\n"
    "       zurik --clear-cache | --help | --version\n";

// Its ranges repeat those passed to Number in ParseOptions, so a change to one must be made in the
// other.
const char* const kHelp =
    "Plays a visual novel's game folder (the installed demo when none is named).\n"
    "\n"
    "  --game DIR            play the game in DIR\n"
    "  --config DIR          keep the settings file in DIR instead of $XDG_CONFIG_HOME\n"
    "  --scale N             show the window N times larger (1 to 8)\n"
    "  --timer-ms N          granularity of the game's timers, 1 to 1000 ms (default 16)\n"
    "  --soundfont FILE      the General MIDI soundfont for MIDI music\n"
    "  --cd DRIVE|IMAGE      the game's CD: a drive (/dev/sr0) or a disc image\n"
    "  scenario-path         start with this scenario file, or play this game folder\n"
    "  IMAGE                 play the game on this disc image (.cue, .toc, .iso, .bin, .nrg)\n"
    "\n"
    "  --headless            play without a window, on a virtual clock\n"
    "  --input FILE          the runner's input script, one action a line\n"
    "  --log FILE            write the runner's events as JSON lines (- for standard output)\n"
    "  --seed N              seed of the game's random generator\n"
    "  --check-frames        check every frame against a whole composition\n"
    "  --every-tick          run every timer tick, also those that change nothing\n"
    "  --time-limit SECONDS  end the run after this much real time (default 300, 0 none)\n"
    "  --pictures DIR        where the runner saves screenshots\n"
    "\n"
    "  --check               check the game's scenario files without playing them\n"
    "  --json                print the check's findings as JSON\n"
    "  --language LANG       read the game in translations/LANG/ (ja: the original);\n"
    "                        with --check, check that translation\n"
    "  --extract-text        write the template (POT) of every text the player sees\n"
    "  -o FILE               where --extract-text writes it (default: standard output)\n"
    "  --merge LANG          bring translations/LANG/ up to date with the game's texts\n"
    "  --doctor              tell what this machine lacks to play the game\n"
    "  --clear-cache         remove the copies of disc images' files from the cache\n"
    "  -h, --help            print this help\n"
    "  --version             print the version\n"
    "\n"
    "More in the manual page zurik(6).\n";

// ZURIK_VERSION must be a string literal macro given at build time, since it is joined to the
// literals around it.
const char* const kVersion = "zurik " ZURIK_VERSION "\n";

namespace {

// Accepts only a whole decimal text within min..max. Trailing characters fail the used == size
// test, so "16ms" parses 16 with used 2, not 4, and is refused. Texts stoul cannot read or that
// overflow throw inside the try, and those exceptions are swallowed. Every failure therefore ends
// in the same message, for example: --scale needs a number from 1 to 8, not "9".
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

// An option given twice keeps its last value, since each branch simply assigns.
Options ParseOptions(int argc, char** argv) {
  Options o;
  bool scenarioSeen = false;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    // Takes the next argument as the value and advances i, so the loop does not read it again as
    // an option. A value is taken as it stands even when it begins with '-', as in --log -. An
    // option that ends the line throws.
    const auto value = [&]() -> std::string {
      if (i + 1 >= argc) throw std::runtime_error(arg + " needs a value");
      return argv[++i];
    };
    if (arg == "--headless")
      o.headless = true;
    else if (arg == "--help" || arg == "-h")
      o.help = true;
    else if (arg == "--version")
      o.version = true;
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
    else if (arg == "--cd")
      o.cd = value();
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
    else if (arg == "--extract-text")
      o.extractText = true;
    else if (arg == "-o")
      o.output = value();
    else if (arg == "--merge")
      o.merge = value();
    else if (arg == "--doctor")
      o.doctor = true;
    else if (arg == "--clear-cache")
      o.clearCache = true;
    // Where the runner's screenshots (F12) go.
    else if (arg == "--pictures")
      o.pictures = value();
    else if (arg == "--language")
      o.language = value();
    else if (arg.size() > 1 && arg[0] == '-' && arg != "-")
      throw std::runtime_error("unknown option " + arg);
    else if (scenarioSeen)
      throw std::runtime_error("only one scenario path may be given");
    else {
      // Only words not starting with '-', and a bare "-", reach here. A second such word throws
      // above.
      o.scenario = arg;
      scenarioSeen = true;
    }
  }
  // The checks below run after the whole line is read, so the order of options does not matter.
  // seed is optional, so --seed 0 also counts as given.
  if (!o.headless && (!o.input.empty() || !o.log.empty() || o.seed || o.checkFrames || o.everyTick))
    throw std::runtime_error(
        "--input, --log, --seed, --check-frames and --every-tick belong to --headless");
  // The limit is compared with the default of a fresh Options, 300. So --time-limit 300 without
  // --headless is not noticed, while --time-limit 0 is.
  if (!o.headless && o.timeLimitSeconds != Options{}.timeLimitSeconds)
    throw std::runtime_error("--time-limit belongs to --headless");
  if (!o.headless && !o.pictures.empty())
    throw std::runtime_error("--pictures belongs to --headless");
  // With --check, --json asks for the findings as JSON.
  if (o.json && !o.check) throw std::runtime_error("--json belongs to --check");
  // The bools add up as 0 or 1 each, so a sum of 2 means two ways to run were named. --help and
  // --version are not counted here.
  if (o.check + o.doctor + o.headless + o.clearCache + o.extractText > 1)
    throw std::runtime_error(
        "--check, --doctor, --headless, --extract-text and --clear-cache are different ways to "
        "run");
  // -o and --merge are refused unless --extract-text is given.
  if (!o.extractText && (!o.output.empty() || !o.merge.empty()))
    throw std::runtime_error("-o and --merge belong to --extract-text");
  // --language names a translation to read, while --extract-text writes the template, so the two
  // are refused together; --merge names the translation to update.
  if (o.extractText && !o.language.empty())
    throw std::runtime_error(
        "--extract-text writes the template; --merge LANG updates a translation");
  // After the checks above, extractText is set whenever either value is.
  if (!o.output.empty() && !o.merge.empty())
    throw std::runtime_error("--merge writes the translation's own files; -o is for the template");
  return o;
}

}  // namespace zurik
