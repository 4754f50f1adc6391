/*
 * Finds a class member by name with a linear scan and describes objects for messages; unknown
 * names and indices give -1 and "missing".
 */
#include "game/state/nrbf_graph.h"

namespace nrbf {

int Object::memberIndex(std::string_view name) const {
  if (!cls) return -1;
  for (size_t i = 0; i < cls->memberNames.size(); ++i) {
    if (cls->memberNames[i] == name) return static_cast<int>(i);
  }
  return -1;
}

std::string describeObject(const Graph& graph, uint32_t index) {
  if (index >= graph.objects.size()) return "missing";
  const Object& o = graph.objects[index];
  return o.isClass() ? "\"" + o.cls->name + "\"" : std::string("an array");
}

}  // namespace nrbf
