#pragma once
// The level editor's document: a level file as the designer edits it. The
// tableau cards are keyed from 1 (the key is also the stacking order: a
// greater key lies on top), every cover list follows from the cards' places
// by the cover rule, and the members the editor does not touch (the level
// number, the stars, a card's unread members, the order of the pile's fixed
// entries) are kept so a level opened and saved unchanged comes out the same.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "game/table/rules/map_data.h"

// One card on the board: its record (key from 1) and whether it may be dragged.
struct EditorCard {
  CardData data;
  bool canTouch = true;
};

// Where cards may be dragged: the board's part of the 720 x 1280 canvas.
constexpr float EDITOR_DRAG_X = 320;
constexpr float EDITOR_DRAG_Y = 405;
// More cards than any level could hold are refused.
constexpr int EDITOR_MAX_CARDS = 200;

class EditorDocument {
 public:
  int32_t level = 1;
  std::vector<int32_t> stars;
  int32_t drawCardSize = 1;
  std::vector<DrawListEntry> draws;  // the pile's fixed cards, in the file's order
  std::vector<EditorCard> cards;     // cards[i].data.key == i + 1

  // A level file's record as a document: keys + 1. When a card's list is not
  // what its place says, `warnings` gets the sentence and the list is rewritten.
  static EditorDocument fromMapData(const MapData& map, std::vector<std::string>* warnings = nullptr);
  // The level file's record: keys from 0 (element i has key i), lists ascending.
  MapData toMapData() const;

  int32_t count() const { return static_cast<int32_t>(cards.size()); }
  bool hasKey(int32_t key) const { return key >= 1 && key <= count(); }
  EditorCard& card(int32_t key) { return cards[static_cast<size_t>(key - 1)]; }
  const EditorCard& card(int32_t key) const { return cards[static_cast<size_t>(key - 1)]; }

  // Keys 1.. in list order, then every cover list from the places. Every
  // edit ends with it, so the lists always say what the board shows.
  void renumber();
  // The keys of the cards that `key` lies on (the cards whose lists name it).
  std::vector<int32_t> coveredBy(int32_t key) const;

  // The fixed value of pile position `position` (1..52, 100..102), or none.
  std::optional<int32_t> drawValue(int32_t position) const;
  // Sets or (nullopt) clears a position's fixed value; an entry keeps its place in the list.
  void setDrawValue(int32_t position, std::optional<int32_t> value);
  // A new pile size (1..MAX_DRAW_CARD_SIZE); entries beyond it are dropped.
  void setDrawCardSize(int32_t size);
};

// A new tableau card as the editor makes it: suit 1, no fixed rank, at (x, y).
CardData newEditorCard(float x, float y, float rotate = 0);
// A pile value's card number for a suit and rank (1..52).
constexpr int32_t drawValueOf(int32_t suit, int32_t rank) { return (suit - 1) * 13 + rank; }
