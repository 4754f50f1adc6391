// Random sequences of operations from many players, straight into the
// service: after each one the team rules still hold in the database.
#include <random>

#include <gtest/gtest.h>

#include "game/MyTeam/protocol/team_json.h"
#include "server/team_service.h"
#include "support/test_database.h"
#include "support/test_server.h"

namespace {

using namespace server_test;
using MyTeam::Json;

// Each query counts the rows that break one rule.
constexpr db::Sql BROKEN_RULES[] = {
    {"rule_size", "SELECT COUNT(*) FROM teams WHERE member_count > 50 OR member_count < 1"},
    {"rule_count",
     "SELECT COUNT(*) FROM teams t WHERE t.member_count <> (SELECT COUNT(*) FROM users u WHERE u.team_id = t.id)"},
    {"rule_one_leader",
     "SELECT COUNT(*) FROM teams t WHERE (SELECT COUNT(*) FROM users u WHERE u.team_id = t.id AND u.is_leader = 1) "
     "<> 1"},
    {"rule_no_team_no_lead", "SELECT COUNT(*) FROM users WHERE team_id IS NULL AND is_leader <> 0"},
    {"rule_helps", "SELECT COUNT(*) FROM lives WHERE help_count > 3 OR help_count < 0"},
    {"rule_help_rows",
     "SELECT COUNT(*) FROM lives l WHERE l.help_count <> (SELECT COUNT(*) FROM helps h WHERE h.lives_id = l.id)"},
    {"rule_lives_team",
     "SELECT COUNT(*) FROM lives l JOIN users u ON u.id = l.user_id WHERE u.team_id IS NULL OR u.team_id <> l.team_id"},
    {"rule_daily", "SELECT COUNT(*) FROM users WHERE helps_today > 10"},
};

// A fixed group of players performs randomly chosen operations by calling the service in process,
// with no network between. Many of them are refused, which is fine: what matters is that the
// counting queries above find no broken row after each step. The random source, the manual clock
// and the database are shared by the whole run, so a step depends on all the steps before it. A
// tally of accepted operations shows at the end that the run was not mostly refusals.
class TeamInvariants : public ::testing::Test {
 protected:
  TestDatabase database;
  // Time moves when the test advances it, so waiting periods and daily limits do not depend on how
  // fast the machine runs.
  ManualClock clock{START_MILLIS};
  // The limits are set very high so that 64 sign-ups in a row are not held back.
  TeamService service{database.database(), clock, SignupLimitSettings{1'000'000, 1'000'000}};
  // The fixed seed makes a failing sequence come back on the next run. A different standard
  // library may still give another sequence, because it is free to implement
  // uniform_int_distribution in its own way.
  std::mt19937 random{20260302};

  std::map<std::string, int> succeeded;  // by path

  Json call(const std::string& method, const std::string& path, const std::string& body, const std::string& token) {
    ApiRequest request{method, "/social_app" + path, {}, token, body, ""};
    ApiResponse response = service.handle(request);
    // A refused operation still has status 200 and reports the refusal in its code, so random
    // calls that break a rule of the game do not fail here.
    EXPECT_EQ(response.status, 200) << path;
    // Cutting the path at its first digit puts requests for different ids under one key:
    // "/app/lives/17/help" counts as "/app/lives/", and "/app/lives/delete/17" as
    // "/app/lives/delete/". A path without digits is kept whole.
    if (response.code == 0) ++succeeded[path.substr(0, path.find_first_of("0123456789"))];
    return Json::parse(response.body);
  }
  // Gives 0 to count - 1. The count must be at least 1, so anyOf() must not be given an empty
  // list.
  int pick(int count) { return std::uniform_int_distribution<int>(0, count - 1)(random); }
  template <class T>
  const T& anyOf(const std::vector<T>& items) {
    return items[static_cast<size_t>(pick(static_cast<int>(items.size())))];
  }
  // The ids of a list the player's own team shows ({} without a team).
  std::vector<int64_t> teamList(const std::string& token, const std::string& path) {
    int64_t teamId = call("GET", "/app/user/info/me", "", token)["data"]["teamId"];
    std::vector<int64_t> found;
    if (teamId == 0) return found;
    // Built by hand because call() leaves the query parameters empty; this also keeps these
    // lookups out of the `succeeded` tally. The limit of 100 is above the 50 members a team may
    // have.
    ApiRequest request{"GET", "/social_app" + path, {{"teamId", std::to_string(teamId)}, {"limit", "100"}}, token, "", ""};
    Json answer = Json::parse(service.handle(request).body);
    for (const Json& entry : answer["data"]["list"]) found.push_back(entry["id"]);
    return found;
  }

