// Plays one conformance case folder with the headless runner and compares what it wrote with
// what the folder expects.
//
// A case folder holds scenario sources (*.scn, UTF-8 with LF line ends, converted here to the
// game's Shift_JIS with CR LF), input.txt (the runner's input script), expected.jsonl (the log)
// and optionally expected PNG frames named as the script's shots. On a mismatch the actual
// output is kept in the work folder; the first differing log line is printed with the lines
// around it, and for a frame the number of differing pixels and the first of them.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "base/cp932.h"
#include "support/pictures.h"
#include "support/program.h"

namespace fs = std::filesystem;

namespace {

// Far more than any case takes, even under the sanitizers.
constexpr int kRunLimitSeconds = 100;
// Lines shown before and after the first differing line of the log.
constexpr size_t kContext = 3;

std::string ReadAll(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

bool ConvertScenario(const fs::path& from, const fs::path& to) {
  const zurik::Cp932Scenario sjis = zurik::EncodeCp932Scenario(ReadAll(from));
  if (sjis.failedLine) {
    std::cerr << from.string() << ":" << sjis.failedLine << ": " << sjis.problem << "\n";
    return false;
  }
  std::ofstream(to, std::ios::binary) << sjis.bytes;
  return true;
}

// The lines of one side around `at` (counted from 0), numbered from 1, the differing one marked.
void PrintAround(const char* side, const std::vector<std::string>& lines, size_t at) {
  std::cerr << "  " << side << ":\n";
  const size_t from = at > kContext ? at - kContext : 0;
  const size_t to = std::min(lines.size(), at + kContext + 1);
  for (size_t i = from; i < to; ++i)
    std::cerr << (i == at ? "  > " : "    ") << i + 1 << ": " << lines[i] << "\n";
  if (at >= lines.size()) std::cerr << "  > " << at + 1 << ": (the log ends before this line)\n";
}

bool CompareLog(const fs::path& expectedPath, const fs::path& actualPath) {
  const std::string expectedText = ReadAll(expectedPath), actualText = ReadAll(actualPath);
  if (expectedText == actualText) return true;
  const std::vector<std::string> expected = Lines(expectedText), actual = Lines(actualText);
  if (expected == actual) {
    std::cerr << "log differs from " << expectedPath.string()
              << " only in the end of its last line; actual: " << actualPath.string() << "\n";
    return false;
  }
  const auto [e, a] = std::mismatch(expected.begin(), expected.end(), actual.begin(), actual.end());
  const size_t at = static_cast<size_t>(e - expected.begin());
  std::cerr << "log differs from " << expectedPath.string() << " at line " << at + 1
            << "; actual: " << actualPath.string() << "\n";
  PrintAround("expected", expected, at);
  PrintAround("actual", actual, at);
  return false;
}

bool CompareFrame(const fs::path& expectedPath, const fs::path& actualPath) {
  const zurik::Image expected = zurik::test::LoadPng(expectedPath.string());
  const zurik::Image actual = zurik::test::LoadPng(actualPath.string());
  std::string difference;
  if (actual.Empty())
    difference = "no frame was written";
  else if (expected.Empty())
    difference = "the expected frame cannot be read";
  else
    difference = zurik::test::ImageDifference(actual, expected);
  if (difference.empty()) return true;
  std::cerr << "frame differs from " << expectedPath.string() << ": " << difference
            << "; actual: " << actualPath.string() << "\n";
  return false;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) {
    std::cerr << "usage: case_runner ZURIK CASE_DIR WORK_DIR\n";
    return 2;
  }
  const std::string zurik = fs::absolute(argv[1]).string();
  fs::path source = fs::absolute(argv[2]).lexically_normal();
  if (source.filename().empty()) source = source.parent_path();
  const fs::path work = fs::absolute(argv[3]) / source.filename();
  fs::remove_all(work);
  const fs::path game = work / "game";
  fs::create_directories(game);

  for (const auto& entry : fs::recursive_directory_iterator(source)) {
    if (!entry.is_regular_file()) continue;
    const fs::path rel = fs::relative(entry.path(), source);
    if (rel.begin()->string() != "game") continue;
    const fs::path to = work / rel;
    fs::create_directories(to.parent_path());
    if (entry.path().extension() == ".scn") {
      if (!ConvertScenario(entry.path(), to)) return 1;
    } else {
      fs::copy_file(entry.path(), to, fs::copy_options::overwrite_existing);
    }
  }

  // Each case is played twice: once running every timer tick, once skipping those that would
  // change nothing (the program's default). The game must not tell the difference: both runs
  // write the same log and the same frames. Every frame is also checked against one composed
  // whole (--check-frames).
  const fs::path everyTick = work / "every-tick";
  fs::create_directories(everyTick);
  // Shots named in the script land in the work folder.
  fs::current_path(work);
  std::vector<fs::path> shots;
  for (const bool skipIdle : {false, true}) {
    const fs::path log = work / "actual.jsonl";
    std::vector<std::string> args = {zurik,        "--headless", "--game", game.string(),   "--log",
                                     log.string(), "--seed",     "1",      "--check-frames"};
    if (!skipIdle) args.push_back("--every-tick");
    if (fs::exists(source / "input.txt")) {
      args.push_back("--input");
      args.push_back((source / "input.txt").string());
    }
    if (fs::exists(source / "argument.txt")) {
      std::string arg = ReadAll(source / "argument.txt");
      while (!arg.empty() && (arg.back() == '\n' || arg.back() == '\r')) arg.pop_back();
      args.push_back("game/" +
                     arg);  // relative to the work folder, so the log is the same anywhere
    }
    const zurik::test::ProgramRun run = zurik::test::RunProgram(args, kRunLimitSeconds);
    if (!run.finished || run.status != 0) {
      std::cerr << (skipIdle ? "" : "with --every-tick: ")
                << (run.finished ? "runner exit status " + std::to_string(run.status) : run.error)
                << "\n";
      return 1;
    }
    if (skipIdle) break;
    // Keep what the run with every tick wrote, for the comparison below.
    for (const auto& entry : fs::directory_iterator(work)) {
      const fs::path& file = entry.path();
      if (file.extension() != ".png" && file != log) continue;
      fs::rename(file, everyTick / file.filename());
      if (file.extension() == ".png") shots.push_back(file.filename());
    }
  }

  bool ok = CompareLog(source / "expected.jsonl", work / "actual.jsonl");
  for (const auto& entry : fs::directory_iterator(source)) {
    if (entry.path().extension() != ".png") continue;
    ok &= CompareFrame(entry.path(), work / entry.path().filename());
  }
  ok &= CompareLog(everyTick / "actual.jsonl", work / "actual.jsonl");
  for (const fs::path& shot : shots) ok &= CompareFrame(everyTick / shot, work / shot);
  return ok ? 0 : 1;
}
