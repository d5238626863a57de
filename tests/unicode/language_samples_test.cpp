// Line breaking and grapheme clusters of sentences in the languages a translation is likely to
// be written in, against the break positions a reader of each expects.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/text_util.h"
#include "unicode/grapheme.h"
#include "unicode/line_break.h"

namespace zurik {
namespace {

// The text cut where a line may break (or must).
std::vector<std::string> Pieces(const std::string& utf8) {
  // Positions are counted in code points, not in UTF-8 bytes.
  const std::u32string text = ToUtf32(utf8);
  // Holds one action per position between code points, both ends included, which is why the loop
  // reads index text.size().
  const std::vector<LineBreakAction> actions = LineBreakActions(text);
  std::vector<std::string> pieces;
  size_t from = 0;
  // Position 0 is skipped because nothing comes before it, and the end position closes the last
  // piece. For "ab cd", a break at 3 gives "ab " and "cd".
  for (size_t i = 1; i <= text.size(); ++i) {
    if (actions[i] == LineBreakAction::None) continue;
    pieces.push_back(ToUtf8(std::u32string_view(text).substr(from, i - from)));
    from = i;
  }
  return pieces;
}

struct Sample {
  const char* language;
  std::string text;
  std::vector<std::string> pieces;
};

TEST(LanguageSamples, LinesBreakWhereReadersExpect) {
  // Spaces stay at the end of the piece before the break, so the pieces joined give back the text.
  const std::vector<Sample> samples = {
      {"English: after spaces and hyphens, never inside quotes, brackets or numbers",
       "The \"well-known\" fox (aged 3.5) can't jump 1,000 feet, right?",
       {"The ", "\"well-", "known\" ", "fox ", "(aged ", "3.5) ", "can't ", "jump ", "1,000 ",
        "feet, ", "right?"}},
      {"English: dashes and an ellipsis stay with their word",
       "Wait\u2026 no \u2014 yes!",
       {"Wait\u2026 ", "no ", "\u2014 ", "yes!"}},
      {"German: a soft hyphen offers a break, accents precomposed or combining stay put",
       "Gr\u00FC\u00DFe aus K\u00F6ln-Su\u0308d, Stra\u00DFen\u00ADbahn!",
       {"Gr\u00FC\u00DFe ", "aus ", "K\u00F6ln-", "Su\u0308d, ", "Stra\u00DFen\u00AD", "bahn!"}},
      {"German: quotation marks \u201E\u201C hold to their words",
       "Er sagte: \u201EGuten Tag!\u201C",
       {"Er ", "sagte: ", "\u201EGuten ", "Tag!\u201C"}},
      {"Russian: words and the hyphenated name",
       "\u0421\u044A\u0435\u0448\u044C \u0436\u0435 \u0432 \u0421\u0430\u043D\u043A\u0442-"
       "\u041F\u0435\u0442\u0435\u0440\u0431\u0443\u0440\u0433\u0435 \u0431\u0443\u043B\u043E"
       "\u043A, \u0434\u0430?",
       {"\u0421\u044A\u0435\u0448\u044C ", "\u0436\u0435 ", "\u0432 ",
        "\u0421\u0430\u043D\u043A\u0442-",
        "\u041F\u0435\u0442\u0435\u0440\u0431\u0443\u0440\u0433\u0435 ",
        "\u0431\u0443\u043B\u043E\u043A, ", "\u0434\u0430?"}},
      {"Chinese: between ideographs, never before closing punctuation or after opening",
       "\u6211\u4EEC\u53BB\u516C\u56ED\uFF0C\u300C\u597D\u5417\u300D\uFF1F",
       {"\u6211", "\u4EEC", "\u53BB", "\u516C", "\u56ED\uFF0C", "\u300C\u597D",
        "\u5417\u300D\uFF1F"}},
      {"Korean: between syllables and after spaces, not before punctuation",
       "\uC548\uB155\uD558\uC138\uC694, \uC138\uACC4!",
       {"\uC548", "\uB155", "\uD558", "\uC138", "\uC694, ", "\uC138", "\uACC4!"}},
      {"Korean: a syllable spelled in conjoining jamo does not break inside",
       "\u1112\u1161\u11AB\u1100\u1173\u11AF",
       {"\u1112\u1161\u11AB", "\u1100\u1173\u11AF"}},
  };
  // The language and rule in the label are shown with any mismatch.
  for (const Sample& s : samples) EXPECT_EQ(Pieces(s.text), s.pieces) << s.language;
}

// Checks cluster bounds in code-point offsets, each cluster's start plus the end of the text.
TEST(LanguageSamples, AGraphemeIsWhatAReaderSeesAsOneCharacter) {
  struct Case {
    const char* what;
    std::u32string text;
    std::vector<size_t> bounds;
  };
  // For the first case, "e" with an acute accent spans 0–2, "a" with two marks spans 2–5, and "b"
  // spans 5–6, giving {0, 2, 5, 6}.
  const std::vector<Case> cases = {
      {"letters with combining accents", U"e\u0301a\u0308\u0323b", {0, 2, 5, 6}},
      {"a Hangul syllable of three jamo, then a precomposed one",
       U"\u1112\u1161\u11AB\uD55C",
       {0, 3, 4}},
      {"a family emoji joined by zero-width joiners",
       U"\U0001F468\u200D\U0001F469\u200D\U0001F467x",
       {0, 5, 6}},
      {"two flags of regional indicators", U"\U0001F1E9\U0001F1EA\U0001F1F7\U0001F1FA", {0, 2, 4}},
      {"CR LF is one", U"a\r\nb", {0, 1, 3, 4}},
      {"Japanese with a voiced sound mark", U"\u304B\u3099\u3042", {0, 2, 3}},
  };
  // The text is given in UTF-32, so the bounds are code-point offsets directly.
  for (const Case& c : cases) EXPECT_EQ(GraphemeBoundaries(c.text), c.bounds) << c.what;
}

}  // namespace
}  // namespace zurik
