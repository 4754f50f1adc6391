#pragma once
// The match rule: may the tapped card be played on the current card?
// A pure function of the two cards' codes, suits and ranks, so the whole
// table can be tested without a board. Cover is the tap handler's business.
#include <cstdint>

struct MatchCard {
  int32_t code = 0;  // m_specialType
  int32_t suit = 1;  // m_color
  int32_t rank = 0;  // m_point
};

// True when `tapped` may be played on `current` (the nine rows, first match decides).
bool matchRuleAllows(const MatchCard& tapped, const MatchCard& current);

// A plus card stands for two ranks; this is the set of ranks adjacent to either.
// False for a code outside 401..406.
bool plusSetContains(int32_t plusCode, int32_t rank);
