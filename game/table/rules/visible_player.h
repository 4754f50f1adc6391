#pragma once
// The one player of the game's tools: the level rater, the autoplay bot and
// the session player all choose their moves here, so a level's rating says
// what the bot wins. A reasonable person who sees only the face-up cards:
// among the playable cards it takes the one that starts the longest run it
// can see, then the one that frees the most cards (the face-down cards under
// it are unknown, but turning them is progress); it breaks a chain when no
// run is to be had, and keeps a wild card for when nothing else plays (as
// the current card a wild blocks the pile, so it is never played into a dead
// end while the pile lasts); with nothing to tap it draws.
#include <set>

#include "game/table/rules/table_model.h"

struct PlayerMove {
  enum class Kind { None, Play, Draw };
  Kind kind = Kind::None;
  CardId card = NO_CARD;
};

// Cards in `avoid` are not played (the bot undid them at this place before).
PlayerMove chooseVisibleMove(const TableModel& model, const std::set<CardId>* avoid = nullptr);
