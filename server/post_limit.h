#pragma once
// The rate limit of a player's posts to the team feed: at most one a second
// and 60 an hour. The stamp update takes the player's row, so two posts sent
// at once are counted one after the other.
#include <cstdint>

#include "server/db/database.h"

struct PostLimit {
  db::Sql stamp;        // ($1 player, $2 now, $3 team, $4 now - 1 s): sets the last post time if allowed
  db::Sql countInHour;  // ($1 player, $2 now - 1 h): posts in the last hour
  const char* what;     // "messages", for the refusal
};

inline constexpr int64_t POSTS_PER_HOUR = 60;

// Refuses (code 429) a post over the limit; `teamId` must still be the player's team.
void checkPostLimit(db::Connection& connection, const PostLimit& limit, int64_t userId, int64_t teamId, int64_t now);