  // Looks at the tables directly, so a wrong row is found even if the service's answers would not
  // show it. As earlier steps passed, the step in the message is the one that broke the rule.
  void expectRulesHold(int step, const std::string& operation) {
    database.database().read([&](db::Connection& c) {
      for (const db::Sql& rule : BROKEN_RULES)
        EXPECT_EQ(c.query(rule, {}).at(0).integer(0), 0) << rule.name << " after step " << step << " " << operation;
    });
  }
};

TEST_F(TeamInvariants, RandomOperationsKeepEveryTeamRule) {
  std::vector<std::string> tokens;
  // 64 players are more than one team can hold, and the numbered identities are the same in every
  // run.
  for (int i = 0; i < 64; ++i) {
    Json login = call("POST", "/app/google/login", MyTeam::toText(MyTeam::Identity{"invariants-device-" + std::to_string(i)}), "");
    tokens.push_back(login["data"]["token"]);
  }
  // Repeated names act as weights: a join is 3 of the 17 entries, so about 530 of the 3000 steps
  // are joins.
  const std::vector<std::string> operations = {"create", "join", "join",  "join", "leave", "kick",  "kick",
                                               "kick",   "level", "chat",  "lives", "help",  "help",  "delete",
                                               "robot",  "edit",  "credit"};
  for (int step = 0; step < 3000; ++step) {
    const std::string& op = anyOf(operations);
    const std::string& token = anyOf(tokens);
    // Keeping to the ids 1 to 6 crowds the players into a few teams. The id may belong to no team,
    // which tests the refusal.
    std::string team = std::to_string(1 + pick(6));
    if (op == "create") {
      // Three teams in four are open, and the required level is 0, 50 or 100, which the random
      // levels of 1 to 200 fall on both sides of.
      call("POST", "/app/team/save", R"({"teamName":"Team )" + team + R"(","teamType":")" +
                                         (pick(4) ? "Open" : "Close") + R"(","requiredLevel":)" +
                                         std::to_string(50 * pick(3)) + "}",
           token);
    } else if (op == "join") {
      call("POST", "/app/user/team/save", R"({"teamId":)" + team + "}", token);
    } else if (op == "leave") {
      call("POST", "/app/user/team/leave", "", token);
    } else if (op == "kick") {
      // Nothing here checks that the caller leads the team or differs from the member drawn; those
      // cases are left to the service.
      auto members = teamList(token, "/app/user/teams/list");
      if (!members.empty())
        call("POST", "/app/team/kick_out", R"({"kickOutUserId":)" + std::to_string(anyOf(members)) + "}", token);
    } else if (op == "level") {
      call("POST", "/app/user/update/level", R"({"level":)" + std::to_string(1 + pick(200)) + "}", token);
    } else if (op == "chat") {
      call("POST", "/app/chat/save", R"({"descn":"hi"})", token);
    } else if (op == "lives") {
      call("POST", "/app/lives/save", "{}", token);
    } else if (op == "help" || op == "delete") {
      auto requests = teamList(token, "/app/lives/list");
      // With no request to choose from, id 1 is tried anyway; it may be missing or belong to
      // another team, and the rules must hold then too.
      std::string id = requests.empty() ? "1" : std::to_string(anyOf(requests));
      call("POST", op == "help" ? "/app/lives/" + id + "/help" : "/app/lives/delete/" + id, "", token);
    } else if (op == "robot") {
      call("POST", "/app/user/help_by_robot/", "123", token);
    } else if (op == "edit") {
      call("POST", "/app/team/update/" + team, R"({"teamType":"Open","requiredLevel":0})", token);
    } else if (op == "credit") {
      call("POST", "/app/user/update/helps", R"({"helps":1})", token);
    }
    // About one step in ten jumps four hours and the others move 1 to 120 seconds. That averages
    // near 25 minutes a step, so 3000 steps cover some 50 days and cross many daily limits.
    clock.advance(pick(10) == 0 ? 4LL * 3600 * 1000 : 1000LL * (1 + pick(120)));
    expectRulesHold(step, op);
    // Stops at the first broken rule, because the bad row would stay and be reported again after
    // every later step.
    if (HasFailure()) break;
  }
  // The sequence did reach the interesting cases.
  const std::pair<const char*, int> reached[] = {
      {"/app/team/save", 10},       {"/app/user/team/save", 50}, {"/app/user/team/leave", 30},
      {"/app/team/kick_out", 10},   {"/app/lives/save", 30},     {"/app/lives/", 30},
      {"/app/lives/delete/", 3},    {"/app/chat/save", 30},
  };
  // The keys have the shortened form that call() stores, so "/app/lives/" stands for accepted
  // helps. A path that never succeeded reads as 0 from the map and fails.
  for (const auto& [path, least] : reached) EXPECT_GE(succeeded[path], least) << path;
}

}  // namespace
