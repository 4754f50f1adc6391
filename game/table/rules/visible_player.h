#pragma once
// The rater's player: a reasonable person who sees only the face-up cards.
// Among the playable cards it takes the one that starts the longest run it can
// see, then the one that frees the most cards (the face-down cards under it are
// unknown, but turning them is progress); then it breaks a chain; with nothing
// to tap it draws.
#include "game/table/rules/table_model.h"

struct PlayerMove {
  enum class Kind { None, Play, Draw };
  Kind kind = Kind::None;
  CardId card = NO_CARD;
};

PlayerMove chooseVisibleMove(const TableModel& model);
