#pragma once
// A team as answers show it: its stored fields plus what its members add up
// to (the score is the sum of their levels, the helps the sum of theirs).
#include <cstdint>
#include <optional>

#include "game/MyTeam/protocol/team_json.h"
#include "server/db/database.h"

// The columns readTeam expects, in its order, from teams aliased "t".
#define TEAM_COLUMNS                                                                                           \
  "t.id, t.activity, t.member_count, t.country, t.image, t.required_level, "                                   \
  "(SELECT COALESCE(SUM(m.level), 0) FROM users m WHERE m.team_id = t.id), t.description, t.name, t.team_type, " \
  "(SELECT COALESCE(SUM(m.helps), 0) FROM users m WHERE m.team_id = t.id)"

inline constexpr int64_t MAX_MEMBERS = 50;

MyTeam::TeamData readTeam(const db::Row& row);
std::optional<MyTeam::TeamData> loadTeam(db::Connection& connection, int64_t teamId);
// Team rows as a JSON array.
MyTeam::Json teamsJson(const db::Rows& rows);
