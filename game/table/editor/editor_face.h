#pragma once
// How an editor card looks: as the player sees it once it is face up on the
// table. Special tableau cards are dealt as Diamonds (black colour cards and
// black wilds as Clubs), so their file suit never shows; a card whose face
// the deal leaves to chance (no rank, or an ordinary card of random suit)
// shows the back. Overlays follow the kind: ice, chains, the arrow badge,
// the enlarged plus face.
#include <cstdint>
#include <string>
#include <vector>

#include "game/table/rules/map_data.h"

struct EditorFace {
  std::string sprite;  // the face, or the back when the face is left to chance
  bool back = false;
  std::string ice;     // the ice overlay's sprite, or empty
  bool chain = false;
  int arrows = 0;      // +1 rising, -1 falling, 0 none
  bool plus = false;   // the face is drawn enlarged (121 x 188)
};

// The face of a tableau card; `cardBack` is the player's card back number.
EditorFace editorFaceOf(const CardData& card, int32_t cardBack);
// The face of a fixed pile card (value 1..52, 100..102), or the back for a random one (0).
EditorFace editorDrawFaceOf(int32_t value, int32_t cardBack);

// Every kind code a level file may use, in the pickers' order.
const std::vector<int32_t>& editorKindCodes();
// A short name for the kind picker ("ice", "A/K").
std::string kindName(int32_t code);

// What the deal reads of a kind: the suit only for ordinary cards, the rank
// for every kind whose face shows it.
bool suitMatters(int32_t code);
bool rankMatters(int32_t code);
