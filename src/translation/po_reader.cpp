/*
 * Parses PO files into PoEntry records line by line, with one entry open at a time. Read splits
 * the bytes into lines, Line sends each to Comment or Keyword, which fill the open entry, and
 * Finish closes it, keeping it only if no problem marked it bad. Problems are first gathered apart
 * and are passed to the caller only once the header's charset proves UTF-8, after duplicate
 * entries have been dropped. The part_ state says which keyword a quoted continuation line
 * extends, and started_ whether a keyword has opened the entry yet.
 */
#include <cctype>
#include <map>
#include <utility>

#include "base/text_util.h"
#include "translation/po_file.h"

namespace zurik {

// A function-local static lets an entry without any msgstr return a reference that outlives the
// call.
const std::string& PoEntry::Str() const {
  static const std::string kEmpty;
  return strs.empty() ? kEmpty : strs.front();
}

// Returns the first entry with no context, an empty msgid and not obsolete; in a file from Read
// the duplicate check leaves at most one such entry.
const PoEntry* PoFile::Header() const {
  for (const PoEntry& e : entries)
    if (e.IsHeader()) return &e;
  return nullptr;
}

// Scans the header's msgstr line by line for the field name followed directly by ":" at a line
// start, matching case exactly, e.g. "Language: de\n" with "Language" gives "de".
std::optional<std::string> HeaderField(const PoEntry& header, std::string_view field) {
  const std::string& text = header.Str();
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    const std::string_view line(text.data() + start, end - start);
    // The length test keeps line[field.size()] in range; "Language:" alone gives an empty value,
    // and "Languages: x" does not match.
    if (line.size() > field.size() && line.substr(0, field.size()) == field &&
        line[field.size()] == ':')
      return TrimSpaces(line.substr(field.size() + 1));
    start = end + 1;
  }
  return std::nullopt;
}

namespace {

// The charset a Content-Type field names ("text/plain; charset=UTF-8" -> "UTF-8").
std::string CharsetOf(const std::string& contentType) {
  // Without "charset=" the result is empty, which Read then reports as a charset other than UTF-8.
  const size_t at = contentType.find("charset=");
  if (at == std::string::npos) return "";
  // 8 is the length of "charset="; the value ends at the first ";", space or tab.
  std::string charset = contentType.substr(at + 8);
  const size_t end = charset.find_first_of("; \t");
  if (end != std::string::npos) charset.erase(end);
  return charset;
}

// Its members carry the open entry and the line count from one line to the next, and nothing
// resets them after Read, so each file gets its own reader.
class PoReader {
 public:
  PoReader(std::string_view name, std::vector<std::string>& problems)
      : name_(name), out_(problems) {}

  PoFile Read(std::string_view bytes);

 private:
  // Which keyword's string a quoted continuation line extends; None when no keyword of the open
  // entry has been read.
  enum class Part { None, Context, Id, IdPlural, Str };

  // A problem marks the entry bad only once a keyword has started it, so a problem in the comments
  // before an entry is reported without dropping that entry.
  void Problem(int line, const std::string& message) {
    problems_.push_back(name_ + ":" + std::to_string(line) + ": " + message);
    if (started_) bad_ = true;
  }
  void Line(std::string_view line);
  void Comment(std::string_view line);
  void Keyword(std::string_view line);
  // Reads a quoted string with its escapes; false after reporting what is wrong.
  bool Quoted(std::string_view text, std::string& out);
  void Finish();
  void NewlinesAgree();
  void Append(const std::string& s);

