// Plays one conformance case folder with the headless runner and compares what it wrote with
// what the folder expects.
//
// A case folder holds game/ (scenario sources, *.scn, UTF-8 with LF line ends, converted here
// to the game's Shift_JIS with CR LF; other files copied as they are, bookmark files with a
// fixed write time of 2000/01/01 09:00:00), input.txt (the runner's input script),
// expected.jsonl (the log) and optionally expected PNG frames named as the script's shots.
// Optional config/ is the settings folder the run starts with (*.ini converted like scenarios).
// Optional expected/ mirrors the work folder: each file there must match the file the run left
// (byte for byte; *.ini converted first), and NAME.absent says that NAME must not exist.
// The run uses UTC as its local time. On a mismatch the actual output is kept in the work
// folder; the first differing log line is printed with the lines around it, and for a frame the
// number of differing pixels and the first of them.
#include <fcntl.h>
#include <sys/stat.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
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

// A UTF-8 text with LF line ends in the game's form: Shift_JIS with CR LF.
std::optional<std::string> GameText(const fs::path& from) {
  const zurik::Cp932Scenario sjis = zurik::EncodeCp932Scenario(ReadAll(from));
  if (sjis.failedLine) {
    std::cerr << from.string() << ":" << sjis.failedLine << ": " << sjis.problem << "\n";
    return std::nullopt;
  }
  return sjis.bytes;
}

bool IsText(const fs::path& p) {
  std::string ext = p.extension().string();
  for (char& c : ext) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return ext == ".scn" || ext == ".ini";
}

bool CopyInto(const fs::path& from, const fs::path& to) {
  fs::create_directories(to.parent_path());
  if (IsText(from)) {
    const auto text = GameText(from);
    if (!text) return false;
    std::ofstream(to, std::ios::binary) << *text;
    return true;
  }
  fs::copy_file(from, to, fs::copy_options::overwrite_existing);
  if (to.extension() == ".sav") {
    // The bookmark screen shows the file's time: the same one wherever the case runs.
    const timespec when{946717200, 0};  // 2000-01-01 09:00:00 UTC
    const timespec times[2] = {when, when};
    utimensat(AT_FDCWD, to.c_str(), times, 0);
  }
  return true;
}

// Every file under expected/ against what the run left in `work`.
bool CheckExpectedFiles(const fs::path& expected, const fs::path& work) {
  if (!fs::exists(expected)) return true;
  bool ok = true;
  for (const auto& entry : fs::recursive_directory_iterator(expected)) {
    if (!entry.is_regular_file()) continue;
    fs::path rel = fs::relative(entry.path(), expected);
    if (rel.extension() == ".absent") {
      const fs::path actual = work / rel.replace_extension();
      if (fs::exists(actual)) {
        std::cerr << actual.string() << " should not exist\n";
        ok = false;
      }
      continue;
    }
    const fs::path actual = work / rel;
    const auto want = IsText(entry.path()) ? GameText(entry.path()) : ReadAll(entry.path());
    if (!fs::exists(actual) || !want || ReadAll(actual) != *want) {
      std::cerr << "file differs from " << entry.path().string() << "; actual: " << actual.string()
                << "\n";
      ok = false;
    }
  }
  return ok;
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
  // Never the player's own settings: the case's settings folder, empty unless it brings one.
  const fs::path config = work / "config";

  // Each case is played twice: once running every timer tick, once skipping those that would
  // change nothing (the program's default). The game must not tell the difference: both runs
  // write the same log, the same frames and the same files. Every frame is also checked against
  // one composed whole (--check-frames). Each run starts from the case's own files.
  const fs::path everyTick = work / "every-tick";
  fs::create_directories(everyTick);
  std::vector<fs::path> shots;
  bool ok = true;
  for (const bool skipIdle : {false, true}) {
    fs::remove_all(game);
    fs::remove_all(config);
    fs::create_directories(game);
    for (const auto& entry : fs::recursive_directory_iterator(source)) {
      if (!entry.is_regular_file()) continue;
      const fs::path rel = fs::relative(entry.path(), source);
      const std::string top = rel.begin()->string();
      if ((top == "game" || top == "config") && !CopyInto(entry.path(), work / rel)) return 1;
    }
    const fs::path log = work / "actual.jsonl";
    std::vector<std::string> args = {zurik,      "--headless",    "--game",        game.string(),
                                     "--log",    log.string(),    "--seed",        "1",
                                     "--config", config.string(), "--check-frames"};
    if (!skipIdle) args.push_back("--every-tick");
    if (fs::exists(source / "input.txt")) {
      args.push_back("--input");
      args.push_back((source / "input.txt").string());
    }
    if (fs::exists(source / "argument.txt")) {
      std::string arg = ReadAll(source / "argument.txt");
      while (!arg.empty() && (arg.back() == '\n' || arg.back() == '\r')) arg.pop_back();
      // Relative to the work folder, so the log is the same anywhere.
      args.push_back("game/" + arg);
    }
    // Shots named in the script land in the work folder.
    fs::current_path(work);
    setenv("TZ", "UTC", 1);
    const zurik::test::ProgramRun run = zurik::test::RunProgram(args, kRunLimitSeconds);
    if (!run.finished || run.status != 0) {
      std::cerr << (skipIdle ? "" : "with --every-tick: ")
                << (run.finished ? "runner exit status " + std::to_string(run.status) : run.error)
                << "\n";
      return 1;
    }
    if (!CheckExpectedFiles(source / "expected", work)) {
      if (!skipIdle) std::cerr << "  (with --every-tick)\n";
      ok = false;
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

  ok &= CompareLog(source / "expected.jsonl", work / "actual.jsonl");
  for (const auto& entry : fs::directory_iterator(source)) {
    if (entry.path().extension() != ".png") continue;
    ok &= CompareFrame(entry.path(), work / entry.path().filename());
  }
  ok &= CompareLog(everyTick / "actual.jsonl", work / "actual.jsonl");
  for (const fs::path& shot : shots) ok &= CompareFrame(everyTick / shot, work / shot);
  return ok ? 0 : 1;
}
