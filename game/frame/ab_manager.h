#pragma once
// Named sprite bundles. A bundle is a folder of sprites: "team/teamlogo" is
// every sprite under sprites/team/teamlogo/, and its assets are named by file
// name ("logo_3" -> sprite "team/teamlogo/logo_3"). Loaded bundles are cached.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "game/frame/base_singelton.h"

class AssetBundle {
 public:
  AssetBundle(std::string name, std::vector<std::string> assetNames);
  const std::string& name() const { return name_; }
  // The asset names, sorted.
  const std::vector<std::string>& GetAllAssetNames() const { return assetNames_; }
  bool Contains(const std::string& asset) const;
  // The sprite resource name of an asset, or "" when the bundle has no such asset.
  std::string LoadAsset(const std::string& asset) const;

 private:
  std::string name_;
  std::vector<std::string> assetNames_;
};

class ABManager : public BaseSingelton<ABManager> {
 public:
  // Where bundles live, relative to the resource roots.
  std::string filePath = "sprites/";

  // The cached bundle, or loads and caches it; null when no root has the folder.
  AssetBundle* GetBundle(const std::string& name);
  void LoadFromFile(const std::string& name);
  // Listing a folder takes no time worth a thread: the bundle is loaded now.
  AssetBundle* LoadFromFileAsync(const std::string& name);
  // Caches a bundle loaded elsewhere unless the name is cached already.
  void AddBundle(const std::string& name, std::unique_ptr<AssetBundle> bundle);
  void UnLoadAsset(const std::string& name);
  bool IsCached(const std::string& name) const { return bundles_.contains(name); }

 private:
  friend class BaseSingelton<ABManager>;
  ABManager() = default;
  std::unique_ptr<AssetBundle> load(const std::string& name) const;

  std::map<std::string, std::unique_ptr<AssetBundle>> bundles_;
};
