/*
 * Checks a content folder and collects what is wrong with it into one report. The manifest comes
 * first, because its list of hand-made levels decides how the level files are judged. A pool of
 * threads then checks the level files, and after it has finished, the map lists, the challenge
 * track and the rating summary are checked on the calling thread. The last two run only when their
 * paths are given. The findings are sorted at the end.
 */
#include "tools/levelgen/content_check.h"

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <filesystem>
#include <mutex>
#include <set>
#include <thread>

#include "game/table/rules/challenge_config.h"
#include "tools/levelgen/challenge_rating.h"
#include "tools/levelgen/generation.h"
#include "tools/levelgen/level_builder.h"
#include "tools/levelgen/level_check.h"
#include "tools/levelgen/level_file.h"
#include "tools/levelgen/level_manifest.h"
#include "tools/levelgen/map_lists.h"
#include "game/screens/map_scenes.h"
#include "tools/levelgen/report.h"

namespace {

// The ranges depend on the numeric order of the reward types, so a type added outside them is
// reported until it is listed here.
bool knownReward(int32_t r) {
  return (r >= MapReward::None && r <= MapReward::Flower) || r == MapReward::SceneChest ||
         (r >= MapReward::DailyVideo && r <= MapReward::LastSingleVideo);
}

// "27.5 %".
std::string percent(double share) {
  char text[16];
  std::snprintf(text, sizeof text, "%.1f %%", 100 * share);
  return text;
}

}  // namespace

// If the summary can't be read, the error goes to malformed and no rating is judged.
std::vector<std::string> ratingFaults(const std::string& summaryPath, const std::set<int32_t>& handMade,
                                      std::vector<std::string>& malformed) {
  std::vector<std::string> faults;
  std::string error;
  const auto levels = readSummary(summaryPath, error);
  if (!levels) {
    malformed.push_back(error);
    return faults;
  }
  for (const LevelSummary& s : *levels) {
    const std::string name = summaryPath + ": " + (s.challenge ? "challenge " : "level ") + std::to_string(s.number);
    if (s.rating.winRate < LOWEST_WIN_RATE) faults.push_back(name + " is rated below the lowest win rate");
    // Challenge numbers are separate from map level numbers, so the hand-made set is not consulted
    // for them. Hand-made levels have no band to meet, only the lowest win rate.
    const bool tuned = s.challenge || !handMade.count(s.number);
    if (tuned && (s.rating.winRate < s.band.low || s.rating.winRate > s.band.high))
      faults.push_back(name + " is rated outside its band");
  }
  return faults;
}

std::vector<std::string> mapListFaults(const std::string& dataDir, std::vector<std::string>& malformed) {
  std::vector<std::string> faults;
  for (const MapListFile& expected : mapListFiles()) {
    const std::string path = dataDir + "/" + expected.name + ".json";
    const auto text = readTextFile(path);
    if (!text) {
      faults.push_back(path + ": missing");
      continue;
    }
    const auto parsed = parseLvDataList(*text, path);
    if (!parsed) {
      malformed.push_back(parsed.error);
      continue;
    }
    const auto& list = parsed.value->list;
    // Several scenes may read the same list, and its length has to match the button count of each.
    for (int scene : expected.scenes) {
      const int32_t buttons = MapScenes::all()[static_cast<size_t>(scene)].buttons();
      if (static_cast<int32_t>(list.size()) != buttons)
        faults.push_back(path + ": " + std::to_string(list.size()) + " entries for scene " + std::to_string(scene) +
                         "'s " + std::to_string(buttons) + " buttons");
    }
    // The checks below need a last entry.
    if (list.empty()) continue;
    if (list.back().rewardType != MapReward::SceneChest) faults.push_back(path + ": the last button has no scene chest");
    for (size_t k = 0; k < list.size(); ++k) {
      const LvData& d = list[k];
      if (!knownReward(d.rewardType))
        faults.push_back(path + ": button " + std::to_string(k) + " has reward type " + std::to_string(d.rewardType));
      if (d.difficulty != 0 && d.difficulty != 1)
        faults.push_back(path + ": button " + std::to_string(k) + " has difficulty " + std::to_string(d.difficulty));
      // Together with the check of the last button, this allows exactly one scene chest per list,
      // at its end.
      if (k + 1 < list.size() && d.rewardType == MapReward::SceneChest)
        faults.push_back(path + ": button " + std::to_string(k) + " has a scene chest before the last button");
      // Every scene reading the file plays its hard levels on the hard buttons.
      for (int scene : expected.scenes) {
        // For a scene whose first level is 21, button 4 stands for level 25. Button 0 is left out
        // of the comparison.
        const int32_t level = MapScenes::all()[static_cast<size_t>(scene)].first + static_cast<int32_t>(k);
        if (k > 0 && (d.difficulty == 1) != isHardLevel(level))
          faults.push_back(path + ": button " + std::to_string(k) + " of scene " + std::to_string(scene) +
                           " disagrees with level " + std::to_string(level) + "'s hardness");
      }
    }
  }
  return faults;
}

