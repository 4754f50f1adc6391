/*
 * Loads the challenge pages' settings and measures by simulated play how often a challenge level
 * is won. Each deal is played twice, once by a player who only clears the board and once by one
 * who also follows the target streak. Worker threads count into their own tallies, which are
 * summed at the end and turned into rates with confidence intervals.
 */
#include "tools/levelgen/challenge_rating.h"

#include <fstream>
#include <sstream>

#include "game/table/rules/target_player.h"

namespace {

// An empty file gives an empty string, not nullopt, so it is left to the parser to judge it.
std::optional<std::string> readText(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// The file of a resource name ("data/reward3" -> DIR/reward3.json).
std::string fileOf(const std::string& dir, const std::string& resource) {
  // A name without a slash is used whole, because npos + 1 wraps round to 0.
  return dir + "/" + resource.substr(resource.rfind('/') + 1) + ".json";
}

// On failure one line is added to the faults and out keeps its old value.
template <class Record, class Parse>
bool readOne(const std::string& path, Record& out, std::vector<std::string>& faults, Parse parse) {
  const auto text = readText(path);
  if (!text) {
    faults.push_back(path + ": missing");
    return false;
  }
  std::string error;
  auto record = parse(*text, error);
  if (!record) {
    faults.push_back(path + ": " + error);
    return false;
  }
  out = std::move(*record);
  return true;
}

struct Tally {
  int plain = 0, board = 0, target = 0, challenge = 0;
};

RateShare share(int wins, int deals) {
  RateShare s;
  s.wins = wins;
  // The cast comes before the division, since 600 / 2000 in whole numbers would give 0 instead of
  // 0.3.
  s.rate = deals > 0 ? static_cast<double>(wins) / deals : 0;
  wilsonInterval(wins, deals, s.low, s.high);
  return s;
}

}  // namespace

std::optional<ChallengeConfigs> readChallengeConfigs(const std::string& dir, std::vector<std::string>& faults) {
  ChallengeConfigs configs;
  bool ok = true;
  for (int32_t page = 0; page < CHALLENGE_PAGES; ++page) {
    const auto p = static_cast<size_t>(page);
    // Using &= rather than && keeps reading after a failure, so one run lists the faults of every
    // page.
    ok &= readOne(fileOf(dir, challengeConfigName(page)), configs.pages[p], faults,
                  [page](const std::string& text, std::string& error) { return parseChallengeConfig(text, page, error); });
    ok &= readOne(fileOf(dir, challengeRewardName(page)), configs.gifts[p], faults,
                  [](const std::string& text, std::string& error) { return parseRewardConfig(text, error); });
  }
  if (!ok) return std::nullopt;
  return configs;
}

TargetRating rateChallenge(const MapData& map, int32_t level, const std::vector<TargetData>& target,
                           const RatingOptions& options) {
  // One tally per worker index lets the deals be counted without a lock.
  std::vector<Tally> tallies(static_cast<size_t>(std::max(1, options.threads)));
  const DealPlayer plain{[](const TableModel& model) { return chooseVisibleMove(model); }, nullptr};
  forEachDeal(options.deals, options.threads, [&](int t, int deal) {
    Tally& sum = tallies[static_cast<size_t>(t)];
    sum.plain += playDealWith(map, level, options.seed, deal, false, plain).won ? 1 : 0;
    // The streak follows the plays as the challenge screen's tracker does: a
    // tapped card that became current was played, a draw breaks the run.
    TargetStreak streak(target);
    // Both callbacks share this deal's streak: the second updates it after a move, and the first
    // reads the new position to choose the next.
    const DealPlayer aiming{
        [&streak](const TableModel& model) { return chooseTargetMove(model, streak.target(), streak.curTargetIndex()); },
        [&streak](const TableModel& model, const PlayerMove& move) {
          if (move.kind == PlayerMove::Kind::Draw)
            streak.breakStreak();
          else if (model.current() == move.card)
            streak.play(model.card(move.card).asMatchCard());
        }};
    const bool cleared = playDealWith(map, level, options.seed, deal, false, aiming).won;
    sum.board += cleared ? 1 : 0;
    sum.target += streak.complete() ? 1 : 0;
    // This has to be counted game by game. Out of 100 deals, 60 cleared boards and 50 met targets
    // could mean anything from 10 to 50 games with both.
    sum.challenge += cleared && streak.complete() ? 1 : 0;
  });
  Tally all;
  for (const Tally& t : tallies) {
    all.plain += t.plain;
    all.board += t.board;
    all.target += t.target;
    all.challenge += t.challenge;
  }
  TargetRating r;
  r.deals = options.deals;
  r.plain = share(all.plain, r.deals);
  r.board = share(all.board, r.deals);
  r.target = share(all.target, r.deals);
  r.challenge = share(all.challenge, r.deals);
  return r;
}
