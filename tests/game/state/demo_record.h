/*
 * Gives the serializer tests a small record with a known encoding: the struct holds the values,
 * the schema tells the serializer which members to write under which names, and the hex text is
 * the expected stream. The three belong together, so a changed default, name or field order no
 * longer fits the stream. The text has to be turned into bytes before it is compared or decoded.
 */
#pragma once
// The reference format document's worked example class, as a record of ours:
//   class Demo { int a = 1; string s = "hi"; string n = null; bool f = true;
//                List<int> l = new List<int>(4) { 7 }; DateTime d = (0001-01-01, Local); }
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/date_time.h"
#include "game/state/nrbf_schema.h"

// The default values are part of the fixture, since the stream describes a default Demo. The
// optional members keep null apart from empty: s holds a text while n is null. For l, the vector
// holds just the one element and not the capacity of 4.
struct Demo {
  int32_t a = 1;
  std::optional<std::string> s = "hi";
  std::optional<std::string> n;
  bool f = true;
  std::optional<std::vector<int32_t>> l = std::vector<int32_t>{7};
  engine::DateTime d{0, engine::DateTimeKind::Local};
  bool operator==(const Demo&) const = default;
};

// The specialization must be visible before a Demo is first serialized or read. Fields are listed
// in the order of the class, each name paired with a pointer to its member.
template <>
struct nrbf::Schema<Demo> {
  static constexpr std::string_view name = "Demo";
  static constexpr auto fields = std::make_tuple(field("a", &Demo::a), field("s", &Demo::s), field("n", &Demo::n),
                                                 field("f", &Demo::f), field("l", &Demo::l), field("d", &Demo::d));
};

// The document's 490-byte stream of a default Demo, copied from its hex listing.
inline constexpr std::string_view DEMO_STREAM_HEX =
    "00 01 00 00 00 FF FF FF FF 01 00 00 00 00 00 00"
    "00 0C 02 00 00 00 46 41 73 73 65 6D 62 6C 79 2D"
    "43 53 68 61 72 70 2C 20 56 65 72 73 69 6F 6E 3D"
    "30 2E 30 2E 30 2E 30 2C 20 43 75 6C 74 75 72 65"
    "3D 6E 65 75 74 72 61 6C 2C 20 50 75 62 6C 69 63"
    "4B 65 79 54 6F 6B 65 6E 3D 6E 75 6C 6C 05 01 00"
    "00 00 04 44 65 6D 6F 06 00 00 00 01 61 01 73 01"
    "6E 01 66 01 6C 01 64 00 01 01 00 03 00 08 01 7E"
    "53 79 73 74 65 6D 2E 43 6F 6C 6C 65 63 74 69 6F"
    "6E 73 2E 47 65 6E 65 72 69 63 2E 4C 69 73 74 60"
    "31 5B 5B 53 79 73 74 65 6D 2E 49 6E 74 33 32 2C"
    "20 6D 73 63 6F 72 6C 69 62 2C 20 56 65 72 73 69"
    "6F 6E 3D 34 2E 30 2E 30 2E 30 2C 20 43 75 6C 74"
    "75 72 65 3D 6E 65 75 74 72 61 6C 2C 20 50 75 62"
    "6C 69 63 4B 65 79 54 6F 6B 65 6E 3D 62 37 37 61"
    "35 63 35 36 31 39 33 34 65 30 38 39 5D 5D 0D 02"
    "00 00 00 01 00 00 00 06 03 00 00 00 02 68 69 0A"
    "01 09 04 00 00 00 00 00 00 00 00 00 00 80 04 04"
    "00 00 00 7E 53 79 73 74 65 6D 2E 43 6F 6C 6C 65"
    "63 74 69 6F 6E 73 2E 47 65 6E 65 72 69 63 2E 4C"
    "69 73 74 60 31 5B 5B 53 79 73 74 65 6D 2E 49 6E"
    "74 33 32 2C 20 6D 73 63 6F 72 6C 69 62 2C 20 56"
    "65 72 73 69 6F 6E 3D 34 2E 30 2E 30 2E 30 2C 20"
    "43 75 6C 74 75 72 65 3D 6E 65 75 74 72 61 6C 2C"
    "20 50 75 62 6C 69 63 4B 65 79 54 6F 6B 65 6E 3D"
    "62 37 37 61 35 63 35 36 31 39 33 34 65 30 38 39"
    "5D 5D 03 00 00 00 06 5F 69 74 65 6D 73 05 5F 73"
    "69 7A 65 08 5F 76 65 72 73 69 6F 6E 07 00 00 08"
    "08 08 09 05 00 00 00 01 00 00 00 01 00 00 00 0F"
    "05 00 00 00 04 00 00 00 08 07 00 00 00 00 00 00"
    "00 00 00 00 00 00 00 00 00 0B";
