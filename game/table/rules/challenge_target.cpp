/*
 * Judges played cards against a streak target, puts a target into words, and tracks progress
 * through it. CheckTarget decides a single step; TargetStreak::play calls it and moves
 * curTargetIndex_, the number of steps met so far. Until the target is complete, play, breakStreak
 * and keep each append that number to undoList_, while undo, dropLast and cut shorten the list, so
 * callers must match these calls to their own move history.
 */
#include "game/table/rules/challenge_target.h"

#include <utility>

#include "game/table/rules/card_kinds.h"

namespace {

// The plus cards by the two ranks they stand for: 401 and 404 A/K, 402 and 405 K/Q, 403 and 406 Q/J.
constexpr int32_t RED_PLUS_FIRST = 401;
constexpr int32_t RED_PLUS_LAST = 403;
constexpr int32_t BLACK_PLUS_FIRST = 404;

bool plusStandsFor(int32_t code, int32_t rank) {
  if (!isPlusCode(code) || code > CardCode::PlusLast) return false;
  // 402 gives 1 and 405 gives 4 % 3 = 1, so both stand for king and queen.
  switch ((code - RED_PLUS_FIRST) % 3) {
    case 0: return rank == RANK_ACE || rank == RANK_KING;
    case 1: return rank == RANK_KING || rank == 12;
    default: return rank == 12 || rank == 11;
  }
}

bool redPlus(int32_t code) { return code >= RED_PLUS_FIRST && code <= RED_PLUS_LAST; }
bool blackPlus(int32_t code) { return code >= BLACK_PLUS_FIRST && code <= CardCode::PlusLast; }

// A colour step: never a card of the other colour; any card of its own
// colour without a rank, else the rank itself (a plus card: one standing for it).
bool meetsColour(bool red, int32_t point, const MatchCard& card) {
  // Suit and plus code are both tested: a red step refuses 404 even if the card carries a red
  // suit.
  if (red ? isBlackSuit(card.suit) || blackPlus(card.code) : isRedSuit(card.suit) || redPlus(card.code)) return false;
  if (point == 0) return true;
  if (isPlusCode(card.code)) return plusStandsFor(card.code, point);
  return card.rank == point;
}

std::string rankWord(int32_t point) {
  switch (point) {
    case RANK_ACE: return "ace";
    case 11: return "jack";
    case 12: return "queen";
    case RANK_KING: return "king";
    default: return std::to_string(point);
  }
}

// The step's noun: "red card", "heart", "black 7", "queen".
std::string noun(const TargetData& t, bool plural) {
  static const char* const SUITS[] = {"diamond", "club", "heart", "spade"};
  std::string word;
  switch (t.color) {
    case ColorType::Red: word = t.point ? "red " + rankWord(t.point) : "red card"; break;
    case ColorType::Black: word = t.point ? "black " + rankWord(t.point) : "black card"; break;
    case ColorType::Any: word = t.point ? rankWord(t.point) : "card"; break;
    default: word = SUITS[static_cast<int32_t>(t.color) - 1]; break;
  }
  return plural ? word + "s" : word;
}

std::string counted(const TargetData& t, size_t count) {
  if (count > 1) return std::to_string(count) + " " + noun(t, true);
  const std::string one = noun(t, false);
  const bool vowel = one[0] == 'a' || one[0] == 'e' || one[0] == 'i' || one[0] == 'o' || one[0] == 'u' || one == "8";
  return (vowel ? "an " : "a ") + one;
}

}  // namespace

bool CheckTarget(const TargetData& target, const MatchCard& card) {
  switch (target.color) {
    case ColorType::Any:
      if (target.point == 0) return true;
      return isPlusCode(card.code) ? plusStandsFor(card.code, target.point) : card.rank == target.point;
    case ColorType::Diamond:
    case ColorType::Heart:
      // The point is not looked at for suit steps, and a Red card counts as diamond and heart
      // alike whatever its suit.
      return card.suit == static_cast<int32_t>(target.color) || card.code == CardSpecial::Red;
    case ColorType::Club:
    case ColorType::Spade:
      return card.suit == static_cast<int32_t>(target.color) || card.code == CardSpecial::Black;
    case ColorType::Red: return meetsColour(true, target.point, card);
    case ColorType::Black: return meetsColour(false, target.point, card);
  }
  return false;
}

std::string targetText(const std::vector<TargetData>& target) {
  std::string text;
  // The loop steps by whole runs: red, red, black gives runs of 2 and 1.
  for (size_t i = 0; i < target.size();) {
    size_t run = 1;
    while (i + run < target.size() && target[i + run] == target[i]) ++run;
    text += (i ? ", then " : "") + counted(target[i], run);
    i += run;
  }
  return text;
}

// An empty target is complete at once, which keeps play from indexing into an empty list.
TargetStreak::TargetStreak(std::vector<TargetData> target) : target_(std::move(target)), complete_(target_.empty()) {}

StreakStep TargetStreak::play(const MatchCard& card) {
  StreakStep step;
  if (complete_) return step;
  if (CheckTarget(target_[static_cast<size_t>(curTargetIndex_)], card)) {
    step.met = true;
    curTargetIndex_ += 1;
  } else {
    step.restarted = true;
    // The card that missed may itself open a new streak: for red, red, black, a third red after
    // two met steps gives 1, not 2.
    curTargetIndex_ = CheckTarget(target_[0], card) ? 1 : 0;
  }
  if (curTargetIndex_ == static_cast<int32_t>(target_.size())) complete_ = step.completed = true;
  undoList_.push_back(curTargetIndex_);
  return step;
}

void TargetStreak::breakStreak() {
  if (complete_) return;
  curTargetIndex_ = 0;
  undoList_.push_back(0);
}

void TargetStreak::keep() {
  if (!complete_) undoList_.push_back(curTargetIndex_);
}

bool TargetStreak::undo() {
  if (complete_ || undoList_.size() < 2) return false;
  // With {0, 1, 2} this leaves {0, 1} and sets the index to 1.
  undoList_.pop_back();
  curTargetIndex_ = undoList_.back();
  return true;
}

void TargetStreak::dropLast() {
  // Only the list shrinks: {0, 1, 2} becomes {0, 1} while the index stays 2.
  if (!complete_ && undoList_.size() > 1) undoList_.pop_back();
}

void TargetStreak::cut() {
  // The last entry stays as the new first one, so undo returns false until another entry is added.
  if (!complete_ && undoList_.size() > 1) undoList_.erase(undoList_.begin(), undoList_.end() - 1);
}