CheckReport checkContent(const CheckOptions& o) {
  CheckReport report;
  // Hand-made levels come from both the option's folder and the manifest. The set must be complete
  // before the items are listed, since each item's generated flag is taken from it.
  std::set<int32_t> hand = handMadeLevels(o.handDir);
  std::string manifestError;
  if (!std::filesystem::exists(o.dir + "/" + LEVEL_MANIFEST)) {
    report.faults.push_back(o.dir + "/" + LEVEL_MANIFEST + ": missing");
  } else if (const auto manifest = readManifest(o.dir, manifestError)) {
    hand.insert(manifest->handMade.begin(), manifest->handMade.end());
    for (const std::string& f : neighbourFaults(*manifest)) report.faults.push_back(o.dir + "/" + LEVEL_MANIFEST + ": " + f);
  } else {
    report.malformed.push_back(manifestError);
  }
  ++report.filesChecked;
  struct Item {
    std::string path;
    int32_t number, rulesLevel;
    bool challenge, generated;
  };
  std::vector<Item> items;
  for (int32_t n = 1; n <= o.lastLevel; ++n)
    items.push_back({o.dir + "/Maps/map" + std::to_string(n) + ".json", n, n, false, hand.count(n) == 0});
  for (int32_t c = 1; c <= o.lastChallenge; ++c)
    items.push_back({o.dir + "/challenge_maps/map" + std::to_string(c) + ".json", c, challengeRulesLevel(c), true, true});
  std::mutex lock;
  std::atomic<size_t> next{0};
  // Each worker has its own solver and takes the next index from the shared counter, so no file is
  // checked twice.
  auto work = [&] {
    DealSolver solver;
    for (size_t i = next++; i < items.size(); i = next++) {
      const Item& item = items[i];
      // A file that isn't there is a fault, while one that is there but can't be read counts as
      // malformed.
      if (!std::filesystem::exists(item.path)) {
        std::lock_guard<std::mutex> hold(lock);
        ++report.filesChecked;
        report.faults.push_back(item.path + ": missing");
        continue;
      }
      const auto map = readMapDataFile(item.path);
      std::vector<std::string> faults;
      // The costly check runs before the lock is taken; holding it here would make the workers
      // wait for each other.
      if (map)
        faults = checkLevel(*map.value, {item.number, item.rulesLevel, item.challenge, item.generated}, solver).faults;
      std::lock_guard<std::mutex> hold(lock);
      ++report.filesChecked;
      if (!map) {
        report.malformed.push_back(map.error);
        continue;
      }
      for (const std::string& f : faults) report.faults.push_back(item.path + ": " + f);
    }
  };
  std::vector<std::thread> pool;
  for (int t = 0; t < std::max(1, o.threads); ++t) pool.emplace_back(work);
  // The code below writes to the report without the lock, so all workers must have ended by here.
  for (std::thread& t : pool) t.join();
  for (const std::string& f : mapListFaults(o.dir + "/data", report.malformed)) report.faults.push_back(f);
  if (!o.configDir.empty()) {
    for (const std::string& f : challengeTrackFaults(o)) report.faults.push_back(f);
    // Each page has two files, its configuration and its reward, so seven pages add 14.
    report.filesChecked += 2 * CHALLENGE_PAGES;
  }
  if (!o.summary.empty()) {
    for (const std::string& f : ratingFaults(o.summary, hand, report.malformed)) report.faults.push_back(f);
    ++report.filesChecked;
  }
  report.filesChecked += static_cast<int>(mapListFiles().size());
  // Workers finish in varying order, and sorting makes the output the same from run to run. The
  // order is by text, so map10 comes before map2.
  std::sort(report.malformed.begin(), report.malformed.end());
  std::sort(report.faults.begin(), report.faults.end());
  return report;
}

// Reads the configurations, then plays each challenge level with its own target and reports those
// below the bar. With no target deals, only the configurations are checked.
std::vector<std::string> challengeTrackFaults(const CheckOptions& o) {
  std::vector<std::string> faults;
  const auto configs = readChallengeConfigs(o.configDir, faults);
  if (!configs || o.targetDeals <= 0) return faults;
  for (int32_t c = 1; c <= o.lastChallenge; ++c) {
    const std::string path = o.dir + "/challenge_maps/map" + std::to_string(c) + ".json";
    const auto map = readMapDataFile(path);
    if (!map) continue;  // the layout check above names it
    // Challenges count from 1, pages and entries from 0: challenge 23 is entry 2 of page 2.
    const ChallengeData& level = configs->pages[static_cast<size_t>((c - 1) / CHALLENGE_PAGE_SIZE)]
                                     .data[static_cast<size_t>((c - 1) % CHALLENGE_PAGE_SIZE)];
    const TargetRating r =
        rateChallenge(*map.value, challengeRulesLevel(c), level.target, {.deals = o.targetDeals, .threads = o.threads});
    // The low end of the interval has to reach the bar, not the rate itself. At 2000 deals a rate
    // of 31 % has a low end of about 29 %, so it is reported although it lies above 30 %.
    if (r.challenge.low < CHALLENGE_RATE_BAR)
      faults.push_back(path + ": challenge " + level.level + " (" + level.txt + ") is won " + percent(r.challenge.rate) +
                       " of " + std::to_string(r.deals) + " deals with its target, 95 % from " +
                       percent(r.challenge.low) + ": under the bar of " + percent(CHALLENGE_RATE_BAR));
  }
  return faults;
}
