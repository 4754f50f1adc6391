/*
 * Resolves values against the graph and answers null when the kind, index or shape doesn't fit,
 * which lets codecs reject bad input with a simple pointer test. The returned pointers lead into
 * the graph, so it must outlive them.
 */
#include "game/state/nrbf_read_context.h"

#include "game/state/nrbf_names.h"

namespace nrbf {

const Object* ReadContext::object(const Value& v) const {
  if (v.kind != Value::Kind::Object || v.index >= graph_.objects.size()) return nullptr;
  return &graph_.objects[v.index];
}

const Object* ReadContext::classObject(const Value& v, std::string_view canonicalName) const {
  const Object* o = object(v);
  // Only the stored name is reduced here; the caller must pass one that is already canonical.
  if (!o || !o->isClass() || canonicalTypeName(o->cls->name) != canonicalName) return nullptr;
  return o;
}

const Object* ReadContext::oneDimensional(const Value& v) const {
  const Object* o = object(v);
  if (!o || !o->isArray() || o->lengths.size() != 1) return nullptr;
  return o;
}

const std::string* ReadContext::text(const Value& v) const {
  if (v.kind != Value::Kind::String || v.index >= graph_.strings.size()) return nullptr;
  return &graph_.strings[v.index];
}

const Value* ReadContext::member(const Object& o, std::string_view name) const {
  int i = o.memberIndex(name);
  // The metadata may name more members than the object has values, so the index is checked against
  // both.
  if (i < 0 || static_cast<size_t>(i) >= o.values.size()) return nullptr;
  return &o.values[static_cast<size_t>(i)];
}

void ReadContext::mismatch() {
  std::string where;
  for (const std::string& part : path_) {
    if (!where.empty()) where += '.';
    where += part;
  }
  problems_.push_back(where + ": unexpected type or value, read as zero");
}

}  // namespace nrbf
