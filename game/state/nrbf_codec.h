#pragma once
// Codecs map one C++ field type to its stream form and back:
//   type()   the member's declared type in the class record
//   write()  the value, adding any objects it needs to the graph
//   read()   false when the stream's value does not fit the field
//   zero()   what a missing member reads as (.NET leaves absent fields zeroed;
//            the C# initialisers do not run when a file is read)
// This file holds the scalar, text, optional and record codecs; collections
// are in nrbf_collections.h.
#include <bit>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <type_traits>
#include <vector>

#include "engine/core/date_time.h"
#include "game/state/nrbf_graph_builder.h"
#include "game/state/nrbf_names.h"
#include "game/state/nrbf_read_context.h"
#include "game/state/nrbf_schema.h"

namespace nrbf {

template <class T>
struct Codec;

template <class T, PrimitiveType P>
struct PrimitiveCodec {
  static TypeInfo type() { return TypeInfo::of(P); }
  static Value write(GraphBuilder&, T v) {
    if constexpr (std::is_same_v<T, float>) {
      return Value::primitiveBits(P, std::bit_cast<uint32_t>(v));
    } else if constexpr (std::is_signed_v<T>) {
      return Value::primitiveBits(P, static_cast<uint64_t>(static_cast<std::make_unsigned_t<T>>(v)));
    } else {
      return Value::primitiveBits(P, static_cast<uint64_t>(v));
    }
  }
  static bool read(ReadContext&, const Value& v, T& out) {
    if (v.kind != Value::Kind::Primitive || v.primitive != P) return false;
    if constexpr (std::is_same_v<T, float>) {
      out = std::bit_cast<float>(static_cast<uint32_t>(v.bits));
    } else if constexpr (std::is_same_v<T, bool>) {
      out = v.bits != 0;
    } else {
      out = static_cast<T>(static_cast<std::make_unsigned_t<T>>(v.bits));
    }
    return true;
  }
  static T zero() { return T{}; }
};

template <>
struct Codec<int32_t> : PrimitiveCodec<int32_t, PrimitiveType::Int32> {};
template <>
struct Codec<int64_t> : PrimitiveCodec<int64_t, PrimitiveType::Int64> {};
template <>
struct Codec<bool> : PrimitiveCodec<bool, PrimitiveType::Boolean> {};
template <>
struct Codec<float> : PrimitiveCodec<float, PrimitiveType::Single> {};

// The 64-bit word of the stream: ticks in the low 62 bits, the kind in the top 2.
template <>
struct Codec<engine::DateTime> {
  static constexpr uint64_t TICKS_MASK = (uint64_t{1} << 62) - 1;
  static TypeInfo type() { return TypeInfo::of(PrimitiveType::DateTime); }
  static Value write(GraphBuilder&, const engine::DateTime& v) {
    auto word = static_cast<uint64_t>(v.ticks()) | (static_cast<uint64_t>(v.kind()) << 62);
    return Value::primitiveBits(PrimitiveType::DateTime, word);
  }
  static bool read(ReadContext&, const Value& v, engine::DateTime& out) {
    if (v.kind != Value::Kind::Primitive || v.primitive != PrimitiveType::DateTime) return false;
    auto ticks = static_cast<int64_t>(v.bits & TICKS_MASK);
    if (ticks > engine::DateTime::MAX_TICKS) return false;
    // Kind 3 is .NET's "local, in the repeated hour"; it is local time all the same.
    uint64_t kind = v.bits >> 62;
    out = engine::DateTime(ticks, kind == 1 ? engine::DateTimeKind::Utc
                                  : kind == 0 ? engine::DateTimeKind::Unspecified
                                              : engine::DateTimeKind::Local);
    return true;
  }
  static engine::DateTime zero() { return {}; }
};

// Text that is never null in memory: a null in the stream reads as empty.
template <>
struct Codec<std::string> {
  static TypeInfo type() { return TypeInfo::string(); }
  static Value write(GraphBuilder& b, const std::string& v) { return Value::string(b.addString(v)); }
  static bool read(ReadContext& ctx, const Value& v, std::string& out) {
    if (v.isNull()) {
      out.clear();
      return true;
    }
    const std::string* text = ctx.text(v);
    if (!text) return false;
    out = *text;
    return true;
  }
  static std::string zero() { return {}; }
};

// A reference that may be null: text, a list, a map, a nested record.
template <class T>
struct Codec<std::optional<T>> {
  static TypeInfo type() { return Codec<T>::type(); }
  static Value write(GraphBuilder& b, const std::optional<T>& v) {
    return v ? Codec<T>::write(b, *v) : Value::null();
  }
  static bool read(ReadContext& ctx, const Value& v, std::optional<T>& out) {
    if (v.isNull()) {
      out.reset();
      return true;
    }
    T value = Codec<T>::zero();
    if (!Codec<T>::read(ctx, v, value)) return false;
    out = std::move(value);
    return true;
  }
  static std::optional<T> zero() { return std::nullopt; }
};

// Name of a record type as a generic argument or element type.
template <Record T>
std::string qualifiedRecordName() {
  return qualifiedName(Schema<T>::name, GAME_LIBRARY);
}

template <Record T>
const std::shared_ptr<const ClassInfo>& recordClassInfo() {
  static const std::shared_ptr<const ClassInfo> info = [] {
    auto cls = std::make_shared<ClassInfo>();
    cls->name = std::string(Schema<T>::name);
    cls->library = std::string(GAME_LIBRARY);
    std::apply(
        [&](const auto&... f) {
          (cls->memberNames.emplace_back(f.name), ...);
          (cls->memberTypes.push_back(Codec<std::remove_cvref_t<decltype(std::declval<T>().*(f.member))>>::type()), ...);
        },
        Schema<T>::fields);
    return cls;
  }();
  return info;
}

// A record with every member at its zero value, the base a read starts from.
template <Record T>
T zeroRecord() {
  T out{};
  std::apply(
      [&](const auto&... f) {
        ((out.*(f.member) = Codec<std::remove_cvref_t<decltype(out.*(f.member))>>::zero()), ...);
      },
      Schema<T>::fields);
  return out;
}

template <Record T>
uint32_t writeRecord(GraphBuilder& b, const T& record) {
  std::vector<Value> values;
  values.reserve(std::tuple_size_v<std::remove_cvref_t<decltype(Schema<T>::fields)>>);
  std::apply(
      [&](const auto&... f) {
        (values.push_back(Codec<std::remove_cvref_t<decltype(record.*(f.member))>>::write(b, record.*(f.member))),
         ...);
      },
      Schema<T>::fields);
  return b.addClass(recordClassInfo<T>(), std::move(values));
}

// Members are matched by name; absent ones keep their zero value, and one
// that does not fit its field is zeroed and reported, the rest still read.
template <Record T>
bool readRecord(ReadContext& ctx, const Object& o, T& out) {
  if (!o.isClass() || o.cls->name != Schema<T>::name) return false;
  out = zeroRecord<T>();
  std::apply(
      [&](const auto&... f) {
        auto readOne = [&](const auto& fieldDecl) {
          using M = std::remove_cvref_t<decltype(out.*(fieldDecl.member))>;
          const Value* v = ctx.member(o, fieldDecl.name);
          if (!v) return;
          ctx.enter(fieldDecl.name);
          if (!Codec<M>::read(ctx, *v, out.*(fieldDecl.member))) {
            out.*(fieldDecl.member) = Codec<M>::zero();
            ctx.mismatch();
          }
          ctx.leave();
        };
        (readOne(f), ...);
      },
      Schema<T>::fields);
  return true;
}

template <Record T>
struct Codec<T> {
  static TypeInfo type() { return TypeInfo::gameClass(std::string(Schema<T>::name), std::string(GAME_LIBRARY)); }
  static Value write(GraphBuilder& b, const T& v) { return Value::object(writeRecord(b, v)); }
  static bool read(ReadContext& ctx, const Value& v, T& out) {
    if (v.isNull()) {
      out = zeroRecord<T>();
      return true;
    }
    const Object* o = ctx.object(v);
    return o && readRecord(ctx, *o, out);
  }
  static T zero() { return zeroRecord<T>(); }
};

}  // namespace nrbf
