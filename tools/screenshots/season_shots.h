#pragma once
// The season pass's and the treasure event's screenshots: a season part-way
// through, with or without the gold pass, and a treasure store with balloons
// and exchanges made.
namespace season_shots {

// The local clock stands on 19 February 2026, day 10 of a treasure event
// (until the next shot puts the system clock back).
void duringEvent();

// Level 6 of the season reached with experience towards 7, the first
// rewards claimed; `bought`: with the gold pass.
void midSeason(bool bought);
// Balloons in store and a few exchanges made this event.
void treasureStore();
// A discounted-start window of 14 minutes left.
void discountedStarts();

}  // namespace season_shots
