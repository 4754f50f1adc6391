#pragma once
// Codecs of the standard collections the save files use, laid out as .NET
// lays them out: List<T> (`_items` as long as the capacity, `_size`,
// `_version`), Dictionary<int,int> (Version, Comparer, HashSize,
// KeyValuePairs), bool[] and two-dimensional arrays of records.
//
// Capacity, version counters and the hash size are not kept in memory; they
// are derived as a collection filled by appending would have them, so the
// bytes match the standard serializer's for such collections. A saved list
// that is cleared and filled again is an nrbf::List, which keeps them.
#include <array>
#include <map>
#include <string>
#include <vector>

#include "game/state/nrbf_codec.h"

namespace nrbf {

// `_items` length of a List<T> after `count` appends to an empty list: 0, 4, 8, 16, ...
int32_t listCapacity(int32_t count);
// Bucket count of a Dictionary after `count` adds to an empty one: 0, 3, 7, 17, 37, 89, ...
int32_t dictionaryHashSize(int32_t count);
Value int32Value(int32_t v);

template <class E>
struct ListElement;

template <>
struct ListElement<int32_t> {
  static std::string qualified() { return qualifiedName(INT32_TYPE, CORE_LIBRARY); }
  static TypeInfo itemsType() { return TypeInfo::arrayOf(PrimitiveType::Int32); }
  static TypeInfo element() { return TypeInfo::of(PrimitiveType::Int32); }
  static Value padding() { return int32Value(0); }
};

template <>
struct ListElement<std::string> {
  static std::string qualified() { return qualifiedName(STRING_TYPE, CORE_LIBRARY); }
  static TypeInfo itemsType() { return TypeInfo::stringArray(); }
  static TypeInfo element() { return TypeInfo::string(); }
  static Value padding() { return Value::null(); }
};

template <Record T>
struct ListElement<T> {
  static std::string qualified() { return qualifiedRecordName<T>(); }
  static TypeInfo itemsType() {
    return TypeInfo::gameClass(std::string(Schema<T>::name) + "[]", std::string(GAME_LIBRARY));
  }
  static TypeInfo element() { return Codec<T>::type(); }
  static Value padding() { return Value::null(); }
};

// What a List<T> record holds: its elements, the length of its `_items`
// and its `_version`.
template <class E>
struct ListParts {
  std::vector<E> items;
  int32_t capacity = 0;
  int32_t version = 0;
};

// The record of the standard generic list of E.
template <class E>
struct ListRecord {
  static std::string typeName() { return listTypeName(ListElement<E>::qualified()); }

  static Value write(GraphBuilder& b, const ListParts<E>& list) {
    uint32_t items = 0;
    if (list.capacity == 0) {
      // Every never-grown List<T> shares the runtime's one empty array.
      items = b.shared("empty items of " + typeName(), [&] {
        return b.addArray(ListElement<E>::element(), {0}, ArrayShape::Single, {});
      });
    } else {
      std::vector<Value> values;
      values.reserve(static_cast<size_t>(list.capacity));
      for (const E& e : list.items) values.push_back(Codec<E>::write(b, e));
      values.resize(static_cast<size_t>(list.capacity), ListElement<E>::padding());
      items = b.addArray(ListElement<E>::element(), {list.capacity}, ArrayShape::Single, std::move(values));
    }
    static const auto cls = std::make_shared<const ClassInfo>(ClassInfo{
        typeName(),
        {},
        {"_items", "_size", "_version"},
        {ListElement<E>::itemsType(), TypeInfo::of(PrimitiveType::Int32), TypeInfo::of(PrimitiveType::Int32)}});
    auto count = static_cast<int32_t>(list.items.size());
    return Value::object(b.addClass(cls, {Value::object(items), int32Value(count), int32Value(list.version)}));
  }

  // False when `v` is not such a list; a null reads as an empty, never-grown list.
  static bool read(ReadContext& ctx, const Value& v, ListParts<E>& out) {
    out = {};
    if (v.isNull()) return true;
    static const std::string canonical = canonicalTypeName(typeName());
    const Object* list = ctx.classObject(v, canonical);
    if (!list) return false;
    const Value* itemsValue = ctx.member(*list, "_items");
    const Value* sizeValue = ctx.member(*list, "_size");
    int32_t size = 0;
    if (!itemsValue || !sizeValue || !Codec<int32_t>::read(ctx, *sizeValue, size)) return false;
    const Object* items = ctx.oneDimensional(*itemsValue);
    if (!items || size < 0 || static_cast<size_t>(size) > items->values.size()) return false;
    // The version only counts changes: one that is absent or not a number reads as 0.
    if (const Value* version = ctx.member(*list, "_version")) (void)Codec<int32_t>::read(ctx, *version, out.version);
    out.capacity = static_cast<int32_t>(items->values.size());
    out.items.reserve(static_cast<size_t>(size));
    for (int32_t i = 0; i < size; ++i) {
      E element = Codec<E>::zero();
      if (!Codec<E>::read(ctx, items->values[static_cast<size_t>(i)], element)) return false;
      out.items.push_back(std::move(element));
    }
    return true;
  }
};

// A list whose history does not matter: capacity and version are derived
// from the count, as appending to an empty list would leave them.
template <class E>
struct Codec<std::vector<E>> {
  static std::string typeName() { return ListRecord<E>::typeName(); }
  static TypeInfo type() { return TypeInfo::systemClass(typeName()); }
  static Value write(GraphBuilder& b, const std::vector<E>& list) {
    auto count = static_cast<int32_t>(list.size());
    return ListRecord<E>::write(b, {list, listCapacity(count), count});
  }
  static bool read(ReadContext& ctx, const Value& v, std::vector<E>& out) {
    ListParts<E> parts;
    if (!ListRecord<E>::read(ctx, v, parts)) return false;
    out = std::move(parts.items);
    return true;
  }
  static std::vector<E> zero() { return {}; }
};

// A List<T> that keeps its capacity and version as the standard list keeps
// them (Add grows 0, 4, 8, ... and every Add and Clear counts a version),
// for a saved list that is cleared and filled again: it then writes the
// bytes the standard serializer writes for the same history. Elements are
// changed in place through the index, as the standard list's callers change
// the objects it holds, which leaves the version alone.
template <class E>
class List {
 public:
  List() = default;
  size_t size() const { return parts_.items.size(); }
  bool empty() const { return parts_.items.empty(); }
  E& operator[](size_t i) { return parts_.items[i]; }
  const E& operator[](size_t i) const { return parts_.items[i]; }
  auto begin() { return parts_.items.begin(); }
  auto end() { return parts_.items.end(); }
  auto begin() const { return parts_.items.begin(); }
  auto end() const { return parts_.items.end(); }
  int32_t capacity() const { return parts_.capacity; }
  int32_t version() const { return parts_.version; }

