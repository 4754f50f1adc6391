#pragma once
// The players of the challenge track's screenshots: a page part-way through,
// a gift ready to open, the start popup, the table with its strip half
// ticked, and the two result popups.
namespace engine {
class App;
}

namespace challenge_shots {

// Page 2 reached (main level 61), its 4th level next; `justWon` replays the
// win of the 4th level of page 1 so its gift glows.
void onTrack(int challengeLevel, bool justWon);
// Taps the page's current level: its start popup.
void openStart(engine::App& app);
// Challenge level 3 on the table (its fee paid), as the start popup leaves it.
void atTable();
// Two of the target's steps met.
void halfTicked(engine::App& app);
// The result popup of a cleared board with (`won`) or without the target.
void result(engine::App& app, bool won);

}  // namespace challenge_shots
