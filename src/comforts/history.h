#pragma once
#include <cstddef>
#include <deque>
#include <string>
#include <string_view>
#include <vector>

namespace zurik {

// One line of the history as it is listed: a row of text as the text window showed it, or the
// mark between two pages.
struct HistoryLine {
  std::string text;
  bool pageBreak = false;
  bool operator==(const HistoryLine&) const = default;
};

// The story text shown in this run, kept as the text window laid it out: pages of rows, the
// player's name already put in, a row for every line of the window (wrapped or broken by ";").
// It is told what the window draws, so it holds exactly what the reader saw. The oldest text
// goes first once it holds more than a few hundred pages.
class TextHistory {
 public:
  static constexpr size_t kMaxPages = 300;
  // Rows of all pages together: a story that never ends its pages still keeps a bounded amount.
  static constexpr size_t kMaxRows = 6000;
  // A row longer than this is cut: the window shows far fewer characters on one row.
  static constexpr size_t kMaxRowBytes = 1024;

  // Text (UTF-8) was drawn on the page with its top at `y`: a new `y` starts a new row.
  void Drew(std::string_view text, int y);
  // The page was emptied: the next text starts a new page.
  void PageCleared();

  bool Empty() const { return pages_.empty(); }
  // Every row, oldest first, with a page break between two pages.
  std::vector<HistoryLine> Lines() const;

 private:
  struct Row {
    int y = 0;
    std::string text;
  };
  void DropOldest();

  std::deque<std::vector<Row>> pages_;
  size_t rows_ = 0;
  bool pageOpen_ = false;  // the last page still takes text
};

}  // namespace zurik
