#pragma once
// What the build made of each level, written beside the content: which map
// levels are hand-made (the build copies those in) and each level's family of
// pictures. The checker reads it to hold every file to the rules of what it
// is, and to see that neighbouring levels never share a look.
#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <vector>

struct LevelSummary;

constexpr const char* LEVEL_MANIFEST = "level_manifest.json";
constexpr const char* HAND_MADE_FAMILY = "hand-made";

struct LevelManifest {
  std::set<int32_t> handMade;
  std::vector<std::string> mapFamilies;        // level 1 first
  std::vector<std::string> challengeFamilies;  // challenge 1 first
};

LevelManifest manifestOf(const std::vector<LevelSummary>& levels);
std::string manifestText(const LevelManifest& manifest);
// The manifest in a content folder, or the reason it cannot be read.
std::optional<LevelManifest> readManifest(const std::string& dir, std::string& error);
// Two neighbours of one family (hand-made levels have looks of their own).
std::vector<std::string> neighbourFaults(const LevelManifest& manifest);
