/*
 * Carries an existing translation, possibly split over several PO files, forward to a new
 * template. Old entries are split into live and obsolete. Each template entry is then matched in
 * four passes of falling confidence: same context and source; same source moved to the nearest
 * line of the same file; same place with a changed source; and an obsolete entry coming back.
 * Matched entries keep their translation and their old file, and new ones go to the file that
 * holds most texts of their place. Unmatched translated entries become obsolete, and the counts
 * are added to, never reset.
 */
#include "extraction/translation_merge.h"

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <map>
#include <optional>
#include <utility>

namespace zurik {

namespace {

// Where an old entry lies: its file and its index there.
struct OldPlace {
  size_t file = 0;
  size_t index = 0;
};

// "rik.scn:12" -> "rik.scn", 12; a screen's context has no line.
std::pair<std::string, int> SplitPlace(const std::string& context) {
  const size_t colon = context.rfind(':');
  if (colon == std::string::npos) return {context, 0};
  const std::string line = context.substr(colon + 1);
  if (line.empty() || line.find_first_not_of("0123456789") != std::string::npos)
    return {context, 0};
  return {context.substr(0, colon), std::atoi(line.c_str())};
}

// An entry counts as translated when any one of its strings is not empty.
bool Translated(const PoEntry& e) {
  for (const std::string& s : e.strs)
    if (!s.empty()) return true;
  return false;
}

}  // namespace

std::vector<NamedPoFile> MergeTranslation(const std::vector<NamedPoFile>& files,
                                          const PoFile& templ, MergeCounts& counts) {
  std::vector<OldPlace> live;
  std::vector<OldPlace> obsolete;
  for (size_t f = 0; f < files.size(); ++f)
    for (size_t i = 0; i < files[f].po.entries.size(); ++i) {
      const PoEntry& e = files[f].po.entries[i];
      if (e.IsHeader()) continue;
      (e.obsolete ? obsolete : live).push_back({f, i});
    }
  const auto old = [&](const OldPlace& p) -> const PoEntry& {
    return files[p.file].po.entries[p.index];
  };
  // claimed and revived stop one old entry from feeding two template entries.
  std::vector<bool> claimed(live.size(), false);
  std::vector<bool> revived(obsolete.size(), false);

  std::vector<const PoEntry*> wanted;
  for (const PoEntry& t : templ.entries)
    if (!t.IsHeader()) wanted.push_back(&t);
  // For each template entry: the old entry it continues, and how.
  enum class How { New, Same, Moved, Changed, Revived };
  // match[w].second indexes live, or obsolete when the match is Revived.
  std::vector<std::pair<How, size_t>> match(wanted.size(), {How::New, 0});

  std::map<std::pair<std::string, std::string>, size_t> liveByKey;
  for (size_t k = 0; k < live.size(); ++k)
    liveByKey.try_emplace({old(live[k]).context.value_or(""), old(live[k]).id}, k);
  for (size_t w = 0; w < wanted.size(); ++w) {
    const auto it = liveByKey.find({wanted[w]->context.value_or(""), wanted[w]->id});
    if (it == liveByKey.end()) continue;
    match[w] = {How::Same, it->second};
    claimed[it->second] = true;
  }
  // The same text at another line of the same file: lines were added or removed around it.
  for (size_t w = 0; w < wanted.size(); ++w) {
    if (match[w].first != How::New) continue;
    const auto [file, line] = SplitPlace(wanted[w]->context.value_or(""));
    // Screen contexts have no line, so they are never matched as moved.
    if (line == 0) continue;
    std::optional<size_t> best;
    int bestDistance = INT_MAX;
    for (size_t k = 0; k < live.size(); ++k) {
      if (claimed[k] || old(live[k]).id != wanted[w]->id) continue;
      const auto [oldFile, oldLine] = SplitPlace(old(live[k]).context.value_or(""));
      if (oldFile != file || oldLine == 0) continue;
      if (std::abs(oldLine - line) < bestDistance) {
        best = k;
        bestDistance = std::abs(oldLine - line);
      }
    }
    if (!best) continue;
    match[w] = {How::Moved, *best};
    claimed[*best] = true;
  }
  // Another text at the same place: the source changed.
  for (size_t w = 0; w < wanted.size(); ++w) {
    if (match[w].first != How::New) continue;
    for (size_t k = 0; k < live.size(); ++k)
      if (!claimed[k] && old(live[k]).context == wanted[w]->context) {
        match[w] = {How::Changed, k};
        claimed[k] = true;
        break;
      }
  }
  // A text that comes back where an obsolete entry kept it.
  for (size_t w = 0; w < wanted.size(); ++w) {
    if (match[w].first != How::New) continue;
    for (size_t k = 0; k < obsolete.size(); ++k)
      if (!revived[k] && old(obsolete[k]).context == wanted[w]->context &&
          old(obsolete[k]).id == wanted[w]->id) {
        match[w] = {How::Revived, k};
        revived[k] = true;
        break;
      }
  }

  // Which file a new text goes to: the one with the most texts of its scenario file or screen.
  std::map<std::string, std::map<size_t, int>> filesOfPlace;
  for (const OldPlace& p : live)
    filesOfPlace[SplitPlace(old(p).context.value_or("")).first][p.file]++;
  // Ties go to the lowest file index, because the map runs in ascending order and only a greater
  // count replaces the best. A place with no live entry goes to file 0.
  const auto fileFor = [&](const PoEntry& t) -> size_t {
    const auto it = filesOfPlace.find(SplitPlace(t.context.value_or("")).first);
    if (it == filesOfPlace.end()) return 0;
    size_t best = 0;
    int most = -1;
    for (const auto& [f, n] : it->second)
      if (n > most) {
        best = f;
        most = n;
      }
    return best;
  };

  std::vector<NamedPoFile> out;
  for (const NamedPoFile& f : files) {
    NamedPoFile merged{f.name, {}};
    // Each output file starts with only its header; its entries are appended in template order.
    if (const PoEntry* header = f.po.Header()) merged.po.entries.push_back(*header);
    out.push_back(std::move(merged));
  }
  for (size_t w = 0; w < wanted.size(); ++w) {
    const PoEntry& t = *wanted[w];
    // The copy brings the template's source, comments and references; only the translation,
    // translator comments and flags come from the old entry.
    PoEntry e = t;
    size_t file = 0;
    const auto [how, k] = match[w];
    if (how == How::New) {
      file = fileFor(t);
      ++counts.added;
    } else {
      const OldPlace place = how == How::Revived ? obsolete[k] : live[k];
      const PoEntry& o = old(place);
      file = place.file;
      e.strs = o.strs;
      e.translatorComments = o.translatorComments;
      e.fuzzy = o.fuzzy;
      e.flags = o.flags;
      e.obsolete = false;
      // A changed source that has a translation becomes fuzzy and records the old context and
      // source as its previous ones.
      if (how == How::Changed && Translated(o)) {
        e.fuzzy = true;
        e.previousContext = o.context;
        e.previousId = o.id;
      } else if (how == How::Changed) {
        // With nothing translated there is nothing to review, so the template's empty strings are
        // kept.
        e.strs = t.strs;
        e.fuzzy = false;
      } else if (o.fuzzy) {
        e.previousContext = o.previousContext;
        e.previousId = o.previousId;
      }
      // A non-fuzzy entry loses the fuzzy flag and both previous fields, so it never shows them.
      if (!e.fuzzy) {
        e.flags.erase(std::remove(e.flags.begin(), e.flags.end(), "fuzzy"), e.flags.end());
        e.previousContext.reset();
        e.previousId.reset();
      }
      // An untranslated match counts as neither kept nor fuzzy.
      if (e.fuzzy)
        ++counts.fuzzy;
      else if (Translated(e))
        ++counts.kept;
    }
    out[file].po.entries.push_back(std::move(e));
  }
  for (size_t k = 0; k < live.size(); ++k) {
    // Untranslated leftovers are dropped, not kept as obsolete.
    if (claimed[k] || !Translated(old(live[k]))) continue;
    PoEntry e = old(live[k]);
    e.obsolete = true;
    e.previousContext.reset();
    e.previousId.reset();
    // The references and previous fields are cleared, since the text no longer appears anywhere in
    // the game.
    e.references.clear();
    out[live[k].file].po.entries.push_back(std::move(e));
    ++counts.obsolete;
  }
  for (size_t k = 0; k < obsolete.size(); ++k)
    if (!revived[k]) out[obsolete[k].file].po.entries.push_back(old(obsolete[k]));
  return out;
}

}  // namespace zurik
