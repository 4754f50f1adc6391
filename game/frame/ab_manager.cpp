/*
 * Lists the PNG files of a named folder across the resource roots and caches the result as a
 * bundle. GetBundle() is the central path: it returns the cached bundle or calls load(), and both
 * LoadFromFile variants go through it. The cache owns the bundles, so a returned pointer is good
 * only until UnLoadAsset() removes that name.
 */
#include "game/frame/ab_manager.h"

#include <algorithm>
#include <filesystem>
#include <set>

#include "engine/core/log.h"
#include "engine/resources.h"

AssetBundle::AssetBundle(std::string name, std::vector<std::string> assetNames)
    : name_(std::move(name)), assetNames_(std::move(assetNames)) {
  // Contains() does a binary search, which needs sorted names.
  std::sort(assetNames_.begin(), assetNames_.end());
}

bool AssetBundle::Contains(const std::string& asset) const {
  return std::binary_search(assetNames_.begin(), assetNames_.end(), asset);
}

std::string AssetBundle::LoadAsset(const std::string& asset) const {
  return Contains(asset) ? name_ + "/" + asset : "";
}

// Merges the folder from all roots; the set keeps a name found in two roots once. A folder without
// PNG files still gives an empty bundle, and null means that no root has the folder.
std::unique_ptr<AssetBundle> ABManager::load(const std::string& name) const {
  // Every root may add sprites to the folder (generated and committed ones).
  std::set<std::string> assets;
  bool found = false;
  for (const std::string& root : engine::Resources::global().roots()) {
    std::filesystem::path folder = std::filesystem::path(root) / (filePath + name);
    // With an error code, a missing or unreadable folder tests as false instead of throwing, and
    // the root is skipped.
    std::error_code ec;
    if (!std::filesystem::is_directory(folder, ec)) continue;
    found = true;
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec))
      if (entry.is_regular_file(ec) && entry.path().extension() == ".png") assets.insert(entry.path().stem().string());
  }
  if (!found) {
    engine::log::errorOnce("bundle:" + name, "no sprite bundle '" + name + "' under " + filePath);
    return nullptr;
  }
  return std::make_unique<AssetBundle>(name, std::vector<std::string>(assets.begin(), assets.end()));
}

AssetBundle* ABManager::GetBundle(const std::string& name) {
  if (auto it = bundles_.find(name); it != bundles_.end()) return it->second.get();
  std::unique_ptr<AssetBundle> bundle = load(name);
  // Failures are not cached, so a later call looks for the folder again.
  if (!bundle) return nullptr;
  return bundles_.emplace(name, std::move(bundle)).first->second.get();
}

void ABManager::LoadFromFile(const std::string& name) { GetBundle(name); }

AssetBundle* ABManager::LoadFromFileAsync(const std::string& name) { return GetBundle(name); }

void ABManager::AddBundle(const std::string& name, std::unique_ptr<AssetBundle> bundle) {
  // A cached bundle is not replaced, since callers may hold pointers to it; the one passed in is
  // then discarded.
  if (bundle && !bundles_.contains(name)) bundles_.emplace(name, std::move(bundle));
}

void ABManager::UnLoadAsset(const std::string& name) { bundles_.erase(name); }
