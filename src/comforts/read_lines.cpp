/*
 * Keeps the set of read lines as text keys "LINE HASH FILE", with the file name case-folded, so
 * marks from play and rows from the record file share one form. Load replaces the set from the
 * file's text and resets unsaved; Bytes writes the header row and then the keys in sorted order.
 */
#include "comforts/read_lines.h"

#include <algorithm>
#include <cstdio>
#include <vector>

#include "base/text_util.h"

namespace zurik {

namespace {

constexpr std::string_view kHeader = "# zurik read lines 1";

uint32_t TextHash(std::string_view text) {
  uint32_t hash = 2166136261u;  // FNV-1a
  for (unsigned char c : text) hash = (hash ^ c) * 16777619u;
  return hash;
}

}  // namespace

std::string ReadLines::Key(std::string_view file, int line, std::string_view text) {
  char head[32];
  std::snprintf(head, sizeof head, "%d %08x ", line, TextHash(text));
  return head + FoldCase(std::string(file));
}

void ReadLines::Load(std::string_view bytes) {
  keys_.clear();
  unsaved = 0;
  while (!bytes.empty()) {
    // With no newline left, find gives npos and end becomes the remaining size, so the last row
    // needs no terminator.
    const size_t end = std::min(bytes.find('\n'), bytes.size());
    std::string row(bytes.substr(0, end));
    bytes.remove_prefix(std::min(end + 1, bytes.size()));
    if (!row.empty() && row.back() == '\r') row.pop_back();
    int line = 0;
    unsigned hash = 0;
    int used = 0;
    // A number, a hash of eight hex digits and a file name.
    if (row.empty() || row[0] == '#') continue;
    // Rows are stored as written, not rebuilt through Key, so a row only matches Contains when its
    // text equals what Key would build. %n together with the size check rejects rows with nothing
    // after the hash, and line numbers of zero or less are skipped.
    if (std::sscanf(row.c_str(), "%d %8x %n", &line, &hash, &used) != 2 || used == 0 ||
        static_cast<size_t>(used) >= row.size() || line <= 0)
      continue;
    keys_.insert(row);
  }
}

std::string ReadLines::Bytes() const {
  // Sorted, so the file does not change order from one save to the next.
  std::vector<std::string> rows(keys_.begin(), keys_.end());
  std::sort(rows.begin(), rows.end());
  std::string out(kHeader);
  out += '\n';
  for (const std::string& row : rows) out += row + '\n';
  return out;
}

bool ReadLines::Contains(std::string_view file, int line, std::string_view text) const {
  return keys_.count(Key(file, line, text)) > 0;
}

bool ReadLines::Mark(std::string_view file, int line, std::string_view text) {
  // A key already present leaves unsaved untouched, so reading a line again asks for no save.
  if (!keys_.insert(Key(file, line, text)).second) return false;
  ++unsaved;
  return true;
}

}  // namespace zurik
