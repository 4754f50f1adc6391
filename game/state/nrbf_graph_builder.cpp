/*
 * Fills a Graph by appending and returns the index of each new string or object, which callers
 * wrap in a Value to link it. Nothing checks that values match the class or the array lengths, so
 * callers keep them consistent.
 */
#include "game/state/nrbf_graph_builder.h"

namespace nrbf {

// .NET reads every empty string as the one String.Empty and so writes it once,
// the later ones as references to it.
uint32_t GraphBuilder::addString(std::string text) {
  if (text.empty() && emptyString_) return *emptyString_;
  graph_.strings.push_back(std::move(text));
  // The stored copy is tested because text has already been moved from. Adding "a", "", "" returns
  // 0, 1, 1.
  if (graph_.strings.back().empty()) emptyString_ = static_cast<uint32_t>(graph_.strings.size() - 1);
  return static_cast<uint32_t>(graph_.strings.size() - 1);
}

uint32_t GraphBuilder::addClass(std::shared_ptr<const ClassInfo> cls, std::vector<Value> values, bool valueType) {
  Object o;
  o.kind = Object::Kind::Class;
  o.cls = std::move(cls);
  o.valueType = valueType;
  o.values = std::move(values);
  graph_.objects.push_back(std::move(o));
  return static_cast<uint32_t>(graph_.objects.size() - 1);
}

uint32_t GraphBuilder::addArray(TypeInfo element, std::vector<int32_t> lengths, ArrayShape shape,
                                std::vector<Value> values) {
  Object o;
  o.kind = Object::Kind::Array;
  o.element = std::move(element);
  o.lengths = std::move(lengths);
  o.shape = shape;
  o.values = std::move(values);
  graph_.objects.push_back(std::move(o));
  return static_cast<uint32_t>(graph_.objects.size() - 1);
}

uint32_t GraphBuilder::shared(const std::string& key, const std::function<uint32_t()>& make) {
  auto found = shared_.find(key);
  if (found != shared_.end()) return found->second;
  // make may append objects itself, so the index is recorded only once it returns.
  uint32_t index = make();
  shared_[key] = index;
  return index;
}

Graph GraphBuilder::finish(uint32_t root) {
  graph_.root = root;
  // The graph is moved out, so indices remembered here no longer apply and the builder is
  // finished.
  return std::move(graph_);
}

}  // namespace nrbf
