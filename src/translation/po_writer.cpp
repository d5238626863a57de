/*
 * Turns PoFile entries back into PO text. WritePo separates entries by an empty line, Entry writes
 * each one's comments, flags and keywords in the tools' order, and Keyword quotes every string
 * through PoEscape, one quoted piece per line for strings with inner newlines.
 */
#include "translation/po_writer.h"

#include <cstdio>

namespace zurik {

std::string PoEscape(const std::string& text) {
  std::string out;
  for (const char c : text) {
    switch (c) {
      case '\\':
        out += "\\\\";
        break;
      case '"':
        out += "\\\"";
        break;
      case '\n':
        out += "\\n";
        break;
      case '\t':
        out += "\\t";
        break;
      case '\r':
        out += "\\r";
        break;
      default:
        // Other control bytes become three octal digits, e.g. byte 1 gives "\001", which the
        // reader's octal escape reads back; bytes from 0x20 up, UTF-8 included, pass unchanged.
        if (static_cast<unsigned char>(c) < 0x20) {
          char octal[8];
          std::snprintf(octal, sizeof octal, "\\%03o", static_cast<unsigned char>(c));
          out += octal;
        } else {
          out += c;
        }
    }
  }
  return out;
}

namespace {

// A keyword and its string; a string with newlines inside goes one line of it per line, as
// the tools write the header.
void Keyword(std::string& out, const std::string& prefix, const std::string& word,
             const std::string& text) {
  const size_t newline = text.find('\n');
  // A string without a newline, or whose only newline is its last character, stays on the
  // keyword's line; otherwise an empty string comes first and then one piece per line, e.g. "a\nb"
  // gives msgid "" then "a\n" then "b".
  if (newline == std::string::npos || newline + 1 == text.size()) {
    out += prefix + word + " \"" + PoEscape(text) + "\"\n";
    return;
  }
  out += prefix + word + " \"\"\n";
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find('\n', start);
    end = end == std::string::npos ? text.size() : end + 1;
    out += prefix + "\"" + PoEscape(text.substr(start, end - start)) + "\"\n";
    start = end;
  }
}

void Entry(std::string& out, const PoEntry& e) {
  for (const std::string& c : e.translatorComments) out += c.empty() ? "#\n" : "# " + c + "\n";
  for (const std::string& c : e.extractedComments) out += "#. " + c + "\n";
  for (const std::string& r : e.references) out += "#: " + r + "\n";
  std::string flags;
  for (const std::string& f : e.flags) flags += (flags.empty() ? "" : ", ") + f;
  // "fuzzy" is put first when the entry is fuzzy and no flag text already holds it.
  if (e.fuzzy && flags.find("fuzzy") == std::string::npos)
    flags = "fuzzy" + std::string(flags.empty() ? "" : ", ") + flags;
  if (!flags.empty()) out += "#, " + flags + "\n";
  const std::string prefix = e.obsolete ? "#~ " : "";
  // Previous-source lines are written only for live entries.
  if (!e.obsolete) {
    if (e.previousContext) Keyword(out, "#| ", "msgctxt", *e.previousContext);
    if (e.previousId) Keyword(out, "#| ", "msgid", *e.previousId);
  }
  if (e.context) Keyword(out, prefix, "msgctxt", *e.context);
  Keyword(out, prefix, "msgid", e.id);
  if (e.idPlural) {
    Keyword(out, prefix, "msgid_plural", *e.idPlural);
    for (size_t i = 0; i < e.strs.size(); ++i)
      Keyword(out, prefix, "msgstr[" + std::to_string(i) + "]", e.strs[i]);
  } else {
    Keyword(out, prefix, "msgstr", e.Str());
  }
}

}  // namespace

std::string WritePo(const PoFile& file) {
  std::string out;
  for (size_t i = 0; i < file.entries.size(); ++i) {
    if (i) out += "\n";
    Entry(out, file.entries[i]);
  }
  return out;
}

}  // namespace zurik
