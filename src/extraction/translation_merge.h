#pragma once
#include <string>
#include <vector>

#include "translation/po_file.h"

namespace zurik {

// One file of a translation, by its name.
struct NamedPoFile {
  std::string name;
  PoFile po;
};

// What bringing a translation up to date changed.
struct MergeCounts {
  int kept = 0;      // translated as before
  int added = 0;     // new, untranslated
  int fuzzy = 0;     // the source changed: the old translation kept, marked fuzzy
  int obsolete = 0;  // their place is gone: kept as "#~" entries
};

// Brings the files of one translation up to date with `templ` (the game's template), as
// msgmerge does: every entry of the template is in exactly one file afterwards. An entry whose
// context and source are both there keeps its translation; one whose text only moved to
// another line of the same scenario file keeps it too; one whose place holds a changed text
// keeps its old translation, marked fuzzy with the old source beside it ("#|"); a new text is
// added untranslated to the file that holds the most texts of its scenario file or screen (the
// first file when none does). A translated entry whose place is gone becomes obsolete ("#~")
// in its file; an untranslated one is dropped. Headers and translators' comments are kept;
// the template's comments and references replace the old ones.
std::vector<NamedPoFile> MergeTranslation(const std::vector<NamedPoFile>& files,
                                          const PoFile& templ, MergeCounts& counts);

}  // namespace zurik
