// The PO reader of translations: any bytes read as a translation's file. Every problem must
// name the file and a line of it; a file read without problems must come back the same when
// written and read again; a translation made of it answers every entry it shows.
#include <cstdlib>
#include <string>
#include <vector>

#include "fuzz/fuzz_support.h"
#include "translation/po_file.h"
#include "translation/po_writer.h"
#include "translation/translation.h"

namespace {

bool SameEntries(const zurik::PoFile& a, const zurik::PoFile& b) {
  if (a.entries.size() != b.entries.size()) return false;
  for (size_t i = 0; i < a.entries.size(); ++i) {
    const zurik::PoEntry& x = a.entries[i];
    const zurik::PoEntry& y = b.entries[i];
    if (x.context != y.context || x.id != y.id || x.idPlural != y.idPlural || x.strs != y.strs ||
        x.fuzzy != y.fuzzy || x.obsolete != y.obsolete)
      return false;
  }
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace zurik;
  const std::string_view bytes = fuzz::AsText(data, size);
  std::vector<std::string> problems;
  const PoFile file = ReadPo("x.po", bytes, problems);
  for (const std::string& p : problems)
    if (p.rfind("x.po:", 0) != 0) std::abort();
  if (problems.empty()) {
    std::vector<std::string> again;
    if (!SameEntries(file, ReadPo("x.po", WritePo(file), again)) || !again.empty()) std::abort();
  }
  Translation translation("xx");
  translation.AddPoFile("x.po", bytes, problems);
  for (const TranslationEntry& e : translation.Entries()) {
    const std::string* shown = translation.Find(e.context, e.source);
    if (shown && (*shown != e.text || e.fuzzy || e.text.empty())) std::abort();
  }
  return 0;
}
