/*
 * Reads the packaged list of logo names and turns a name into a sprite path only when the list
 * holds it. sprite asks listed, which searches what names returns, so an unknown name ends as an
 * empty string.
 */
#include "game/MyTeam/team_logos.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/resources.h"

const std::vector<std::string>& TeamLogos::starters() {
  static const std::vector<std::string> names = {"teamlogo_board_golden", "teamlogo_pattern_rocket01",
                                                 "teamlogo_pattern_palm01", "teamlogo_pattern_icecone02",
                                                 "teamlogo_pattern_sun02"};
  return names;
}

std::vector<std::string> TeamLogos::names() {
  std::vector<std::string> out;
  auto text = engine::Resources::global().text(LIST);
  // Parsing with exceptions off gives a discarded value for broken text, and a missing file gives
  // null. Neither is an array, so both end in the logged error below.
  auto json = text ? nlohmann::json::parse(*text, nullptr, false) : nlohmann::json();
  if (!json.is_array()) {
    engine::log::errorOnce("team:logos", std::string(LIST) + ": the list of team logos is missing or not an array");
    return out;
  }
  for (const auto& name : json)
    if (name.is_string()) out.push_back(name.get<std::string>());
  // listed uses a binary search, which needs this order.
  std::sort(out.begin(), out.end());
  return out;
}

bool TeamLogos::listed(const std::string& name) {
  if (name.empty()) return false;
  // The list is read and parsed anew on each call, so a caller with many names to check does
  // better to call names() once.
  const std::vector<std::string> all = names();
  return std::binary_search(all.begin(), all.end(), name);
}

std::string TeamLogos::sprite(const std::string& name) { return listed(name) ? FOLDER + name : ""; }
