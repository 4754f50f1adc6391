#pragma once
// The JSON object mapper of the save records (the cloud copy's documents),
// walking each record's nrbf::Schema: an object with every member in declared
// order, named as in the save file. Date-times are no part of it, neither
// written nor read (a copy carries a date as text where it needs one). A map
// of whole numbers is an object with decimal keys. Reading starts from the
// record it is given: a missing member keeps that value; a member of the
// wrong kind or out of its type's range refuses the whole text, naming the
// member, so a hostile copy never turns into a wrong value.
#include <array>
#include <charconv>
#include <cstdint>
#include <limits>
#include <map>
#include <optional>
#include <string>
#include <tuple>
#include <type_traits>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/date_time.h"
#include "game/state/nrbf_schema.h"

namespace RecordJson {

using Json = nlohmann::ordered_json;

template <nrbf::Record T>
Json write(const T& record);
// False (with the member's name in `error`) when `json` does not map onto `record`.
template <nrbf::Record T>
bool read(const Json& json, T& record, std::string& error);

namespace detail {

template <class T>
struct Codec;

template <class T>
  requires std::is_same_v<T, int32_t> || std::is_same_v<T, int64_t>
struct Codec<T> {
  static Json write(T v) { return v; }
  static bool read(const Json& j, T& out, std::string&) {
    if (j.is_number_unsigned()) {
      const auto v = j.get<uint64_t>();
      if (v > static_cast<uint64_t>(std::numeric_limits<T>::max())) return false;
      out = static_cast<T>(v);
      return true;
    }
    if (!j.is_number_integer()) return false;
    const auto v = j.get<int64_t>();
    if (v < std::numeric_limits<T>::min() || v > std::numeric_limits<T>::max()) return false;
    out = static_cast<T>(v);
    return true;
  }
};

template <>
struct Codec<bool> {
  static Json write(bool v) { return v; }
  static bool read(const Json& j, bool& out, std::string&) {
    if (!j.is_boolean()) return false;
    out = j.get<bool>();
    return true;
  }
};

template <>
struct Codec<float> {
  static Json write(float v) { return v; }
  static bool read(const Json& j, float& out, std::string&) {
    if (!j.is_number()) return false;
    out = j.get<float>();
    return true;
  }
};

template <>
struct Codec<std::string> {
  static Json write(const std::string& v) { return v; }
  static bool read(const Json& j, std::string& out, std::string&) {
    if (!j.is_string()) return false;
    out = j.get<std::string>();
    return true;
  }
};

template <class T>
struct Codec<std::optional<T>> {
  static Json write(const std::optional<T>& v) { return v ? Codec<T>::write(*v) : Json(nullptr); }
  static bool read(const Json& j, std::optional<T>& out, std::string& error) {
    if (j.is_null()) {
      out.reset();
      return true;
    }
    T value = out.value_or(T{});
    if (!Codec<T>::read(j, value, error)) return false;
    out = std::move(value);
    return true;
  }
};

template <class T>
struct Codec<std::vector<T>> {
  static Json write(const std::vector<T>& v) {
    Json out = Json::array();
    for (const T& item : v) out.push_back(Codec<T>::write(item));
    return out;
  }
  static bool read(const Json& j, std::vector<T>& out, std::string& error) {
    if (!j.is_array()) return false;
    std::vector<T> items(j.size());
    for (size_t i = 0; i < j.size(); ++i)
      if (!Codec<T>::read(j[i], items[i], error)) return false;
    out = std::move(items);
    return true;
  }
};

// A fixed row of flags: a shorter array leaves the rest false.
template <size_t N>
struct Codec<std::array<bool, N>> {
  static Json write(const std::array<bool, N>& v) { return Json(v); }
  static bool read(const Json& j, std::array<bool, N>& out, std::string& error) {
    if (!j.is_array() || j.size() > N) return false;
    std::array<bool, N> flags{};
    for (size_t i = 0; i < j.size(); ++i)
      if (!Codec<bool>::read(j[i], flags[i], error)) return false;
    out = flags;
    return true;
  }
};

template <>
struct Codec<std::map<int32_t, int32_t>> {
  static Json write(const std::map<int32_t, int32_t>& v) {
    Json out = Json::object();
    for (const auto& [key, value] : v) out[std::to_string(key)] = value;
    return out;
  }
  static bool read(const Json& j, std::map<int32_t, int32_t>& out, std::string& error) {
    if (!j.is_object()) return false;
    std::map<int32_t, int32_t> entries;
    for (const auto& [text, value] : j.items()) {
      int32_t key = 0;
      auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), key);
      if (text.empty() || ec != std::errc() || end != text.data() + text.size()) return false;
      if (!Codec<int32_t>::read(value, entries[key], error)) return false;
    }
    out = std::move(entries);
    return true;
  }
};

template <nrbf::Record T>
struct Codec<T> {
  static Json write(const T& v) { return RecordJson::write(v); }
  static bool read(const Json& j, T& out, std::string& error) { return RecordJson::read(j, out, error); }
};

}  // namespace detail

template <nrbf::Record T>
Json write(const T& record) {
  Json out = Json::object();
  std::apply(
      [&](const auto&... field) {
        auto one = [&](const auto& f) {
          using M = std::remove_cvref_t<decltype(record.*(f.member))>;
          if constexpr (!std::is_same_v<M, engine::DateTime>)
            out[std::string(f.name)] = detail::Codec<M>::write(record.*(f.member));
        };
        (one(field), ...);
      },
      nrbf::Schema<T>::fields);
  return out;
}

template <nrbf::Record T>
bool read(const Json& json, T& record, std::string& error) {
  if (!json.is_object()) {
    error = std::string(nrbf::Schema<T>::name) + " is not an object";
    return false;
  }
  T out = record;
  bool ok = true;
  std::apply(
      [&](const auto&... field) {
        auto one = [&](const auto& f) {
          using M = std::remove_cvref_t<decltype(out.*(f.member))>;
          if constexpr (!std::is_same_v<M, engine::DateTime>) {
            if (!ok) return;
            auto it = json.find(std::string(f.name));
            if (it == json.end()) return;
            std::string inner;
            if (!detail::Codec<M>::read(*it, out.*(f.member), inner)) {
              error = std::string(nrbf::Schema<T>::name) + "." + std::string(f.name) +
                      (inner.empty() ? " is not of its kind" : ": " + inner);
              ok = false;
            }
          }
        };
        (one(field), ...);
      },
      nrbf::Schema<T>::fields);
  if (ok) record = std::move(out);
  return ok;
}

}  // namespace RecordJson
