#pragma once
// Codecs of the standard collections the save files use, laid out as .NET
// lays them out: List<T> (`_items` as long as the capacity, `_size`,
// `_version`), Dictionary<int,int> (Version, Comparer, HashSize,
// KeyValuePairs), bool[] and two-dimensional arrays of records.
//
// Capacity, version counters and the hash size are not kept in memory; they
// are derived as a collection filled by appending would have them, so the
// bytes match the standard serializer's for such collections.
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

template <class E>
struct Codec<std::vector<E>> {
  static std::string typeName() { return listTypeName(ListElement<E>::qualified()); }
  static TypeInfo type() { return TypeInfo::systemClass(typeName()); }

  static Value write(GraphBuilder& b, const std::vector<E>& list) {
    auto count = static_cast<int32_t>(list.size());
    uint32_t items = 0;
    if (count == 0) {
      // Every never-grown List<T> shares the runtime's one empty array.
      items = b.shared("empty items of " + typeName(), [&] {
        return b.addArray(ListElement<E>::element(), {0}, ArrayShape::Single, {});
      });
    } else {
      std::vector<Value> values;
      values.reserve(static_cast<size_t>(listCapacity(count)));
      for (const E& e : list) values.push_back(Codec<E>::write(b, e));
      values.resize(static_cast<size_t>(listCapacity(count)), ListElement<E>::padding());
      items = b.addArray(ListElement<E>::element(), {listCapacity(count)}, ArrayShape::Single, std::move(values));
    }
    static const auto cls = std::make_shared<const ClassInfo>(ClassInfo{
        typeName(),
        {},
        {"_items", "_size", "_version"},
        {ListElement<E>::itemsType(), TypeInfo::of(PrimitiveType::Int32), TypeInfo::of(PrimitiveType::Int32)}});
    return Value::object(b.addClass(cls, {Value::object(items), int32Value(count), int32Value(count)}));
  }

  static bool read(ReadContext& ctx, const Value& v, std::vector<E>& out) {
    out.clear();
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
    out.reserve(static_cast<size_t>(size));
    for (int32_t i = 0; i < size; ++i) {
      E element = Codec<E>::zero();
      if (!Codec<E>::read(ctx, items->values[static_cast<size_t>(i)], element)) return false;
      out.push_back(std::move(element));
    }
    return true;
  }

  static std::vector<E> zero() { return {}; }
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

// A two-dimensional array of records, e.g. Paster[,]; null cells read as zeroed records.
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
    auto rows = static_cast<size_t>(array->lengths[0]);
    auto cols = static_cast<size_t>(array->lengths[1]);
    for (size_t r = 0; r < R && r < rows; ++r) {
      for (size_t c = 0; c < C && c < cols; ++c) {
        if (!Codec<T>::read(ctx, array->values[r * cols + c], out[r][c])) return false;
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
