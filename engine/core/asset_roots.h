#pragma once
// The asset folders, searched in order (the generated build/assets first,
// then the committed assets/), and the text assets found in them:
//   text "Maps/map12" -> Maps/map12.json (or .txt, or the bare name).
// Texts are cached for the run; a missing one is logged once and gives no
// value. This part needs no window or device, so the save records and the
// tools read their configuration through it; Resources adds the rest.
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace engine {

class AssetRoots {
 public:
  static AssetRoots& global();

  // True when the roots changed (and the cached texts were dropped).
  bool setRoots(std::vector<std::string> roots);
  const std::vector<std::string>& roots() const { return roots_; }
  // Full path of the first existing file for a relative asset path, or "".
  std::string locate(const std::string& relativePath) const;
  std::optional<std::string> text(const std::string& name);
  void clearTexts() { texts_.clear(); }

 private:
  std::vector<std::string> roots_;
  std::map<std::string, std::optional<std::string>> texts_;
};

}  // namespace engine