  std::string name_;
  // The caller's vector; Read appends to it at the end, once it knows whether the problems are to
  // be told.
  std::vector<std::string>& out_;
  // Told only once the charset is known to be UTF-8: in another, every line would be wrong.
  std::vector<std::string> problems_;
  PoFile file_;
  PoEntry entry_;
  Part part_ = Part::None;
  bool started_ = false;  // the entry has a keyword
  // Set when the open entry has a problem; Finish then leaves it out.
  bool bad_ = false;
  // Whether the current line began with "#~"; Line sets it anew for each line.
  bool obsoleteLine_ = false;
  int lineNumber_ = 0;
  // The msgstr, by position in strs, that a continuation line extends.
  size_t strIndex_ = 0;
};

bool PoReader::Quoted(std::string_view text, std::string& out) {
  // Trailing blanks are cut first; for an all-blank text find_last_not_of gives npos, and npos + 1
  // wraps to 0, leaving it empty so the length test reports it.
  text = std::string_view(text).substr(0, text.find_last_not_of(" \t") + 1);
  if (text.size() < 2 || text.front() != '"' || text.back() != '"') {
    Problem(lineNumber_, "syntax error: a string must stand in double quotes");
    return false;
  }
  const std::string_view inner = text.substr(1, text.size() - 2);
  for (size_t i = 0; i < inner.size(); ++i) {
    const char c = inner[i];
    if (c == '"') {
      Problem(lineNumber_, "syntax error: a double quote inside a string must be written \\\"");
      return false;
    }
    if (c != '\\') {
      out += c;
      continue;
    }
    // Moves onto the escape letter; a backslash as the last character has none.
    if (++i >= inner.size()) {
      Problem(lineNumber_, "syntax error: the string ends in a lone backslash");
      return false;
    }
    static const std::map<char, char> kEscapes = {{'n', '\n'}, {'t', '\t'},  {'r', '\r'},
                                                  {'"', '"'},  {'\\', '\\'}, {'a', '\a'},
                                                  {'b', '\b'}, {'f', '\f'},  {'v', '\v'}};
    const char e = inner[i];
    if (const auto it = kEscapes.find(e); it != kEscapes.end()) {
      out += it->second;
    } else if (e >= '0' && e <= '7') {
      // Up to three octal digits, e.g. "\101" gives 65 ('A'); the loop ends one past the last
      // digit, so --i steps back for the outer loop's ++i.
      int v = 0;
      for (int n = 0; n < 3 && i < inner.size() && inner[i] >= '0' && inner[i] <= '7'; ++n, ++i)
        v = v * 8 + (inner[i] - '0');
      --i;
      out += static_cast<char>(v);
    } else if (e == 'x' && i + 1 < inner.size() &&
               std::isxdigit(static_cast<unsigned char>(inner[i + 1]))) {
      // Any number of hex digits is read and only the low 8 bits kept, e.g. "\x141" gives 0x41; (h
      // | 0x20) turns an uppercase letter lowercase, so 'A' and 'a' both give 10.
      int v = 0;
      while (i + 1 < inner.size() && std::isxdigit(static_cast<unsigned char>(inner[i + 1]))) {
        const char h = inner[++i];
        v = (v * 16 + (h <= '9' ? h - '0' : (h | 0x20) - 'a' + 10)) & 0xFF;
      }
      out += static_cast<char>(v);
    } else {
      Problem(lineNumber_, std::string("syntax error: unknown escape \"\\") + e + "\"");
      return false;
    }
  }
  return true;
}

// context and idPlural hold a value whenever part_ names them, because Keyword stores them before
// it sets part_.
void PoReader::Append(const std::string& s) {
  switch (part_) {
    case Part::Context:
      *entry_.context += s;
      break;
    case Part::Id:
      entry_.id += s;
      break;
    case Part::IdPlural:
      *entry_.idPlural += s;
      break;
    case Part::Str:
      entry_.strs[strIndex_] += s;
      break;
    case Part::None:
      break;
  }
}

// The tools' rule: a translation begins and ends with a newline exactly when its source does.
void PoReader::NewlinesAgree() {
  // Finish calls this only when msgid is not empty, so its front() and back() exist; it stops at
  // the first problem, which has already marked the entry bad.
  for (const std::string& str : entry_.strs) {
    if (str.empty()) continue;
    if ((entry_.id.front() == '\n') != (str.front() == '\n'))
      Problem(entry_.line, "msgid and msgstr do not both begin with a newline (\\n)");
    else if ((entry_.id.back() == '\n') != (str.back() == '\n'))
      Problem(entry_.line, "msgid and msgstr do not both end with a newline (\\n)");
    if (bad_) return;
  }
}

// Closes the open entry: reports a missing msgstr, derives fuzzy from the flags, checks newlines,
// keeps the entry only if nothing marked it bad, then resets every per-entry state. With no entry
// started it only resets.
void PoReader::Finish() {
  if (started_) {
    if (entry_.strs.empty() && !bad_) Problem(entry_.line, "syntax error: the entry has no msgstr");
    for (const std::string& flag : entry_.flags)
      if (flag == "fuzzy") entry_.fuzzy = true;
    // Fuzzy and obsolete entries skip the newline check, and an empty msgid (the header) has no
    // source to compare.
    if (!bad_ && !entry_.fuzzy && !entry_.obsolete && !entry_.id.empty()) NewlinesAgree();
    if (!bad_) file_.entries.push_back(std::move(entry_));
  }
  entry_ = PoEntry{};
  part_ = Part::None;
  started_ = false;
  bad_ = false;
}

void PoReader::Comment(std::string_view line) {
  // Comments belong to the entry that follows: one after a msgstr starts the next entry.
  if (part_ == Part::Str) Finish();
  // A lone "#" reads as kind ' ', a translator comment.
  const char kind = line.size() > 1 ? line[1] : ' ';
  const auto rest = [&](size_t from) {
    return line.size() > from ? TrimSpaces(line.substr(from)) : std::string();
  };
  if (kind == ',') {
    std::string flags = rest(2);
    size_t start = 0;
    // The <= visits a trailing empty field too; empty flags are dropped, e.g. "fuzzy, , c-format"
    // gives "fuzzy" and "c-format".
    while (start <= flags.size()) {
      size_t end = flags.find(',', start);
      if (end == std::string::npos) end = flags.size();
      const std::string flag = TrimSpaces(std::string_view(flags).substr(start, end - start));
      if (!flag.empty()) entry_.flags.push_back(flag);
      start = end + 1;
    }
  } else if (kind == ':') {
    std::string refs = rest(2);
    size_t start = 0;
    // Split at single spaces; runs of spaces give empty pieces, which are skipped.
    while (start < refs.size()) {
      size_t end = refs.find(' ', start);
      if (end == std::string::npos) end = refs.size();
      if (end > start) entry_.references.push_back(refs.substr(start, end - start));
      start = end + 1;
    }
  } else if (kind == '.') {
    entry_.extractedComments.push_back(rest(2));
  } else if (kind == '|') {
    // The previous source of a fuzzy entry: kept for the tools, never used.
    std::string r = rest(2);
    // Only "msgctxt " and "msgid " lines are taken; a "#|" line holding only a string is ignored,
    // and a string that fails to parse is reported and leaves the slot empty.
    for (const auto& [word, slot] : {std::pair{std::string("msgctxt "), &entry_.previousContext},
                                     std::pair{std::string("msgid "), &entry_.previousId}})
      if (r.compare(0, word.size(), word) == 0) {
        std::string s;
        if (Quoted(TrimSpaces(r.substr(word.size())), s)) *slot = s;
      }
  } else {
    // One space after "#" is dropped, matching the writer's "# " prefix, so comments come back as
    // they went out.
    entry_.translatorComments.push_back(line.size() > 1 && line[1] == ' '
                                            ? std::string(line.substr(2))
                                            : std::string(line.substr(1)));
  }
}

void PoReader::Keyword(std::string_view line) {
  // A line starting with a quote adds to the string of the last keyword read.
  if (line.front() == '"') {
    std::string s;
    if (part_ == Part::None) {
      Problem(lineNumber_, "syntax error: a string that continues no keyword");
      return;
    }
    if (Quoted(line, s)) Append(s);
    return;
  }
  // The keyword ends at a blank or a quote, so msgid"x" reads as msgid followed by its string.
  const size_t space = line.find_first_of(" \t\"");
  const std::string word(line.substr(0, space));
  const std::string_view value =
      space == std::string_view::npos ? std::string_view() : line.substr(space);
  // quoted runs from the first quote to the end; anything but blanks before it, or no quote at
  // all, is reported below.
  const std::string_view quoted = value.substr(std::min(value.find('"'), value.size()));
  // msgctxt always opens a new entry; msgid does too unless it follows the open entry's msgctxt.
  const bool startsEntry = word == "msgctxt" || (word == "msgid" && part_ != Part::Context);
  // A new keyword closes the open entry; one that never reached a msgstr is reported here, then
  // dropped by Finish.
  if (startsEntry && part_ != Part::None) {
    if (part_ != Part::Str && !bad_)
      Problem(lineNumber_, "syntax error: the entry before has no msgstr");
    Finish();
  }
  if (startsEntry) {
    started_ = true;
    entry_.line = lineNumber_;
    // An entry's opening line decides whether it is obsolete; each later keyword line must agree.
    entry_.obsolete = obsoleteLine_;
  } else if (obsoleteLine_ != entry_.obsolete && started_) {
    Problem(lineNumber_, "syntax error: an entry is obsolete (\"#~\") only in part");
  }
  std::string s;
  if (TrimSpaces(value.substr(0, value.size() - quoted.size())).size() > 0 || quoted.empty()) {
    Problem(lineNumber_, "syntax error: \"" + word + "\" must be followed by a string");
    return;
  }
  if (!Quoted(quoted, s)) return;
  if (word == "msgctxt") {
    entry_.context = s;
    part_ = Part::Context;
  } else if (word == "msgid") {
    entry_.id = s;
    part_ = Part::Id;
  } else if (word == "msgid_plural") {
    if (part_ != Part::Id)
      Problem(lineNumber_, "syntax error: msgid_plural stands right after a msgid");
    entry_.idPlural = s;
    part_ = Part::IdPlural;
  } else if (word == "msgstr") {
    // Reported when it does not follow the msgid directly, or when a plural entry needs msgstr[0];
    // it is stored anyway so the lines after it still parse.
    if (part_ != Part::Id)
      Problem(lineNumber_, entry_.idPlural ? "an entry with msgid_plural needs msgstr[0]"
                                           : "syntax error: msgstr stands right after a msgid");
    entry_.strs.push_back(s);
    strIndex_ = entry_.strs.size() - 1;
    part_ = Part::Str;
  } else if (word.size() > 8 && word.compare(0, 7, "msgstr[") == 0 && word.back() == ']') {
    const std::string index = word.substr(7, word.size() - 8);
    if (!entry_.idPlural)
      Problem(lineNumber_, "msgstr[" + index + "] belongs to an entry with msgid_plural");
    else if (index != std::to_string(entry_.strs.size()))
      Problem(lineNumber_, "msgstr[" + index + "] out of order: msgstr[" +
                               std::to_string(entry_.strs.size()) + "] expected");
    entry_.strs.push_back(s);
    strIndex_ = entry_.strs.size() - 1;
    part_ = Part::Str;
  } else {
    Problem(lineNumber_, "syntax error: unknown keyword \"" + word + "\"");
  }
}

void PoReader::Line(std::string_view line) {
  // Blank lines are skipped entirely, so they neither close nor continue an entry.
  const size_t first = line.find_first_not_of(" \t");
  if (first == std::string_view::npos) return;
  line.remove_prefix(first);
  obsoleteLine_ = false;
  if (line.size() >= 2 && line[0] == '#' && line[1] == '~') {
    // An obsolete entry: read like any other (so its syntax is checked), never shown.
    obsoleteLine_ = true;
    line.remove_prefix(2);
    const size_t start = line.find_first_not_of(" \t");
    if (start == std::string_view::npos) return;
    line.remove_prefix(start);
    // Obsolete previous-source lines ("#~ |") are dropped unread.
    if (line.front() == '|') return;
  }
  // Obsolete lines always go to Keyword, so an obsolete entry's keywords are checked like any
  // other's.
  if (line.front() == '#' && !obsoleteLine_)
    Comment(line);
  else
    Keyword(line);
}

PoFile PoReader::Read(std::string_view bytes) {
  size_t start = 0;
  while (start < bytes.size()) {
    size_t end = bytes.find('\n', start);
    if (end == std::string_view::npos) end = bytes.size();
    std::string_view line = bytes.substr(start, end - start);
    // CRLF line ends are taken by dropping the carriage return.
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    ++lineNumber_;
    // An invalid line is reported and not parsed; inside a started entry that problem also drops
    // the entry.
    if (!IsValidUtf8(line))
      Problem(lineNumber_, "the line is not valid UTF-8");
    else
      Line(line);
    start = end + 1;
  }
  // At the end of input an entry that never reached a msgstr is reported, so Finish drops it.
  if (part_ != Part::None && part_ != Part::Str && !bad_)
    Problem(entry_.line, "syntax error: the entry has no msgstr");
  Finish();

  // Two entries of one context and source would leave it open which is shown.
  std::map<std::pair<std::optional<std::string>, std::string>, int> seen;
  std::vector<PoEntry> kept;
  for (PoEntry& e : file_.entries) {
    // Obsolete entries are kept without the check, so one may share its key with a live entry.
    if (e.obsolete) {
      kept.push_back(std::move(e));
      continue;
    }
    // The first entry of a key wins; each later one is reported against that first line and left
    // out.
    const auto [it, fresh] = seen.try_emplace({e.context, e.id}, e.line);
    if (!fresh) {
      problems_.push_back(name_ + ":" + std::to_string(e.line) +
                          ": duplicate entry: the same msgctxt and msgid are on line " +
                          std::to_string(it->second));
      continue;
    }
    kept.push_back(std::move(e));
  }
  file_.entries = std::move(kept);

  const PoEntry* header = file_.Header();
  // Without a header, the gathered problems go out with the missing-header problem, and no entries
  // are returned.
  if (!header) {
    out_.insert(out_.end(), problems_.begin(), problems_.end());
    out_.push_back(name_ +
                   ":1: the file has no header entry (msgid \"\") saying "
                   "\"Content-Type: text/plain; charset=UTF-8\"");
    file_.entries.clear();
    return std::move(file_);
  } else {
    // A header without Content-Type gives an empty charset and fails here too; then only the
    // charset problem is told.
    const std::string charset = CharsetOf(HeaderField(*header, "Content-Type").value_or(""));
    if (FoldCase(charset) != "utf-8") {
      out_.push_back(name_ + ":" + std::to_string(header->line) + ": the charset is \"" + charset +
                     "\"; translations are read in UTF-8 only (charset=UTF-8)");
      file_.entries.clear();
      return std::move(file_);
    }
  }
  out_.insert(out_.end(), problems_.begin(), problems_.end());
  return std::move(file_);
}

}  // namespace

// A fresh reader for each call, so no state carries from one file to the next.
PoFile ReadPo(std::string_view name, std::string_view bytes, std::vector<std::string>& problems) {
  return PoReader(name, problems).Read(bytes);
}

}  // namespace zurik
