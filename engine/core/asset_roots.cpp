/*
 * Finds asset files by trying each root folder in order, so an earlier root hides the same path in
 * a later one. Text lookups go through the same search and are remembered until the roots change.
 */
#include "engine/core/asset_roots.h"

#include <filesystem>

#include "engine/core/files.h"
#include "engine/core/log.h"

namespace engine {

AssetRoots& AssetRoots::global() {
  static AssetRoots roots;
  return roots;
}

bool AssetRoots::setRoots(std::vector<std::string> roots) {
  if (roots == roots_) return false;
  roots_ = std::move(roots);
  texts_.clear();
  return true;
}

std::string AssetRoots::locate(const std::string& relativePath) const {
  std::error_code ec;
  for (const auto& root : roots_) {
    std::filesystem::path full = std::filesystem::path(root) / relativePath;
    if (std::filesystem::is_regular_file(full, ec)) return full.string();
  }
  return "";
}

std::optional<std::string> AssetRoots::text(const std::string& name) {
  if (auto it = texts_.find(name); it != texts_.end()) return it->second;
  std::optional<std::string> found;
  for (const std::string& candidate : {name + ".json", name + ".txt", name}) {
    std::string path = locate(candidate);
    if (path.empty()) continue;
    std::string error;
    // The first candidate that exists settles the lookup: if it cannot be read, the remaining
    // names are not tried.
    found = Files::readAll(path, &error);
    if (!found) log::errorOnce("text:" + name, "resources: cannot read text \"" + name + "\" at " + path + ": " + error);
    break;
  }
  if (!found) log::errorOnce("text:" + name, "resources: no text asset \"" + name + "\"");
  // Misses are stored too, so a file added later stays unseen until the cache is cleared.
  texts_[name] = found;
  return found;
}

}  // namespace engine
