/*
 * Keeps drawn text as pages of rows keyed by their y. It is bounded in pages, total rows and bytes
 * per row, and is flattened into a list with page breaks for display.
 */
#include "comforts/history.h"

namespace zurik {

void TextHistory::Drew(std::string_view text, int y) {
  if (text.empty()) return;
  if (!pageOpen_) {
    pages_.emplace_back();
    pageOpen_ = true;
  }
  std::vector<Row>& page = pages_.back();
  // Text at the same y as the last row joins that row; a new y starts a new one.
  if (page.empty() || page.back().y != y) {
    page.push_back({y, {}});
    ++rows_;
  }
  std::string& row = page.back().text;
  // Text that would take the row past kMaxRowBytes is dropped whole, not cut.
  if (row.size() + text.size() <= kMaxRowBytes) row += text;
  while (pages_.size() > kMaxPages || rows_ > kMaxRows) DropOldest();
}

void TextHistory::PageCleared() {
  pageOpen_ = false;
}

void TextHistory::DropOldest() {
  std::vector<Row>& oldest = pages_.front();
  // The page being written keeps at least its last row.
  if (pages_.size() == 1 && oldest.size() <= 1) return;
  // With too many pages, the whole oldest page goes. With too many rows, only its first row goes,
  // or the page itself once one row is left.
  if (pages_.size() > kMaxPages || oldest.size() <= 1) {
    rows_ -= oldest.size();
    pages_.pop_front();
  } else {
    oldest.erase(oldest.begin());
    --rows_;
  }
}

std::vector<HistoryLine> TextHistory::Lines() const {
  std::vector<HistoryLine> lines;
  // Reserves for all rows plus at most one break per page.
  lines.reserve(rows_ + pages_.size());
  for (const std::vector<Row>& page : pages_) {
    if (!lines.empty()) lines.push_back({"", true});
    for (const Row& row : page) lines.push_back({row.text, false});
  }
  return lines;
}

}  // namespace zurik
