/*
 * Converts a level record to the editor's document and back, and keeps keys and cover lists in
 * step with the card order. Keys run from 1 in the document and from 0 in the record, so each
 * direction shifts them by one. The cover lists are derived: renumber() rebuilds them, so code
 * that adds, removes, reorders or moves cards must call it before the lists are read or saved.
 */
#include "game/table/editor/editor_document.h"

#include <algorithm>

#include "game/table/rules/cover_rule.h"

namespace {

std::string keyList(const std::vector<int32_t>& keys) {
  std::string out = "[";
  for (size_t i = 0; i < keys.size(); ++i) out += (i ? ", " : "") + std::to_string(keys[i]);
  return out + "]";
}

// A file's list in the editor's keys, as the cover rule would write it (no fillers, ascending).
std::vector<int32_t> editorKeys(const std::vector<int32_t>& fileList) {
  // The filler 0 is dropped before the shift, so a file list of 0, 4, 2 becomes 3, 5.
  std::vector<int32_t> out;
  for (int32_t k : fileList)
    if (k != 0) out.push_back(k + 1);
  std::sort(out.begin(), out.end());
  return out;
}

}  // namespace

EditorDocument EditorDocument::fromMapData(const MapData& map, std::vector<std::string>* warnings) {
  EditorDocument doc;
  doc.level = map.level;
  doc.stars = map.stars;
  doc.drawCardSize = map.drawCardSize;
  for (const std::string& entry : map.drawCardList)
    if (auto parsed = parseDrawListEntry(entry, map.drawCardSize)) doc.draws.push_back(*parsed.value);
  for (const CardData& d : map.gameCardList) doc.cards.push_back({d, true});
  // This overwrites the lists copied from the file, so the comparison below takes the file's own
  // from `map`.
  doc.renumber();
  for (size_t i = 0; warnings && i < doc.cards.size(); ++i) {
    const std::vector<int32_t> listed = editorKeys(map.gameCardList[i].preCardList);
    const std::vector<int32_t>& placed = doc.cards[i].data.preCardList;
    if (listed != placed)
      warnings->push_back("card " + std::to_string(i + 1) + " listed " + keyList(listed) + " but its place says " +
                          keyList(placed) + ": rewritten");
  }
  return doc;
}

MapData EditorDocument::toMapData() const {
  MapData map;
  map.level = level;
  map.stars = stars;
  map.drawCardSize = drawCardSize;
  for (const DrawListEntry& e : draws)
    map.drawCardList.push_back(std::to_string(e.position) + "#" + std::to_string(e.value));
  for (const EditorCard& c : cards) {
    CardData d = c.data;
    d.key -= 1;
    for (int32_t& k : d.preCardList) k -= 1;
    map.gameCardList.push_back(std::move(d));
  }
  return map;
}

// Works in two passes, because the cover rule needs all the cards with their final keys. It
// answers in numbers from 0, hence the + 1. After the second of three cards is erased, the third
// gets key 2.
void EditorDocument::renumber() {
  std::vector<CardData> plain;
  plain.reserve(cards.size());
  for (size_t i = 0; i < cards.size(); ++i) {
    cards[i].data.key = static_cast<int32_t>(i) + 1;
    plain.push_back(cards[i].data);
  }
  const auto lists = coverLists(plain);
  for (size_t i = 0; i < cards.size(); ++i) {
    std::vector<int32_t>& list = cards[i].data.preCardList;
    list.clear();
    for (int32_t k : lists[i]) list.push_back(k + 1);
  }
}

std::vector<int32_t> EditorDocument::coveredBy(int32_t key) const {
  std::vector<int32_t> out;
  for (const EditorCard& c : cards) {
    const auto& list = c.data.preCardList;
    if (std::find(list.begin(), list.end(), key) != list.end()) out.push_back(c.data.key);
  }
  return out;
}

std::optional<int32_t> EditorDocument::drawValue(int32_t position) const {
  for (const DrawListEntry& e : draws)
    if (e.position == position) return e.value;
  return std::nullopt;
}

void EditorDocument::setDrawValue(int32_t position, std::optional<int32_t> value) {
  auto it = std::find_if(draws.begin(), draws.end(), [position](const DrawListEntry& e) { return e.position == position; });
  if (!value) {
    if (it != draws.end()) draws.erase(it);
    return;
  }
  if (it != draws.end())
    it->value = *value;
  else
    draws.push_back({position, *value});
}

void EditorDocument::setDrawCardSize(int32_t size) {
  // The size is clamped first because the filter below reads the member. Shrinking to 5 keeps an
  // entry at position 4 and drops one at position 5.
  drawCardSize = std::clamp(size, 1, MAX_DRAW_CARD_SIZE);
  std::erase_if(draws, [this](const DrawListEntry& e) { return e.position >= drawCardSize; });
}

CardData newEditorCard(float x, float y, float rotate) {
  CardData d;
  d.color = 1;
  d.rotate = rotate;
  d.position = {x, y, 0};
  return d;
}
