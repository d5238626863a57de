#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zurik {

// One entry of a PO file as written, with what the translators' tools keep around it.
struct PoEntry {
  int line = 0;  // of its msgctxt, else its msgid
  std::optional<std::string> context;
  std::string id;
  std::optional<std::string> idPlural;
  std::vector<std::string> strs;  // msgstr, or msgstr[0], msgstr[1], ... of a plural entry
  bool fuzzy = false;
  bool obsolete = false;                        // "#~": kept by the tools, never shown
  std::vector<std::string> translatorComments;  // "# "
  std::vector<std::string> extractedComments;   // "#."
  std::vector<std::string> references;          // "#:", one place each
  std::vector<std::string> flags;               // "#,", fuzzy among them
  std::optional<std::string> previousContext;   // "#| msgctxt"
  std::optional<std::string> previousId;        // "#| msgid"

  bool IsHeader() const { return !context && id.empty() && !obsolete; }
  // The text to show: the first msgstr; empty when untranslated.
  const std::string& Str() const;
};

struct PoFile {
  std::vector<PoEntry> entries;  // in file order, the header first when there is one
  // The header entry, or nullptr.
  const PoEntry* Header() const;
};

// Reads a PO file in UTF-8. Problems are appended as "NAME:LINE: message"; an entry with a
// problem is left out, and a file whose header names a charset other than UTF-8, or that has
// no header, gives no entries at all.
PoFile ReadPo(std::string_view name, std::string_view bytes, std::vector<std::string>& problems);

// The value of a header field ("Language", "Plural-Forms"), or nothing.
std::optional<std::string> HeaderField(const PoEntry& header, std::string_view field);

}  // namespace zurik
