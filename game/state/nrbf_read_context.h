#pragma once
// What a codec sees while it maps a read graph onto a record: typed access to
// the graph's values and a list of members that did not fit their fields.
#include <string>
#include <string_view>
#include <vector>

#include "game/state/nrbf_graph.h"

namespace nrbf {

class ReadContext {
 public:
  explicit ReadContext(const Graph& graph) : graph_(graph) {}

  // The object `v` refers to, or null.
  const Object* object(const Value& v) const;
  // The class object `v` refers to when its type name, without assembly
  // qualifications, is `canonicalName`; else null.
  const Object* classObject(const Value& v, std::string_view canonicalName) const;
  // The one-dimensional array `v` refers to, or null.
  const Object* oneDimensional(const Value& v) const;
  // The text of a string value, or null.
  const std::string* text(const Value& v) const;
  // The member called `name` of a class object, or null when it is absent.
  const Value* member(const Object& o, std::string_view name) const;

  void enter(std::string_view member) { path_.emplace_back(member); }
  void leave() { path_.pop_back(); }
  // Records that the current member could not be read and was given its zero value.
  void mismatch();
  const std::vector<std::string>& problems() const { return problems_; }

 private:
  const Graph& graph_;
  std::vector<std::string> path_;
  std::vector<std::string> problems_;
};

}  // namespace nrbf
