#include "tools/levelgen/visible_player.h"

#include <algorithm>
#include <bit>
#include <cstdint>

#include "game/table/rules/card_kinds.h"
#include "game/table/rules/match_rule.h"

namespace {

// How far ahead the player looks along a run of face-up cards.
constexpr int LOOK_AHEAD = 4;
constexpr int MAX_OPEN = 24;

struct OpenCard {
  MatchCard card;
  CardId id;
};

// The open cards and, computed when first needed, which of them can follow which.
class OpenBoard {
 public:
  OpenBoard(const OpenCard* open, int count) : open_(open), count_(count) {}

  // The open cards playable on card i.
  uint32_t follows(int i) {
    if (!(known_ & (1u << i))) {
      known_ |= 1u << i;
      for (int j = 0; j < count_; ++j)
        if (j != i && playsOn(open_[j].card, open_[i].card)) follows_[i] |= 1u << j;
    }
    return follows_[i];
  }

  // The longest run that can follow card i through the cards not yet used.
  int longestRun(int i, uint32_t used, int depth) {
    if (depth == 0) return 0;
    int best = 0;
    for (uint32_t next = follows(i) & ~used; next; next &= next - 1) {
      const int j = std::countr_zero(next);
      best = std::max(best, 1 + longestRun(j, used | (1u << j), depth - 1));
      if (best == depth) break;
    }
    return best;
  }

 private:
  // Two ordinary cards need only their ranks; anything else asks the match rule.
  static bool playsOn(const MatchCard& tapped, const MatchCard& current) {
    if (tapped.code == 0 && current.code == 0) return ranksAdjacent(tapped.rank, current.rank);
    return matchRuleAllows(tapped, current);
  }

  const OpenCard* open_;
  int count_;
  uint32_t known_ = 0;
  uint32_t follows_[MAX_OPEN] = {};
};

int freedBy(const TableModel& model, CardId id) {
  int freed = 0;
  for (CardId below : model.card(id).below)
    if (model.card(below).aboveCount == 1) ++freed;
  return freed;
}

}  // namespace

PlayerMove chooseVisibleMove(const TableModel& model) {
  OpenCard open[MAX_OPEN];
  int count = 0;
  for (CardId id : model.slots()) {
    if (id == NO_CARD || count == MAX_OPEN) continue;
    const TableCard& c = model.card(id);
    if (c.faceUp && !c.covered()) open[count++] = {c.asMatchCard(), id};
  }
  OpenBoard board(open, count);
  PlayerMove best;
  int bestScore = -1;
  for (int i = 0; i < count; ++i) {
    if (!model.canPlay(open[i].id)) continue;
    // A tap on a chained card only breaks its chain (the current card falls
    // back): worth it when nothing better plays, before drawing.
    const bool chain = TableModel::tapKindOf(open[i].card.code) == TapKind::BreakChain;
    const int run = chain ? 0 : board.longestRun(i, 1u << i, LOOK_AHEAD);
    const int score = chain ? 0 : 1 + run * 16 + freedBy(model, open[i].id);
    if (score > bestScore) {
      bestScore = score;
      best = {PlayerMove::Kind::Play, open[i].id};
    }
  }
  if (best.kind == PlayerMove::Kind::None && model.canDraw()) best = {PlayerMove::Kind::Draw, model.pile().back()};
  return best;
}
