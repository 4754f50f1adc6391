// Which team server addresses the client uses: https anywhere, plain http
// only on this machine; anything else leaves teams offline with one log line.
#include "game/services/server_address.h"

#include "engine/http.h"
#include "team_client_fixture.h"

namespace {

// Sorts sample addresses into usable, plain remote, unsupported and missing, then checks that a
// client given a plain remote address fails its calls itself, without opening a request.
TEST(TeamAddressCheck, HttpsAnywherePlainHttpOnlyOnThisMachine) {
  struct Case {
    const char* address;
    TeamAddress check;
  };
  const Case cases[] = {
      {"https://teams.example.org/social_app", TeamAddress::Usable},
      {"HTTPS://Teams.Example.org:8443/social_app", TeamAddress::Usable},
      {"http://127.0.0.1:8131/social_app", TeamAddress::Usable},
      {"http://127.1.2.3/social_app", TeamAddress::Usable},
      {"http://localhost:8131/social_app", TeamAddress::Usable},
      {"http://[::1]:8131/social_app", TeamAddress::Usable},
      {"http://teams.example.org/social_app", TeamAddress::PlainRemote},
      {"http://10.0.0.7:8131/social_app", TeamAddress::PlainRemote},
      {"http://127.0.0.1.example.org/social_app", TeamAddress::PlainRemote},
      {"http://localhost.example.org/social_app", TeamAddress::PlainRemote},
      {"http://127.0.0.1@teams.example.org/social_app", TeamAddress::Unsupported},
      {"ftp://127.0.0.1/social_app", TeamAddress::Unsupported},
      {"127.0.0.1:8131/social_app", TeamAddress::Unsupported},
      {"https:///social_app", TeamAddress::Unsupported},
      {"", TeamAddress::Missing},
  };
  for (const Case& c : cases) EXPECT_EQ(checkTeamAddress(c.address), c.check) << c.address;
}

TEST_F(TeamClientTest, APlainRemoteAddressSendsNothingAndSaysSoOnce) {
  TeamManager& m = client("http://teams.example.org/social_app");
  // Counted after the client is set up, so the difference covers just the two calls.
  const uint64_t before = engine::log::lineCount();
  int failed = 0;
  m.GetUserInfo(m.service(), nullptr, [&] { ++failed; });
  m.LeaveTeam(m.service(), nullptr, [&] { ++failed; });
  // No frame has run since the calls, so both failure callbacks came before the calls returned.
  EXPECT_EQ(failed, 2) << "teams are offline";
  EXPECT_EQ(engine::Http::global().inFlight(), 0u);
  EXPECT_EQ(engine::log::lineCount() - before, 1u) << engine::log::lastLine();
  EXPECT_NE(engine::log::lastLine().find("use https"), std::string::npos) << engine::log::lastLine();
}

}  // namespace
