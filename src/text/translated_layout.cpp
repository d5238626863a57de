#include "text/translated_layout.h"

#include <algorithm>
#include <cstdint>

#include "unicode/grapheme.h"
#include "unicode/line_break.h"
#include "unicode/unicode_properties.h"

namespace zurik {

namespace {

bool IsMark(char32_t c) {
  return c == U'^' || c == U';';
}

bool IsSpace(char32_t c) {
  return LineBreakClassOf(c) == LineBreakClass::SP;
}

bool AllSpaces(std::u32string_view s) {
  return std::all_of(s.begin(), s.end(), IsSpace);
}

// How far the rules look either side of a grapheme: more than any word or cluster of a line.
constexpr size_t kContext = 256;

int Clamp16(int v) {
  return std::clamp(v, int{INT16_MIN}, int{INT16_MAX});
}

// The widths of the grapheme clusters of text[begin, end), whose cluster starts are `bounds`.
int PieceWidth(std::u32string_view text, const std::vector<size_t>& bounds, size_t begin,
               size_t end, const TextMeasure& measure) {
  int width = 0;
  for (size_t i = 0; i + 1 < bounds.size() && bounds[i] < end; ++i)
    if (bounds[i] >= begin) width += measure(text.substr(bounds[i], bounds[i + 1] - bounds[i]));
  return width;
}

}  // namespace

int TranslatedLineWidth(int windowWidth) {
  return windowWidth - kWrapMargin - 1;
}

int TranslatedPageLines(int windowHeight, int lineHeight, int lineStep) {
  if (windowHeight < lineHeight || lineStep <= 0) return 0;
  return (windowHeight - lineHeight) / lineStep + 1;
}

TranslatedStep TypeTranslatedGrapheme(TypewriterPen& pen, std::u32string_view text, size_t pos,
                                      int lineWidth, int lineStep, const TextMeasure& measure) {
  TranslatedStep step;
  step.begin = pos;
  step.end = pos + 1;
  int x = 0;
  int y = 0;
  if (BeginStep(pen, text[pos], lineStep, step, x, y)) return step;

  // The run of text between marks that holds the grapheme: the rules see nothing else. They look
  // only a few characters around, so a long run is seen through a window round the grapheme,
  // and a line is typed in linear time.
  size_t runBegin = pos;
  while (runBegin > 0 && pos - runBegin < kContext && !IsMark(text[runBegin - 1])) --runBegin;
  const bool runStarts = runBegin == 0 || IsMark(text[runBegin - 1]);
  size_t runEnd = pos;
  while (runEnd < text.size() && runEnd - pos < kContext && !IsMark(text[runEnd])) ++runEnd;
  const std::u32string_view run = text.substr(runBegin, runEnd - runBegin);
  const size_t at = pos - runBegin;
  const std::vector<size_t> bounds = GraphemeBoundaries(run);
  const size_t clusterEnd = *std::upper_bound(bounds.begin(), bounds.end(), at);
  const std::u32string_view cluster = run.substr(at, clusterEnd - at);
  const int w = measure(cluster);

  // Spaces hang at the end of a line; anything else that would reach past it moves down.
  if (x > 0 && !AllSpaces(cluster)) {
    const std::vector<LineBreakAction> actions = LineBreakActions(run);
    if ((at == 0 && runStarts) || actions[at] != LineBreakAction::None) {
      size_t pieceEnd = at + 1;
      while (pieceEnd < run.size() && actions[pieceEnd] == LineBreakAction::None) ++pieceEnd;
      while (pieceEnd > at + 1 && IsSpace(run[pieceEnd - 1])) --pieceEnd;
      if (x + PieceWidth(run, bounds, at, pieceEnd, measure) > lineWidth) {
        x = 0;
        y += lineStep;
      }
    }
    if (x > 0 && x + w > lineWidth) {
      x = 0;
      y += lineStep;
    }
  }
  step.end = runBegin + clusterEnd;
  step.x = x;
  step.y = y;
  step.width = w;
  pen.x = Clamp16(x + w);
  pen.y = Clamp16(y);
  return step;
}

TranslatedLayout LayOutTranslatedText(std::u32string_view text, int width, int maxLines,
                                      const std::function<int(std::u32string_view)>& measure) {
  TranslatedLayout layout;
  layout.pageStarts.push_back(0);
  TypewriterPen pen;
  // One pixel a line: the pen's y counts the lines of the page.
  for (size_t pos = 0; pos < text.size();) {
    const TranslatedStep step = TypeTranslatedGrapheme(pen, text, pos, width, 1, measure);
    if (step.pageCleared) layout.pageStarts.push_back(layout.lines.size());
    if (step.kind == TypedKind::Character) {
      const size_t line = layout.pageStarts.back() + static_cast<size_t>(step.y);
      if (layout.lines.size() <= line) layout.lines.resize(line + 1);
      const std::u32string_view cluster = text.substr(step.begin, step.end - step.begin);
      layout.lines[line] += cluster;
      if (step.x + step.width > width && !AllSpaces(cluster)) layout.overflows = true;
    }
    pos = step.end;
  }
  for (std::u32string& line : layout.lines)
    while (!line.empty() && IsSpace(line.back())) line.pop_back();
  for (size_t page = 0; page < layout.pageStarts.size(); ++page) {
    const size_t end =
        page + 1 < layout.pageStarts.size() ? layout.pageStarts[page + 1] : layout.lines.size();
    if (end - layout.pageStarts[page] > static_cast<size_t>(std::max(maxLines, 0)))
      layout.overflows = true;
  }
  return layout;
}

std::u32string FitTranslatedCaption(std::u32string_view caption, int width,
                                    const TextMeasure& measure) {
  const std::vector<size_t> bounds = GraphemeBoundaries(caption);
  if (PieceWidth(caption, bounds, 0, caption.size(), measure) <= width)
    return std::u32string(caption);
  const std::u32string_view ellipsis = U"\u2026";
  const int room = width - measure(ellipsis);
  const std::vector<LineBreakAction> actions = LineBreakActions(caption);
  auto fitting = [&](size_t end) {
    while (end > 0 && IsSpace(caption[end - 1])) --end;
    return end > 0 && PieceWidth(caption, bounds, 0, end, measure) <= room ? end : 0;
  };
  size_t keep = 0;
  for (size_t i = 1; i < caption.size(); ++i)
    if (actions[i] != LineBreakAction::None) keep = std::max(keep, fitting(i));
  if (keep == 0)
    for (size_t b : bounds) keep = std::max(keep, fitting(b));
  std::u32string fitted(caption.substr(0, keep));
  while (!fitted.empty() && IsSpace(fitted.back())) fitted.pop_back();
  return fitted + std::u32string(ellipsis);
}

}  // namespace zurik
