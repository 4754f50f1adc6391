#include "game/table/rules/visible_player.h"

#include <algorithm>
#include <bit>
#include <cstdint>

#include "game/table/rules/card_kinds.h"
#include "game/table/rules/match_rule.h"

namespace {

// How far ahead the player looks along a run of face-up cards.
constexpr int LOOK_AHEAD = 4;
constexpr int MAX_OPEN = 24;
// Below every other play: the wild is kept for when nothing else plays.
constexpr int WILD_SCORE = -1;

struct OpenCard {
  MatchCard card;
  CardId id;
};

// The open cards and, computed when first needed, which of them can follow
// which. Ordinary cards follow each other by rank alone, so they are kept by
// rank; only special cards ask the match rule.
class OpenBoard {
 public:
  OpenBoard(const OpenCard* open, int count) : open_(open), count_(count) {
    for (int j = 0; j < count; ++j) {
      const MatchCard& c = open[j].card;
      if (c.code == CardSpecial::Normal)
        byRank_[c.rank - RANK_ACE] |= 1u << j;
      else
        special_ |= 1u << j;
    }
  }

  // The open cards playable on card i.
  uint32_t follows(int i) {
    if (known_ & (1u << i)) return follows_[i];
    known_ |= 1u << i;
    const MatchCard& current = open_[i].card;
    uint32_t out = 0;
    uint32_t ask = special_;
    if (current.code == CardSpecial::Normal)
      out = byRank_[rankAbove(current.rank) - RANK_ACE] | byRank_[rankBelow(current.rank) - RANK_ACE];
    else
      ask = (1u << count_) - 1;
    for (uint32_t j = ask & ~(1u << i); j; j &= j - 1) {
      const int k = std::countr_zero(j);
      if (matchRuleAllows(open_[k].card, current)) out |= 1u << k;
    }
    return follows_[i] = out;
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
  const OpenCard* open_;
  int count_;
  uint32_t byRank_[RANK_KING] = {};
  uint32_t special_ = 0;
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

PlayerMove chooseVisibleMove(const TableModel& model, const std::set<CardId>* avoid) {
  OpenCard open[MAX_OPEN];
  int count = 0;
  for (CardId id : model.slots()) {
    if (id == NO_CARD || count == MAX_OPEN) continue;
    const TableCard& c = model.card(id);
    if (c.faceUp && !c.covered()) open[count++] = {c.asMatchCard(), id};
  }
  OpenBoard board(open, count);
  PlayerMove best;
  int bestScore = WILD_SCORE - 1;
  for (int i = 0; i < count; ++i) {
    if (!model.canPlay(open[i].id) || (avoid && avoid->count(open[i].id))) continue;
    // A tap on a chained card only breaks its chain (the current card falls
    // back): worth it when nothing better plays, before drawing.
    const bool chain = TableModel::tapKindOf(open[i].card.code) == TapKind::BreakChain;
    const int run = chain ? 0 : board.longestRun(i, 1u << i, LOOK_AHEAD);
    const int freed = freedBy(model, open[i].id);
    int score = chain ? 0 : 1 + run * 16 + freed;
    if (open[i].card.code == CardSpecial::Wild) {
      if (run == 0 && freed == 0 && model.canDraw()) continue;  // it would only block the pile
      score = WILD_SCORE;
    }
    if (score > bestScore) {
      bestScore = score;
      best = {PlayerMove::Kind::Play, open[i].id};
    }
  }
  if (best.kind == PlayerMove::Kind::None && model.canDraw()) best = {PlayerMove::Kind::Draw, model.pile().back()};
  return best;
}
