#pragma once
// Builds a node tree from template JSON (the format is described in
// assets/templates/README.md). A malformed tree gives no node and an error
// naming the node path and the field, so a typo in a layout is found at once.
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/node.h"
#include "engine/resources.h"

namespace engine {

class TemplateBuilder {
 public:
  // Another template's tree by its name (for "use"), or nothing when it is missing.
  using Include = std::function<std::optional<nlohmann::ordered_json>(const std::string& name)>;
  TemplateBuilder(const std::map<std::string, ComponentFactory>& factories, std::string context,
                  Include include = nullptr);
  // The tree, or null with the reason in `error`. `rootName` names the root
  // when the template gives it no name.
  std::unique_ptr<Node> build(const nlohmann::ordered_json& tree, const std::string& rootName, std::string& error);

 private:
  std::unique_ptr<Node> buildNode(const nlohmann::ordered_json& json, const std::string& fallbackName,
                                  const std::string& path);
  bool applyCommon(Node& node, const nlohmann::ordered_json& json, const std::string& path);
  bool applyKind(Node& node, const nlohmann::ordered_json& json, const std::string& path);
  bool addComponents(Node& node, const nlohmann::ordered_json& json, const std::string& path);
  bool fail(const std::string& path, const std::string& message);
  // A node that says {"use": "Pages/harvestPage", ...} stands for that
  // template's root, with the node's own fields over the root's.
  std::optional<nlohmann::ordered_json> expandUse(const nlohmann::ordered_json& json, const std::string& path);

  const std::map<std::string, ComponentFactory>& factories_;
  std::string context_;
  Include include_;
  std::vector<std::string> using_;  // the templates being included, innermost last
  std::optional<std::string> error_;
};

}  // namespace engine
