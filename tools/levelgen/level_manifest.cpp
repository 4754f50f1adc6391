/*
 * Turns the build's level summaries into a manifest, writes it as JSON text, reads it back and
 * looks for neighbours with the same family. Families are stored by position, number 1 at index 0,
 * with map levels and challenges in separate lists. Writer and reader must agree on the three JSON
 * keys, because a missing one makes the whole manifest unreadable.
 */
#include "tools/levelgen/level_manifest.h"

#include <nlohmann/json.hpp>

#include "tools/levelgen/generation.h"
#include "tools/levelgen/level_file.h"

namespace {

void familiesNextDoor(const std::vector<std::string>& families, const std::string& what,
                      std::vector<std::string>& faults) {
  // Entry i belongs to number i + 1, so i = 4 compares numbers 4 and 5 and the message can use i
  // and i + 1 directly.
  for (size_t i = 1; i < families.size(); ++i) {
    const std::string& family = families[i];
    // Empty names are numbers without a recorded family, so two of them side by side are no match.
    if (family.empty() || family == HAND_MADE_FAMILY || family != families[i - 1]) continue;
    faults.push_back(what + " " + std::to_string(i) + " and " + std::to_string(i + 1) + " share the family " + family);
  }
}

}  // namespace

LevelManifest manifestOf(const std::vector<LevelSummary>& levels) {
  LevelManifest m;
  for (const LevelSummary& s : levels) {
    auto& families = s.challenge ? m.challengeFamilies : m.mapFamilies;
    // The list grows to the highest number seen, so summaries may come in any order: number 5
    // arriving first makes five entries, four of them empty until filled. Numbers must start at 1,
    // as the index is one less.
    if (families.size() < static_cast<size_t>(s.number)) families.resize(static_cast<size_t>(s.number));
    families[static_cast<size_t>(s.number - 1)] = s.family;
    if (s.handMade) m.handMade.insert(s.number);
  }
  return m;
}

std::string manifestText(const LevelManifest& manifest) {
  nlohmann::ordered_json doc;
  doc["handMade"] = manifest.handMade;
  doc["mapFamilies"] = manifest.mapFamilies;
  doc["challengeFamilies"] = manifest.challengeFamilies;
  return doc.dump(1) + "\n";
}

std::optional<LevelManifest> readManifest(const std::string& dir, std::string& error) {
  const std::string path = dir + "/" + LEVEL_MANIFEST;
  const auto text = readTextFile(path);
  if (!text) {
    error = path + ": cannot be read";
    return std::nullopt;
  }
  // With exceptions turned off here, bad JSON gives a discarded value. Missing keys and wrong
  // types still throw below, and both paths end in the same error.
  const auto doc = nlohmann::json::parse(*text, nullptr, false);
  LevelManifest m;
  bool read = !doc.is_discarded();
  try {
    if (read) {
      m.handMade = doc.at("handMade").get<std::set<int32_t>>();
      m.mapFamilies = doc.at("mapFamilies").get<std::vector<std::string>>();
      m.challengeFamilies = doc.at("challengeFamilies").get<std::vector<std::string>>();
    }
  } catch (const nlohmann::json::exception&) {
    read = false;
  }
  if (!read) {
    error = path + ": not a manifest written by levelgen generate";
    return std::nullopt;
  }
  // Reached only when all three members were read, so a half-filled manifest is never returned.
  return m;
}

std::vector<std::string> neighbourFaults(const LevelManifest& manifest) {
  std::vector<std::string> faults;
  familiesNextDoor(manifest.mapFamilies, "levels", faults);
  familiesNextDoor(manifest.challengeFamilies, "challenges", faults);
  return faults;
}
