#pragma once
#include <string>

#include "translation/po_file.h"

namespace zurik {

// Writes a PO file (or a template) as the translators' tools write it: comments, then msgctxt,
// msgid and msgstr, entries apart by an empty line, obsolete entries after "#~ ".
std::string WritePo(const PoFile& file);

// A string as a PO file quotes it, without the quotes.
std::string PoEscape(const std::string& text);

}  // namespace zurik
