/*
 * Wraps, scrolls, hit-tests and draws a read-only text box with a vertical scroll bar on a
 * Surface. SetText wraps the text once into rows, measuring through the platform's TextWidth, and
 * resets topRow. ScrollTo, ThumbOf, PartAt, RowForThumb and Draw then work only from those rows,
 * topRow and the surface's size and font, and none of them rewraps. The bar's geometry comes from
 * ScrollBarLeft, TrackTop and TrackLength for both hit testing and drawing, so the two agree.
 */
#include "liner/text_box.h"

#include <algorithm>
#include <tuple>
#include <unordered_map>

#include "base/text_util.h"
#include "liner/classic_look.h"
#include "kernel/surface.h"
#include "text/text_layout.h"
#include "unicode/grapheme.h"
#include "unicode/line_break.h"
#include "unicode/unicode_properties.h"

namespace zurik::text_box {

namespace {

using namespace classic;

constexpr int kMargin = 2;  // between the field's edge and the text, left and right
constexpr int kTopGap = 1;  // above the first row

// Only printable ASCII other than space counts, so Wrap keeps only such runs together; any
// character from 0x7F up may be broken before.
bool IsWordChar(char32_t c) {
  return c > U' ' && c < 0x7F;
}

// Always yields at least one line, and a trailing line end yields an empty last line: "a\nb\n"
// gives "a", "b", "".
std::vector<std::u32string> HardLines(const std::u32string& text) {
  std::vector<std::u32string> lines(1);
  for (size_t i = 0; i < text.size(); ++i) {
    const char32_t c = text[i];
    if (c == U'\r' || c == U'\n') {
      if (c == U'\r' && i + 1 < text.size() && text[i + 1] == U'\n') ++i;
      lines.emplace_back();
    } else {
      lines.back() += c;
    }
  }
  return lines;
}

int ScrollBarLeft(const Surface& s) {
  return s.width - kEdge - kScrollBarWidth;
}

int TrackTop() {
  return kEdge + kScrollBarWidth;
}

// The track lies between the two arrow buttons; it is 0 when the box is too short to hold both
// arrows and edges.
int TrackLength(const Surface& s) {
  return std::max(0, s.height - 2 * kEdge - 2 * kScrollBarWidth);
}

}  // namespace

std::vector<std::string> Wrap(Platform& platform, const std::string& text, const FontSpec& font,
                              int width) {
  // Each distinct character is measured once, and a row's width is the sum of its single
  // characters' widths.
  std::unordered_map<char32_t, int> widths;
  const auto widthOf = [&](char32_t c) {
    auto [it, added] = widths.try_emplace(c, 0);
    if (added) {
      std::string one;
      AppendUtf8(one, c);
      it->second = platform.TextWidth(one, font);
    }
    return it->second;
  };
  std::vector<std::string> rows;
  for (const std::u32string& line : HardLines(ToUtf32(text))) {
    size_t start = 0;
    int x = 0;
    bool broken = false;
    for (size_t i = 0; i < line.size();) {
      const int w = widthOf(line[i]);
      // `i == start` puts at least one character on every row, so a character wider than `width`
      // still gets a row and the loop always advances.
      if (x + w <= width || i == start) {
        x += w;
        ++i;
        continue;
      }
      size_t cut = i;
      // Backs up to the start of the word holding `i`; for "see abcd" with 'd' not fitting, the
      // row ends as "see " and "abcd" starts the next. A word that began the row is cut at `i`
      // instead.
      if (IsWordChar(line[i])) {
        size_t word = i;
        while (word > start && IsWordChar(line[word - 1])) --word;
        if (word > start) cut = word;
      }
      // Spaces at the break stay at the end of the row, where they show nothing.
      while (cut < line.size() && line[cut] == U' ') ++cut;
      rows.push_back(ToUtf8(line.substr(start, cut - start)));
      broken = true;
      start = cut;
      i = cut;
      x = 0;
    }
    // `!broken` keeps an empty hard line as one empty row, while a line whose last break fell at
    // its very end adds no empty row.
    if (start < line.size() || !broken) rows.push_back(ToUtf8(line.substr(start)));
  }
  return rows;
}

std::vector<std::string> WrapTranslated(Platform& platform, const std::string& text,
                                        const FontSpec& font, int width) {
  // Whole candidate rows are measured each time, uncached, so the width reflects the characters
  // together.
  const auto widthOf = [&](std::u32string_view piece) {
    return piece.empty() ? 0 : platform.TextWidth(ToUtf8(std::u32string(piece)), font);
  };
  const auto isSpace = [](char32_t c) { return LineBreakClassOf(c) == LineBreakClass::SP; };
  std::vector<std::string> rows;
  for (const std::u32string& line : HardLines(ToUtf32(text))) {
    const std::vector<LineBreakAction> actions = LineBreakActions(line);
    std::u32string row;
    bool any = false;
    const auto endRow = [&] {
      rows.push_back(ToUtf8(row));
      row.clear();
      any = true;
    };
    size_t begin = 0;
    for (size_t i = 1; i <= line.size(); ++i) {
      // Any action other than None marks a break opportunity before index `i`; the text between
      // two such points is one unbreakable piece.
      if (actions[i] == LineBreakAction::None) continue;
      const std::u32string piece = line.substr(begin, i - begin);
      begin = i;
      size_t shown = piece.size();
      while (shown > 0 && isSpace(piece[shown - 1])) --shown;
      const std::u32string_view body(piece.data(), shown);
      if (widthOf(row + std::u32string(body)) <= width) {
        row += piece;
        continue;
      }
      if (!row.empty()) endRow();
      if (widthOf(body) <= width) {
        row = piece;
        continue;
      }
      // A piece wider than a row: as many grapheme clusters on each row as fit.
      const std::vector<size_t> bounds = GraphemeBoundaries(piece);
      for (size_t g = 0; g + 1 < bounds.size(); ++g) {
        const std::u32string cluster = piece.substr(bounds[g], bounds[g + 1] - bounds[g]);
        // A space cluster never starts a new row, so spaces stay at the end of the row they
        // follow.
        if (!row.empty() && !isSpace(cluster[0]) && widthOf(row + cluster) > width) endRow();
        row += cluster;
      }
    }
    // As in Wrap, an empty hard line still yields one empty row; `any` is set by every endRow.
    if (!row.empty() || !any) rows.push_back(ToUtf8(row));
  }
  return rows;
}

int WrapWidth(const Surface& s) {
  // The text area runs from the inner left edge to the scroll bar, less a margin on each side.
  return ScrollBarLeft(s) - kEdge - 2 * kMargin;
}

int VisibleRows(const Surface& s) {
  // Counts whole rows only, and never fewer than 1, even for a box shorter than one row.
  return std::max(1, (s.height - 2 * kEdge - kTopGap) / TextLineHeight(s.font));
}

int MaxTopRow(const Surface& s, const ScrollingText& text) {
  // With 30 rows and 12 visible, the last top row is 18.
  return std::max(0, static_cast<int>(text.rows.size()) - VisibleRows(s));
}

void SetText(Platform& platform, const Surface& s, ScrollingText& text, const std::string& value,
             bool translated) {
  text.text = value;
  text.translated = translated;
  text.rows = translated ? WrapTranslated(platform, value, s.font, WrapWidth(s))
                         : Wrap(platform, value, s.font, WrapWidth(s));
  text.topRow = 0;
}

bool ScrollTo(const Surface& s, ScrollingText& text, int row) {
  // Clamping keeps topRow within 0..MaxTopRow whatever row the caller asks for.
  row = std::clamp(row, 0, MaxTopRow(s, text));
  if (row == text.topRow) return false;
  text.topRow = row;
  return true;
}

Thumb ThumbOf(const Surface& s, const ScrollingText& text) {
  const int maxTop = MaxTopRow(s, text);
  const int track = TrackLength(s);
  // No thumb when every row fits or the track is shorter than the minimum thumb; Draw then greys
  // the bar.
  if (maxTop == 0 || track < kMinThumb) return {};
  const int total = static_cast<int>(text.rows.size());
  // Thumb length is proportional to visible over total rows, floored at kMinThumb: a 200-pixel
  // track, 10 visible of 40 rows gives 50; at topRow 30 of 30 it sits 150 below TrackTop.
  const int length = std::max(kMinThumb, track * VisibleRows(s) / total);
  return {TrackTop() + (track - length) * text.topRow / maxTop, length};
}

ScrollPart PartAt(const Surface& s, const ScrollingText& text, int x, int y) {
  if (x < 0 || y < 0 || x >= s.width || y >= s.height) return ScrollPart::None;
  // Columns left of the bar, and the strip right of it, count as text.
  if (x < ScrollBarLeft(s) || x >= s.width - kEdge) return ScrollPart::Text;
  if (y < TrackTop()) return ScrollPart::UpArrow;
  if (y >= TrackTop() + TrackLength(s)) return ScrollPart::DownArrow;
  const Thumb thumb = ThumbOf(s, text);
  // With the bar disabled the track reports None, while the arrow rows still report the arrows.
  if (thumb.length == 0) return ScrollPart::None;
  if (y < thumb.top) return ScrollPart::PageUp;
  if (y >= thumb.top + thumb.length) return ScrollPart::PageDown;
  return ScrollPart::Thumb;
}

int RowForThumb(const Surface& s, const ScrollingText& text, int thumbTop) {
  const Thumb thumb = ThumbOf(s, text);
  const int range = TrackLength(s) - thumb.length;
  if (thumb.length == 0 || range <= 0) return text.topRow;
  const int offset = std::clamp(thumbTop - TrackTop(), 0, range);
  // Rounds to the nearest row: range 150, max top 30, offset 78 gives (2340 + 75) / 150 = 16.
  return (offset * MaxTopRow(s, text) + range / 2) / range;
}

void Draw(Platform& platform, Surface& s, const ScrollingText& text) {
  SunkenEdge(s.image, 0, 0, s.width, s.height);
  const int barLeft = ScrollBarLeft(s);
  // The field excludes the sunken edge and the scroll bar; text drawing is clipped to it.
  const Rect field{kEdge, kEdge, barLeft - kEdge, s.height - 2 * kEdge};
  Box(s.image, field.left, field.top, field.width, field.height, kField);
  const int rowHeight = TextLineHeight(s.font);
  const int last = std::min(static_cast<int>(text.rows.size()), text.topRow + VisibleRows(s));
  for (int row = text.topRow; row < last; ++row) {
    const std::string& shown = text.rows[static_cast<size_t>(row)];
    // Empty rows are skipped since they draw nothing.
    if (shown.empty()) continue;
    platform.DrawText(s.image, kEdge + kMargin, kEdge + kTopGap + (row - text.topRow) * rowHeight,
                      shown, s.font, kText, &field);
  }

  const Thumb thumb = ThumbOf(s, text);
  const bool enabled = thumb.length > 0;
  const int downTop = TrackTop() + TrackLength(s);
  for (const auto& [top, arrow, part] : {std::tuple{kEdge, Arrow::Up, ScrollPart::UpArrow},
                                         std::tuple{downTop, Arrow::Down, ScrollPart::DownArrow}}) {
    // An arrow shows pressed only while the bar is enabled and that arrow is held; its glyph then
    // shifts one pixel down and right.
    const bool pressed = enabled && text.held == part;
    Button(s.image, barLeft, top, kScrollBarWidth, kScrollBarWidth, pressed);
    const int shift = pressed ? 1 : 0;
    ArrowGlyph(s.image, barLeft + shift, top + shift, kScrollBarWidth, kScrollBarWidth, arrow,
               enabled);
  }
  Track(s.image, barLeft, TrackTop(), kScrollBarWidth, TrackLength(s));
  if (enabled) Button(s.image, barLeft, thumb.top, kScrollBarWidth, thumb.length);
}

}  // namespace zurik::text_box
