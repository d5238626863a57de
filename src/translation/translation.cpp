/*
 * Gathers one language's texts from .po files into a map keyed by (msgctxt, msgid). AddPoFile
 * checks each entry, keeps the first of any duplicate and records the order it was read in. Find
 * hands out only texts fit to show, Entries lists all of them in reading order, and
 * KeepKnownPlaces drops those whose context names no known place.
 */
#include "translation/translation.h"

#include <algorithm>
#include <optional>
#include <string>

#include "translation/liner_places.h"
#include "translation/marks.h"
#include "translation/po_file.h"

namespace zurik {

namespace {

constexpr std::string_view kScreenPrefix = "screen:";

}  // namespace

void Translation::AddPoFile(std::string_view name, std::string_view bytes,
                            std::vector<std::string>& problems) {
  const PoFile file = ReadPo(name, bytes, problems);
  for (const PoEntry& e : file.entries) {
    // Obsolete entries and the header carry no text to show, so they are never stored.
    if (e.obsolete || e.IsHeader()) continue;
    const std::string context = e.context.value_or("");
    // A scenario text is shown as its marks say; a translation that loses or adds one would
    // end pages and lines elsewhere than the story does. An engine text's number goes where its
    // placeholder stands.
    std::optional<std::string> differ;
    // Fuzzy or empty translations are not shown anyway, so they are not checked.
    if (!e.fuzzy && !e.Str().empty()) {
      if (ContextKeepsMarks(context))
        differ = MarksDiffer(e.id, e.Str());
      else if (IsScreenContext(context))
        differ = PlaceholdersDiffer(e.id, e.Str());
    }
    if (differ)
      problems.push_back(std::string(name) + ":" + std::to_string(e.line) + ": the translation " +
                         *differ + "; the original is shown");
    // A differing entry is still stored, so Entries lists it, but Find refuses it.
    const bool marksDiffer = differ.has_value();
    auto key = std::pair{context, e.id};
    // The first entry read for a key wins and a later one is reported and dropped, so the order
    // the files are read in decides which one is kept.
    if (const auto it = entries_.find(key); it != entries_.end()) {
      problems.push_back(std::string(name) + ":" + std::to_string(e.line) +
                         ": duplicate entry: the same msgctxt and msgid are at " + it->second.file +
                         ":" + std::to_string(it->second.line) + ", which is the one shown");
      continue;
    }
    // The order is recorded before the emplace, which moves key away.
    orderOf_[key] = order_++;
    entries_.emplace(std::move(key), TranslationEntry{context, e.id, e.Str(), e.fuzzy,
                                                      std::string(name), e.line, marksDiffer});
  }
}

const std::string* Translation::Find(std::string_view context, std::string_view source) const {
  const auto it = entries_.find(std::pair{std::string(context), std::string(source)});
  if (it == entries_.end() || it->second.fuzzy || it->second.text.empty() || it->second.marksDiffer)
    return nullptr;
  return &it->second.text;
}

std::vector<TranslationEntry> Translation::Entries() const {
  std::vector<std::pair<size_t, const TranslationEntry*>> ordered;
  // Each key of entries_ was given an order when it was stored, and both maps are erased together,
  // so at() finds it.
  for (const auto& [key, entry] : entries_) ordered.emplace_back(orderOf_.at(key), &entry);
  std::sort(ordered.begin(), ordered.end());
  std::vector<TranslationEntry> out;
  out.reserve(ordered.size());
  for (const auto& [order, entry] : ordered) out.push_back(*entry);
  return out;
}

void Translation::KeepKnownPlaces(const std::vector<std::string>& known,
                                  std::vector<std::string>& problems) {
  std::vector<std::string> sorted = known;
  std::sort(sorted.begin(), sorted.end());
  // Entries() returns a copy, so erasing from the maps inside the loop does not disturb the
  // iteration.
  for (const TranslationEntry& e : Entries()) {
    if (std::binary_search(sorted.begin(), sorted.end(), e.context)) continue;
    problems.push_back(e.file + ":" + std::to_string(e.line) + ": the context \"" + e.context +
                       "\" names no place in the game; the entry is not used");
    const std::pair key{e.context, e.source};
    entries_.erase(key);
    orderOf_.erase(key);
  }
}

std::string ScenarioContext(std::string_view scenarioFile, int line) {
  return std::string(scenarioFile) + ":" + std::to_string(line);
}

std::string ScreenContext(std::string_view screen) {
  return std::string(kScreenPrefix) + std::string(screen);
}

// A context shorter than the prefix is compared whole and fails: "screen:menu" gives true, while
// "SCENE01.TXT:12" and "" give false.
bool IsScreenContext(std::string_view context) {
  return context.substr(0, kScreenPrefix.size()) == kScreenPrefix;
}

}  // namespace zurik
