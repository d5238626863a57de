// Plays one conformance case folder with the headless runner and compares what it wrote with
// what the folder expects.
//
// A case folder holds scenario sources (*.scn, UTF-8 with LF line ends, converted here to the
// game's Shift_JIS with CR LF), input.txt (the runner's input script), expected.jsonl (the log)
// and optionally expected PNG frames named as the script's shots. On a mismatch the actual
// output is kept in the work folder and its path printed.
#include <spawn.h>
#include <sys/wait.h>

#include <filesystem>
#include <fstream>
#include <iostream>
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

bool ConvertScenario(const fs::path& from, const fs::path& to) {
  std::string text = ReadAll(from);
  std::string crlf;
  for (char c : text) {
    if (c == '\n')
      crlf += "\r\n";
    else
      crlf += c;
  }
  const auto sjis = zurik::EncodeCp932(crlf);
  if (!sjis) {
    std::cerr << from << ": text without a Shift_JIS form\n";
    return false;
  }
  std::ofstream(to, std::ios::binary) << *sjis;
  return true;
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
    if (rel.begin()->string() != "game") continue;
    const fs::path to = work / rel;
    fs::create_directories(to.parent_path());
    if (entry.path().extension() == ".scn") {
      if (!ConvertScenario(entry.path(), to)) return 1;
    } else {
      fs::copy_file(entry.path(), to, fs::copy_options::overwrite_existing);
    }
  }

  const fs::path log = work / "actual.jsonl";
  std::vector<std::string> args = {zurik,   "--headless", "--game", game.string(),
                                   "--log", log.string(), "--seed", "1"};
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
  return ok ? 0 : 1;
}
