#pragma once
// Collects the objects and strings of a graph for the writer, and hands out
// the objects the .NET runtime shares within one stream (the empty array of
// never-grown lists, the default equality comparer of dictionaries, the
// empty string).
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/state/nrbf_graph.h"

namespace nrbf {

class GraphBuilder {
 public:
  uint32_t addString(std::string text);
  uint32_t addClass(std::shared_ptr<const ClassInfo> cls, std::vector<Value> values, bool valueType = false);
  uint32_t addArray(TypeInfo element, std::vector<int32_t> lengths, ArrayShape shape, std::vector<Value> values);
  // The object stored under `key`, made by `make` on first use.
  uint32_t shared(const std::string& key, const std::function<uint32_t()>& make);
  Graph finish(uint32_t root);

 private:
  Graph graph_;
  std::map<std::string, uint32_t> shared_;
  std::optional<uint32_t> emptyString_;
};

}  // namespace nrbf
