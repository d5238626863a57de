#pragma once
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "text/text_layout.h"

namespace zurik {

// How a translated line is laid out in the text window. The original text keeps the fixed cells
// of TypeCharacter; a translation is broken only where the Unicode line-breaking rules allow,
// within the width measured with the real font:
// - "^" ends the page and ";" breaks the line, as in the original (a ";" is kept pending until
//   something is typed, so ";;" makes one new line);
// - a line breaks before the piece that runs from one break opportunity to the next when that
//   piece, without its trailing spaces, would reach past the line's width; spaces at the end of
//   a line hang past it and are not counted;
// - a piece longer than a whole line starts a new line and is broken by grapheme cluster;
// - each grapheme cluster (a letter with its accents, a Hangul syllable) is measured and typed
//   as one, placed where the widths of those before it on its line end.

// `measure` gives the width of a piece of text (one grapheme cluster) in the font it is drawn in.
using TextMeasure = std::function<int(std::u32string_view)>;

// The widest a line of the text window may be: a line fits while its right edge stays left of
// the wrap margin, as the original's cells do.
int TranslatedLineWidth(int windowWidth);
// How many lines of `lineStep` pixels, each `lineHeight` high, fit in a page `windowHeight` high.
int TranslatedPageLines(int windowHeight, int lineHeight, int lineStep);

// A step of the typewriter (its x and y: where the grapheme's cell stands) over a grapheme.
struct TranslatedStep : TypedStep {
  size_t begin = 0;  // the grapheme cluster or mark: text[begin, end)
  size_t end = 0;
  int width = 0;  // its measured width
};

// Types the grapheme cluster or mark of `text` that starts at `pos`, moving the pen as
// TypeCharacter does; `lineWidth` as TranslatedLineWidth gives. The next one starts at the
// step's `end`.
TranslatedStep TypeTranslatedGrapheme(TypewriterPen& pen, std::u32string_view text, size_t pos,
                                      int lineWidth, int lineStep, const TextMeasure& measure);

// A translated text laid out on empty pages. `lines` are the lines shown, each without the
// spaces hanging at its end; `pageStarts` where in `lines` each page begins (the first at 0; a
// "^" followed by more text starts the next page). `overflows` is true when a page holds more
// than maxLines lines, or a single grapheme cluster is wider than `width`.
struct TranslatedLayout {
  std::vector<std::u32string> lines;
  bool overflows = false;
  std::vector<size_t> pageStarts;
};
// `text` is one text line or several joined (the scenario's lines of one page, each ending in
// its ";" or "^"), marks kept, the player's name already in for "$". `width` is the widest a
// line may be (TranslatedLineWidth of the window's width), `maxLines` the lines of a page
// (TranslatedPageLines of its height).
TranslatedLayout LayOutTranslatedText(std::u32string_view text, int width, int maxLines,
                                      const std::function<int(std::u32string_view)>& measure);

// A translated choice caption fitted to one row `width` wide: the caption itself when it fits,
// else the longest part of it that ends at a break opportunity (by grapheme for a caption that is
// one long word), trailing spaces dropped, followed by "…", that fits.
std::u32string FitTranslatedCaption(std::u32string_view caption, int width,
                                    const TextMeasure& measure);

}  // namespace zurik
