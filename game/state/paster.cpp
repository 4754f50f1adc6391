/*
 * Converts the sticker album between its page grid and a flat JSON list. Export flattens the grid
 * page by page. Import runs in two steps: parse accepts loosely typed entries, then album lays
 * them over a fresh grid and reports those it cannot place.
 */
#include "game/state/paster.h"

#include <algorithm>
#include <limits>

#include <nlohmann/json.hpp>

namespace {

using nlohmann::ordered_json;

// A missing or non-integer value such as 1.5 or "3" gives 0; 3000000000 is clamped to 2147483647
// rather than wrapped.
int32_t wholeNumber(const ordered_json& entry, const char* key) {
  const auto v = entry.find(key);
  if (v == entry.end() || !v->is_number_integer()) return 0;
  return static_cast<int32_t>(std::clamp<int64_t>(v->get<int64_t>(), std::numeric_limits<int32_t>::min(),
                                                   std::numeric_limits<int32_t>::max()));
}

}  // namespace

// kind is the page counted from 1, while id counts from 0, so the first cell holds kind 1, id 0.
PasterGrid freshAlbum() {
  PasterGrid album{};
  for (int32_t page = 0; page < Album::PAGES; ++page)
    for (int32_t id = 0; id < Album::PER_PAGE; ++id)
      album[static_cast<size_t>(page)][static_cast<size_t>(id)] = {page + 1, id, Album::LEVELS[page][id], 0};
  return album;
}

PasterList PasterList::of(const PasterGrid& album) {
  PasterList out;
  for (const auto& page : album) out.list.insert(out.list.end(), page.begin(), page.end());
  return out;
}

std::string PasterList::toJson() const {
  ordered_json entries = ordered_json::array();
  for (const Paster& p : list) entries.push_back({{"kind", p.kind}, {"id", p.id}, {"level", p.level}, {"num", p.num}});
  return ordered_json{{"list", std::move(entries)}}.dump();
}

std::optional<PasterList> PasterList::parse(std::string_view json, std::string& error) {
  // With exceptions off, malformed text yields a discarded value, which the check below turns into
  // an error.
  const ordered_json doc = ordered_json::parse(json, nullptr, false);
  const auto entries = doc.is_object() ? doc.find("list") : doc.end();
  if (doc.is_discarded() || !doc.is_object() || entries == doc.end() || !entries->is_array()) {
    error = "not an object with a \"list\" array";
    return std::nullopt;
  }
  PasterList out;
  for (const ordered_json& entry : *entries) {
    Paster p;
    if (entry.is_object())
      p = {wholeNumber(entry, "kind"), wholeNumber(entry, "id"), wholeNumber(entry, "level"), wholeNumber(entry, "num")};
    // A non-object entry still takes a slot, so positions reported by album match the JSON array.
    out.list.push_back(p);
  }
  return out;
}

// Only num is taken from the list; levels stay those of the fresh album. Messages are appended to
// skipped.
PasterGrid PasterList::album(std::vector<std::string>& skipped) const {
  PasterGrid album = freshAlbum();
  std::array<bool, Album::STICKERS> taken{};
  for (size_t i = 0; i < list.size(); ++i) {
    const Paster& p = list[i];
    const std::string where = "entry " + std::to_string(i) + " (page " + std::to_string(p.kind) + ", place " +
                              std::to_string(p.id) + ")";
    // This must precede the index computation, which is used unchecked on taken.
    if (p.kind < 1 || p.kind > Album::PAGES || p.id < 0 || p.id >= Album::PER_PAGE) {
      skipped.push_back(where + " names no sticker");
      continue;
    }
    const int32_t index = pasterIndex(p);
    if (taken[static_cast<size_t>(index)]) {
      skipped.push_back(where + " names a sticker given before");
      continue;
    }
    // A separate flag is needed because a first entry with num 0 also blocks later duplicates.
    taken[static_cast<size_t>(index)] = true;
    pasterAt(album, index).num = std::clamp(p.num, 0, Album::MAX_COPIES);
  }
  return album;
}
