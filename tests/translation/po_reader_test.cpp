// PO files good and bad, each read by our reader and checked by the translators' own
// `msgfmt --check`: both must agree on what is acceptable (the one difference being our rule
// that a translation is in UTF-8), and every refusal of ours names the line at fault.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "support/game_folder.h"
#include "support/program.h"
#include "translation/po_file.h"

namespace zurik {
namespace {

constexpr const char* kHeader =
    "msgid \"\"\n"
    "msgstr \"\"\n"
    "\"Project-Id-Version: demo\\n\"\n"
    "\"Language: en\\n\"\n"
    "\"MIME-Version: 1.0\\n\"\n"
    "\"Content-Type: text/plain; charset=UTF-8\\n\"\n"
    "\"Content-Transfer-Encoding: 8bit\\n\"\n"
    "\"Plural-Forms: nplurals=2; plural=(n != 1);\\n\"\n"
    "\n";

// One PO text with the verdict our reader and msgfmt should each give it.
struct PoCase {
  const char* name;
  std::string text;
  // Nothing to report; else the problem must start with "case.po:LINE: " and hold `words`.
  int line = 0;
  // A fragment that the first reported problem must contain.
  const char* words = "";
  bool msgfmtAccepts = false;  // differs from ours only where the rule is our own
};

std::vector<PoCase> Cases() {
  const std::string h = kHeader;  // 9 lines
  return {
      {"plain", h + "msgctxt \"open.scn:3\"\nmsgid \"坂\"\nmsgstr \"The slope\"\n", 0, "", true},
      {"continued and escaped",
       h + "msgctxt \"a:1\"\nmsgid \"\"\n\"一\"\n\"二\"\nmsgstr \"\"\n\"one \\\"two\\\"\"\n"
           "\" tab\\there \\\\ back\"\n",
       0, "", true},
      {"comments, fuzzy and obsolete",
       h + "# translator\n#. extracted\n#: open.scn:3\n#, fuzzy\n#| msgid \"前\"\n"
           "msgctxt \"a:1\"\nmsgid \"今\"\nmsgstr \"Now\"\n\n#~ msgctxt \"a:9\"\n#~ msgid \"昔\"\n"
           "#~ msgstr \"Once\"\n",
       0, "", true},
      {"plural forms",
       h + "msgid \"cat\"\nmsgid_plural \"cats\"\nmsgstr[0] \"a\"\nmsgstr[1] \"b\"\n", 0, "", true},
      {"untranslated", h + "msgctxt \"a:1\"\nmsgid \"今\"\nmsgstr \"\"\n", 0, "", true},
      {"no header", "msgctxt \"a:1\"\nmsgid \"x\"\nmsgstr \"y\"\n", 1, "no header entry", false},
      {"unclosed string", h + "msgctxt \"a:1\"\nmsgid \"今\nmsgstr \"Now\"\n", 11, "double quotes",
       false},
      {"unknown keyword", h + "msgctxt \"a:1\"\nmsgid \"今\"\nmsgstring \"Now\"\n", 12,
       "unknown keyword \"msgstring\"", false},
      {"unknown escape", h + "msgid \"a\\qb\"\nmsgstr \"x\"\n", 10, "unknown escape", false},
      {"no msgstr", h + "msgid \"今\"\n\nmsgid \"後\"\nmsgstr \"Later\"\n", 12, "no msgstr", false},
      {"no msgstr at the end", h + "msgid \"今\"\n", 10, "no msgstr", false},
      {"duplicate",
       h + "msgctxt \"a:1\"\nmsgid \"今\"\nmsgstr \"Now\"\n\nmsgctxt \"a:1\"\nmsgid "
           "\"今\"\nmsgstr \"Now too\"\n",
       14, "duplicate entry", false},
      {"bad UTF-8", h + "msgid \"a\"\nmsgstr \"\xff\"\n", 11, "not valid UTF-8", false},
      {"newline at the start of one side", h + "msgid \"\\nab\"\nmsgstr \"x\"\n", 10,
       "begin with a newline", false},
      {"msgstr[0] without msgid_plural", h + "msgid \"a\"\nmsgstr[0] \"x\"\n", 11, "msgid_plural",
       false},
      {"string continuing nothing", "\"lost\"\n" + h + "msgid \"a\"\nmsgstr \"x\"\n", 1,
       "continues no keyword", false},
      {"Latin-1",
       "msgid \"\"\nmsgstr \"Content-Type: text/plain; charset=ISO-8859-1\\n\"\n\n"
       "msgid \"a\"\nmsgstr \"\xe9t\xe9\"\n",
       1, "charset is \"ISO-8859-1\"", true},
      {"no header with text beyond ASCII", "msgctxt \"a:1\"\nmsgid \"今\"\nmsgstr \"Now\"\n", 1,
       "no header entry", false},
  };
}

TEST(PoReader, AgreesWithMsgfmtAndNamesTheLine) {
  test::GameFolder work;
  // Every case is run through both our reader and msgfmt.
  for (const PoCase& c : Cases()) {
    // Labels any failure in this pass with the case name.
    SCOPED_TRACE(c.name);
    std::vector<std::string> problems;
    ReadPo("case.po", c.text, problems);
    if (c.line == 0) {
      // The message is evaluated only when the expectation fails, so front() is reached only on a
      // non-empty vector.
      EXPECT_TRUE(problems.empty()) << problems.front();
    } else {
      ASSERT_FALSE(problems.empty());
      const std::string at = "case.po:" + std::to_string(c.line) + ": ";
      // Only the first reported problem is checked, and only for its prefix and wording.
      EXPECT_EQ(problems.front().substr(0, at.size()), at) << problems.front();
      EXPECT_NE(problems.front().find(c.words), std::string::npos) << problems.front();
    }
    // msgfmt reads from disk, so the same bytes are written out, replacing the previous case's
    // file.
    work.WriteRaw("case.po", c.text);
    // The compiled output is discarded, the run is limited to 30 seconds, and msgfmt's messages
    // are kept in msgfmt.txt.
    const test::ProgramRun run =
        test::RunProgram({"/usr/bin/msgfmt", "--check", "-o", "/dev/null", work.Path() + "case.po"},
                         30, work.Path() + "msgfmt.txt");
    // A run that did not finish stops the test, because its status would say nothing.
    ASSERT_TRUE(run.finished) << run.error;
    EXPECT_EQ(run.status == 0, c.msgfmtAccepts);
  }
}

TEST(PoReader, KeepsWhatTheToolsKeep) {
  std::vector<std::string> problems;
  const PoFile file = ReadPo("x.po",
                             std::string(kHeader) +
                                 "# a note\n#. from the scenario\n#: rik.scn:12\n#, fuzzy\n"
                                 "msgctxt \"rik.scn:12\"\nmsgid \"\"\n\"坂\"\n\"道\"\nmsgstr "
                                 "\"The\\tslope\\\\\\\"\"\n\n#~ msgid \"古\"\n#~ msgstr \"Old\"\n",
                             problems);
  ASSERT_TRUE(problems.empty()) << problems.front();
  // The header, the one live entry and the obsolete one.
  ASSERT_EQ(file.entries.size(), 3u);
  ASSERT_NE(file.Header(), nullptr);
  EXPECT_EQ(HeaderField(*file.Header(), "Language"), "en");
  const PoEntry& e = file.entries[1];
  // Nine header lines and four comment lines come first, so an entry's line is that of its
  // msgctxt, not of its comments.
  EXPECT_EQ(e.line, 14);
  EXPECT_EQ(e.context, "rik.scn:12");
  // Continuation strings are joined into one msgid.
  EXPECT_EQ(e.id, "坂道");
  EXPECT_EQ(e.Str(), "The\tslope\\\"");
  EXPECT_TRUE(e.fuzzy);
  EXPECT_EQ(e.translatorComments, std::vector<std::string>{"a note"});
  EXPECT_EQ(e.extractedComments, std::vector<std::string>{"from the scenario"});
  EXPECT_EQ(e.references, std::vector<std::string>{"rik.scn:12"});
  EXPECT_TRUE(file.entries[2].obsolete);
  EXPECT_EQ(file.entries[2].id, "古");
}

}  // namespace
}  // namespace zurik
