#include "game/table/rules/target_player.h"

#include <algorithm>

namespace {

constexpr size_t MAX_OPEN = 24;
// How many plays past the steps still to meet a run may take (a miss restarts the streak).
constexpr int32_t SLACK = 2;
// Drawing for a better current card is worth it while the pile holds this
// many cards per tableau card left.
constexpr double DRAWS_PER_CARD_LEFT = 1.0;

struct Open {
  CardId id;
  MatchCard card;
};

// The streak after a play of `card` with `met` steps met, as TargetStreak counts it.
int32_t advance(const std::vector<TargetData>& target, int32_t met, const MatchCard& card) {
  if (CheckTarget(target[static_cast<size_t>(met)], card)) return met + 1;
  return CheckTarget(target[0], card) ? 1 : 0;
}

// How far a run of plays can take the streak: the most steps met, and the
// fewest plays that get there (fewer is better: less can go wrong).
struct Reach {
  int32_t met = -1;
  int plays = 0;
  bool better(const Reach& other) const { return met > other.met || (met == other.met && plays < other.plays); }
};

class RunSearch {
 public:
  RunSearch(const std::vector<Open>& open, const std::vector<TargetData>& target) : open_(open), target_(target) {}

  // The best reach of the runs that go on from `last` (an open index) with `met` steps met.
  Reach from(size_t last, uint32_t used, int32_t met, int depth) const {
    Reach best{met, 0};
    if (met == static_cast<int32_t>(target_.size()) || depth == 0) return best;
    for (size_t j = 0; j < open_.size(); ++j) {
      if ((used >> j) & 1u || !matchRuleAllows(open_[j].card, open_[last].card)) continue;
      Reach next = from(j, used | (1u << j), advance(target_, met, open_[j].card), depth - 1);
      next.plays += 1;
      if (next.better(best)) best = next;
      if (best.met == static_cast<int32_t>(target_.size()) && best.plays == 1) break;
    }
    return best;
  }

 private:
  const std::vector<Open>& open_;
  const std::vector<TargetData>& target_;
};

int tableauLeft(const TableModel& model) {
  int left = 0;
  for (CardId id : model.slots()) left += id != NO_CARD ? 1 : 0;
  return left;
}

}  // namespace

PlayerMove chooseTargetMove(const TableModel& model, const std::vector<TargetData>& target, int32_t met,
                            const std::set<CardId>* avoid) {
  const PlayerMove plain = chooseVisibleMove(model, avoid);
  if (target.empty() || met >= static_cast<int32_t>(target.size()) || model.current() == NO_CARD) return plain;
  std::vector<Open> open;
  for (CardId id : model.slots()) {
    if (id == NO_CARD || open.size() == MAX_OPEN) continue;
    const TableCard& c = model.card(id);
    // Only plays count for a streak: a chain's break or a collected card do not.
    if (c.faceUp && !c.covered() && !c.jumping && TableModel::tapKindOf(c.specialType) == TapKind::Play)
      open.push_back({id, c.asMatchCard()});
  }
  const RunSearch search(open, target);
  const int depth = static_cast<int>(target.size()) - met + SLACK;
  PlayerMove best;
  Reach bestReach{met, 0};
  Reach plainReach{-1, 0};
  for (size_t i = 0; i < open.size(); ++i) {
    if (!model.canPlay(open[i].id) || (avoid && avoid->count(open[i].id))) continue;
    Reach reach = search.from(i, 1u << i, advance(target, met, open[i].card), depth - 1);
    reach.plays += 1;
    if (open[i].id == plain.card) plainReach = reach;
    if (reach.better(bestReach)) {
      bestReach = reach;
      best = {PlayerMove::Kind::Play, open[i].id};
    }
  }
  const auto steps = static_cast<int32_t>(target.size());
  if (met == 0 && bestReach.met < steps) {
    // A whole run lies open but does not follow the current card: a drawn card may start it.
    if (model.canDraw() && static_cast<double>(model.pile().size()) > DRAWS_PER_CARD_LEFT * tableauLeft(model)) {
      for (size_t i = 0; i < open.size(); ++i)
        if (search.from(i, 1u << i, advance(target, 0, open[i].card), depth - 1).met == steps)
          return {PlayerMove::Kind::Draw, model.pile().back()};
    }
    if (target[0].point != 0) {
      std::set<CardId> kept = avoid ? *avoid : std::set<CardId>{};
      for (const Open& o : open)
        if (CheckTarget(target[0], o.card)) kept.insert(o.id);
      const PlayerMove other = chooseVisibleMove(model, &kept);
      if (other.kind == PlayerMove::Kind::Play) return other;
    }
  }
  // Nothing in sight takes the streak further: the board comes first.
  if (best.kind == PlayerMove::Kind::None) return plain;
  // The visible player's own choice when it goes as far.
  if (plain.kind == PlayerMove::Kind::Play && plainReach.met == bestReach.met) return plain;
  return best;
}
