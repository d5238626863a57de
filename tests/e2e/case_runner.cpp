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
// folder and its path printed.
#include <fcntl.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>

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

#include <QImage>
#include <QString>

#include "base/cp932.h"

extern char** environ;

namespace fs = std::filesystem;

namespace {

std::string ReadAll(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

// A UTF-8 text with LF line ends in the game's form: Shift_JIS with CR LF.
std::optional<std::string> GameText(const fs::path& from) {
  std::string crlf;
  for (char c : ReadAll(from)) {
    if (c == '\n')
      crlf += "\r\n";
    else
      crlf += c;
  }
  auto sjis = zurik::EncodeCp932(crlf);
  if (!sjis) std::cerr << from << ": text without a Shift_JIS form\n";
  return sjis;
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
        std::cerr << actual << " should not exist\n";
        ok = false;
      }
      continue;
    }
    const fs::path actual = work / rel;
    const auto want = IsText(entry.path()) ? GameText(entry.path()) : ReadAll(entry.path());
    if (!fs::exists(actual) || !want || ReadAll(actual) != *want) {
      std::cerr << "file differs from " << entry.path() << "; actual: " << actual << "\n";
      ok = false;
    }
  }
  return ok;
}

int Run(std::vector<std::string> args) {
  std::vector<char*> argv;
  for (auto& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  pid_t pid;
  if (posix_spawn(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0) return -1;
  int status = 0;
  waitpid(pid, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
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
    const std::string top = rel.begin()->string();
    if ((top == "game" || top == "config") && !CopyInto(entry.path(), work / rel)) return 1;
  }

  const fs::path log = work / "actual.jsonl";
  // Never the player's own settings: the case's settings folder, empty unless it brings one.
  const fs::path config = work / "config";
  std::vector<std::string> args = {zurik,      "--headless",   "--game", game.string(),
                                   "--log",    log.string(),   "--seed", "1",
                                   "--config", config.string()};
  if (fs::exists(source / "input.txt")) {
    args.push_back("--input");
    args.push_back((source / "input.txt").string());
  }
  if (fs::exists(source / "argument.txt")) {
    std::string arg = ReadAll(source / "argument.txt");
    while (!arg.empty() && (arg.back() == '\n' || arg.back() == '\r')) arg.pop_back();
    args.push_back("game/" + arg);  // relative to the work folder, so the log is the same anywhere
  }
  // Shots named in the script land in the work folder.
  fs::current_path(work);
  setenv("TZ", "UTC", 1);
  const int status = Run(args);
  if (status != 0) {
    std::cerr << "runner exit status " << status << "\n";
    return 1;
  }

  bool ok = true;
  if (ReadAll(log) != ReadAll(source / "expected.jsonl")) {
    std::cerr << "log differs from " << (source / "expected.jsonl") << "; actual: " << log << "\n";
    ok = false;
  }
  for (const auto& entry : fs::directory_iterator(source)) {
    if (entry.path().extension() != ".png") continue;
    const fs::path actual = work / entry.path().filename();
    const QImage want(QString::fromStdString(entry.path().string()));
    const QImage got(QString::fromStdString(actual.string()));
    if (got.isNull() ||
        want.convertToFormat(QImage::Format_RGB32) != got.convertToFormat(QImage::Format_RGB32)) {
      std::cerr << "frame differs from " << entry.path() << "; actual: " << actual << "\n";
      ok = false;
    }
  }
  if (!CheckExpectedFiles(source / "expected", work)) ok = false;
  return ok ? 0 : 1;
}