  void Add(E element) {
    auto count = static_cast<int32_t>(size());
    if (count == parts_.capacity) parts_.capacity = parts_.capacity == 0 ? 4 : parts_.capacity * 2;
    parts_.items.push_back(std::move(element));
    ++parts_.version;
  }
  void Clear() {
    parts_.items.clear();
    ++parts_.version;
  }

  bool operator==(const List& o) const {
    return parts_.items == o.parts_.items && parts_.capacity == o.parts_.capacity && parts_.version == o.parts_.version;
  }

 private:
  friend struct Codec<List<E>>;
  ListParts<E> parts_;
};

template <class E>
struct Codec<List<E>> {
  static TypeInfo type() { return TypeInfo::systemClass(ListRecord<E>::typeName()); }
  static Value write(GraphBuilder& b, const List<E>& list) { return ListRecord<E>::write(b, list.parts_); }
  static bool read(ReadContext& ctx, const Value& v, List<E>& out) { return ListRecord<E>::read(ctx, v, out.parts_); }
  static List<E> zero() { return {}; }
};

// A bool[] of fixed length in memory; a shorter or null array reads as false
// for the missing flags, extra flags are dropped.
template <size_t N>
struct Codec<std::array<bool, N>> {
  static TypeInfo type() { return TypeInfo::arrayOf(PrimitiveType::Boolean); }
  static Value write(GraphBuilder& b, const std::array<bool, N>& flags) {
    std::vector<Value> values;
    for (bool f : flags) values.push_back(Codec<bool>::write(b, f));
    return Value::object(b.addArray(TypeInfo::of(PrimitiveType::Boolean), {static_cast<int32_t>(N)}, ArrayShape::Single,
                                    std::move(values)));
  }
  static bool read(ReadContext& ctx, const Value& v, std::array<bool, N>& out) {
    out = {};
    if (v.isNull()) return true;
    const Object* array = ctx.oneDimensional(v);
    if (!array || array->element != TypeInfo::of(PrimitiveType::Boolean)) return false;
    for (size_t i = 0; i < N && i < array->values.size(); ++i) out[i] = array->values[i].bits != 0;
    return true;
  }
  static std::array<bool, N> zero() { return {}; }
};

// Dictionary<int,int>. Pairs are written in key order; an empty map is written
// as a never-filled dictionary (no KeyValuePairs member).
template <>
struct Codec<std::map<int32_t, int32_t>> {
  static std::string typeName();
  static TypeInfo type() { return TypeInfo::systemClass(typeName()); }
  static Value write(GraphBuilder& b, const std::map<int32_t, int32_t>& map);
  static bool read(ReadContext& ctx, const Value& v, std::map<int32_t, int32_t>& out);
  static std::map<int32_t, int32_t> zero() { return {}; }
};

// A two-dimensional array of records, e.g. Paster[,]; null cells read as
// zeroed records. An array of another shape is not this grid: its places
// mean other things.
template <Record T, size_t R, size_t C>
struct Codec<std::array<std::array<T, C>, R>> {
  using Grid = std::array<std::array<T, C>, R>;
  static TypeInfo type() {
    return TypeInfo::gameClass(std::string(Schema<T>::name) + "[,]", std::string(GAME_LIBRARY));
  }
  static Value write(GraphBuilder& b, const Grid& grid) {
    std::vector<Value> values;
    values.reserve(R * C);
    for (const auto& row : grid) {
      for (const T& cell : row) values.push_back(Codec<T>::write(b, cell));
    }
    return Value::object(b.addArray(Codec<T>::type(), {static_cast<int32_t>(R), static_cast<int32_t>(C)},
                                    ArrayShape::Rectangular, std::move(values)));
  }
  static bool read(ReadContext& ctx, const Value& v, Grid& out) {
    out = zero();
    if (v.isNull()) return true;
    const Object* array = ctx.object(v);
    if (!array || !array->isArray() || array->lengths.size() != 2) return false;
    if (array->lengths[0] != static_cast<int32_t>(R) || array->lengths[1] != static_cast<int32_t>(C)) return false;
    if (array->values.size() != R * C) return false;
    for (size_t r = 0; r < R; ++r) {
      for (size_t c = 0; c < C; ++c) {
        if (!Codec<T>::read(ctx, array->values[r * C + c], out[r][c])) return false;
      }
    }
    return true;
  }
  static Grid zero() {
    Grid grid;
    for (auto& row : grid) row.fill(zeroRecord<T>());
    return grid;
  }
};

}  // namespace nrbf
