/*
 * Lets a post through only if the stamp update changes a row, which enforces the one-second gap,
 * and the hourly count is still below the cap.
 */
#include "server/post_limit.h"

#include <string>

#include "server/reply.h"

void checkPostLimit(db::Connection& c, const PostLimit& limit, int64_t userId, int64_t teamId, int64_t now) {
  constexpr int64_t SECOND = 1000, HOUR = 3600 * SECOND;
  if (c.execute(limit.stamp, {userId, now, teamId, now - SECOND}) == 0)
    refuse(code::TOO_MANY, std::string("at most one of your ") + limit.what + " a second");
  // A count of 59 passes and 60 is refused.
  if (c.query(limit.countInHour, {userId, now - HOUR}).at(0).integer(0) >= POSTS_PER_HOUR)
    refuse(code::TOO_MANY, std::string("at most 60 of your ") + limit.what + " an hour");
}
