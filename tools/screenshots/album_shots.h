#pragma once
// The players of the daily missions' and the sticker album's screenshots:
// a part-filled album with duplicates and new stickers, today's missions
// with two of them reached, and a season in its locked days.
namespace album_shots {

// Page 1 full, page 2 nearly, pages 3 to 5 begun; a few duplicates, three new.
void seedAlbum();
// Today's missions, slots 0 and 1 reached, three claimed earlier today.
void reachedMissions();
// The season began 28 days ago: the album and the missions are locked.
void lockedSeason();

}  // namespace album_shots
