// The writer against byte streams of the reference format document.
#include "game/state/nrbf_writer.h"

#include <gtest/gtest.h>

#include "demo_record.h"
#include "game/state/nrbf_serializer.h"
#include "hex.h"

namespace {

using nrbf::ClassInfo;
using nrbf::GraphBuilder;
using nrbf::PrimitiveType;
using nrbf::TypeInfo;
using nrbf::Value;

// The root always has id 1 here, whatever order the objects were added to the builder.
const std::string HEADER = fromHex("00 01 00 00 00 FF FF FF FF 01 00 00 00 00 00 00 00");
// The library takes id 2, so in streams that contain this record the first other object or string
// gets id 3.
const std::string GAME_LIBRARY_RECORD = fromHex("0C 02 00 00 00") + lps(nrbf::GAME_LIBRARY);

// Members and types are parallel lists: the type at an index describes the name at that index, so
// both need the same length.
std::shared_ptr<const ClassInfo> gameClass(std::string name, std::vector<std::string> members,
                                           std::vector<TypeInfo> types) {
  return std::make_shared<const ClassInfo>(
      ClassInfo{std::move(name), std::string(nrbf::GAME_LIBRARY), std::move(members), std::move(types)});
}

// Both sides go through toHex so that a mismatch prints readable bytes.
TEST(NrbfWriter, DemoRecordMatchesTheReferenceStreamByteForByte) {
  std::string bytes = nrbf::serialize(Demo{});
  EXPECT_EQ(toHex(bytes), toHex(fromHex(DEMO_STREAM_HEX)));
  EXPECT_EQ(bytes.size(), 490u);
}

TEST(NrbfWriter, RepeatedReferencesConsumeIdsExceptRightAfterTheSameInstance) {
  // Fields a="x", b="y", c=a, d="z", n1=A, n2=A, n3=B, n4=A, n5=C.
  GraphBuilder b;
  auto empty = gameClass("E", {}, {});
  uint32_t objA = b.addClass(empty, {});
  uint32_t objB = b.addClass(empty, {});
  uint32_t objC = b.addClass(empty, {});
  // Added once and used for both a and c. Sharing is by this index, which is what makes c a
  // repeated reference.
  uint32_t x = b.addString("x");
  std::vector<std::string> names = {"a", "b", "c", "d", "n1", "n2", "n3", "n4", "n5"};
  // The first four fields are strings; resize fills positions 4 to 8 with the class type for n1 to
  // n5.
  std::vector<TypeInfo> types(4, TypeInfo::string());
  types.resize(9, TypeInfo::gameClass("E", std::string(nrbf::GAME_LIBRARY)));
  std::vector<Value> values = {Value::string(x),          Value::string(b.addString("y")), Value::string(x),
                               Value::string(b.addString("z")), Value::object(objA), Value::object(objA),
                               Value::object(objB),       Value::object(objA),             Value::object(objC)};
  uint32_t root = b.addClass(gameClass("Gaps", names, types), values);
  std::string bytes = nrbf::writeStream(b.finish(root));

  // The root is 1 and the library 2, so x gets 3 and y gets 4. Field c repeats x and uses up 5,
  // which puts z at 6. A gets 7; n2 follows the same instance and uses nothing. B gets 8, n4
  // repeats A and uses up 9, and C gets 10, written 0A. Strings appear in place at first use,
  // while objects are written as references.
  std::string expectedValues = fromHex("06 03 00 00 00") + lps("x") + fromHex("06 04 00 00 00") + lps("y") +
                               fromHex("09 03 00 00 00 06 06 00 00 00") + lps("z") +
                               fromHex("09 07 00 00 00 09 07 00 00 00 09 08 00 00 00 09 07 00 00 00 09 0A 00 00 00");
  EXPECT_NE(bytes.find(expectedValues), std::string::npos) << toHex(bytes);
  // The queued objects follow in the order their ids were handed out.
  std::string tail = fromHex("05 07 00 00 00") + lps("E") + fromHex("00 00 00 00 02 00 00 00") +
                     fromHex("01 08 00 00 00 07 00 00 00 01 0A 00 00 00 07 00 00 00 0B");
  // Only the first E carries its name, member count and library id. B and C are 01 records
  // pointing at the metadata of object 7.
  EXPECT_EQ(bytes.substr(bytes.size() - tail.size()), tail);
}

// The dictionary is object 3, its comparer 4 and its pair array 5. Pairs are written inside the
// array with negative ids, -6 (FA FF FF FF) and -7 (F9 FF FF FF), and the second takes its
// metadata from -6.
TEST(NrbfWriter, DictionaryOfTwoPairsMatchesTheReferenceValueSection) {
  GraphBuilder b;
  Value dict = nrbf::Codec<std::map<int32_t, int32_t>>::write(b, {{1, 10}, {2, 20}});
  auto holder = gameClass("Holder", {"d"}, {nrbf::Codec<std::map<int32_t, int32_t>>::type()});
  uint32_t root = b.addClass(holder, {dict});
  std::string bytes = nrbf::writeStream(b.finish(root));

  std::string i32 = "System.Int32, mscorlib, Version=4.0.0.0, Culture=neutral, PublicKeyToken=b77a5c561934e089";
  std::string comparer = "System.Collections.Generic.GenericEqualityComparer`1[[" + i32 + "]]";
  std::string pair = "System.Collections.Generic.KeyValuePair`2[[" + i32 + "],[" + i32 + "]]";
  // Both names are longer than 127 bytes, so their length prefixes take two bytes: 145 is 91 01
  // and 226 is E2 01.
  ASSERT_EQ(comparer.size(), 145u);
  ASSERT_EQ(pair.size(), 226u);
  std::string expected = fromHex("02 00 00 00 09 04 00 00 00 03 00 00 00 09 05 00 00 00") +
                         fromHex("04 04 00 00 00") + lps(comparer) + fromHex("00 00 00 00") +
                         fromHex("07 05 00 00 00 00 01 00 00 00 02 00 00 00 03") + lps(pair) +
                         fromHex("04 FA FF FF FF") + lps(pair) +
                         fromHex("02 00 00 00 03 6B 65 79 05 76 61 6C 75 65 00 00 08 08") +
                         fromHex("01 00 00 00 0A 00 00 00") +
                         fromHex("01 F9 FF FF FF FA FF FF FF 02 00 00 00 14 00 00 00 0B");
  // Without this check a short result would make the unsigned subtraction below wrap around.
  ASSERT_GE(bytes.size(), expected.size());
  EXPECT_EQ(toHex(bytes.substr(bytes.size() - expected.size())), toHex(expected));
}

// With no entries the KeyValuePairs member is left out of the class itself, not written as null,
// so a reader must accept three members.
TEST(NrbfWriter, EmptyDictionaryHasNoPairsMember) {
  GraphBuilder b;
  Value dict = nrbf::Codec<std::map<int32_t, int32_t>>::write(b, {});
  nrbf::Graph g = b.finish(dict.index);
  const nrbf::Object& o = g.objects[dict.index];
  EXPECT_EQ(o.cls->memberNames, (std::vector<std::string>{"Version", "Comparer", "HashSize"}));
  // Index 2 is HashSize, following the order of the member names checked above.
  EXPECT_EQ(o.values[2], nrbf::int32Value(0));
}

// Cells are in row order, so index = row * 12 + column: cell 1 is (0, 1) and cell 59 is (4, 11).
// The three objects leave 60 - 3 = 57 nulls, each written as its own 0A, unlike the runs used in
// single-dimension arrays.
TEST(NrbfWriter, RectangularArrayWritesOneNullPerEmptyCell) {
  GraphBuilder b;
  auto paster = gameClass("Paster", {"x", "y"}, {TypeInfo::of(PrimitiveType::Int32), TypeInfo::of(PrimitiveType::Int32)});
  std::vector<Value> cells(60);
  cells[0] = Value::object(b.addClass(paster, {nrbf::int32Value(0), nrbf::int32Value(0)}));
  cells[1] = Value::object(b.addClass(paster, {nrbf::int32Value(0), nrbf::int32Value(1)}));
  cells[59] = Value::object(b.addClass(paster, {nrbf::int32Value(4), nrbf::int32Value(11)}));
  uint32_t grid = b.addArray(TypeInfo::gameClass("Paster", std::string(nrbf::GAME_LIBRARY)), {5, 12},
                             nrbf::ArrayShape::Rectangular, cells);
  std::string bytes = nrbf::writeStream(b.finish(grid));

  std::string expected = HEADER + GAME_LIBRARY_RECORD +
                         fromHex("07 01 00 00 00 02 02 00 00 00 05 00 00 00 0C 00 00 00 04") + lps("Paster") +
                         fromHex("02 00 00 00 09 03 00 00 00 09 04 00 00 00") + std::string(57, '\x0A') +
                         fromHex("09 05 00 00 00 05 03 00 00 00") + lps("Paster") + fromHex("02 00 00 00") +
                         lps("x") + lps("y") + fromHex("00 00 08 08 02 00 00 00 00 00 00 00 00 00 00 00") +
                         fromHex("01 04 00 00 00 03 00 00 00 00 00 00 00 01 00 00 00") +
                         fromHex("01 05 00 00 00 03 00 00 00 04 00 00 00 0B 00 00 00 0B");
  EXPECT_EQ(toHex(bytes), toHex(expected));
}

// No game class is involved, so there is no library record and "hi" gets id 2 directly after the
// root. The tail is a single null, which is a plain 0A.
TEST(NrbfWriter, StringListSharesRepeatedInstanceAndRunsTheNullTail) {
  GraphBuilder b;
  uint32_t hi = b.addString("hi");
  std::vector<Value> items = {Value::string(hi), Value::string(b.addString("yo")), Value::string(hi), Value::null()};
  uint32_t array = b.addArray(TypeInfo::string(), {4}, nrbf::ArrayShape::Single, items);
  std::string bytes = nrbf::writeStream(b.finish(array));
  std::string expected = HEADER + fromHex("11 01 00 00 00 04 00 00 00 06 02 00 00 00") + lps("hi") +
                         fromHex("06 03 00 00 00") + lps("yo") + fromHex("09 02 00 00 00 0A 0B");
  EXPECT_EQ(toHex(bytes), toHex(expected));
}

TEST(NrbfWriter, NullRunsUseTheShortestRecord) {
  struct Case {
    int nulls;
    std::string coded;
  };
  // One null is a bare record, 2 to 255 fit a one-byte count, and 256 needs the four-byte count 00
  // 01 00 00.
  const Case cases[] = {{1, fromHex("0A")}, {2, fromHex("0D 02")}, {255, fromHex("0D FF")}, {256, fromHex("0E 00 01 00 00")}};
  for (const Case& c : cases) {
    GraphBuilder b;
    std::vector<Value> items(static_cast<size_t>(c.nulls));
    uint32_t array = b.addArray(TypeInfo::string(), {c.nulls}, nrbf::ArrayShape::Single, items);
    std::string bytes = nrbf::writeStream(b.finish(array));
    // The four length bytes are copied from the output, so this comparison bears on how the nulls
    // are coded.
    std::string expected = HEADER + fromHex("11 01 00 00 00") + bytes.substr(HEADER.size() + 5, 4) + c.coded + "\x0B";
    EXPECT_EQ(toHex(bytes), toHex(expected)) << c.nulls << " nulls";
  }
}

TEST(NrbfWriter, LongStringsGetAMultiByteLengthPrefix) {
  struct Case {
    size_t length;
    std::string prefix;
  };
  // Each prefix byte holds seven bits, lowest first, with the high bit set while more follow. For
  // 300 the low bits are 2C, giving AC, and 300 >> 7 leaves 02. The lengths 127 and 128 sit on
  // either side of the first step.
  const Case cases[] = {{0, fromHex("00")}, {127, fromHex("7F")}, {128, fromHex("80 01")}, {300, fromHex("AC 02")},
                        {16384, fromHex("80 80 01")}};
  for (const Case& c : cases) {
    std::string text(c.length, 'a');
    EXPECT_EQ(lps(text), c.prefix + text);
    GraphBuilder b;
    uint32_t array = b.addArray(TypeInfo::string(), {1}, nrbf::ArrayShape::Single, {Value::string(b.addString(text))});
    std::string bytes = nrbf::writeStream(b.finish(array));
    // The prefix starts 14 bytes past the header: array type and id take 5, the array length 4,
    // the string's type and id 5.
    EXPECT_EQ(bytes.substr(HEADER.size() + 14, c.prefix.size()), c.prefix) << c.length;
  }
}

TEST(NrbfWriter, ListCapacityAndHashSizeFollowTheRuntimeGrowth) {
  struct Case {
    int32_t count, capacity, hashSize;
  };
  // Capacity starts at 4 and doubles, so 5 items need 8 and 18 need 32. The hash size moves
  // through primes once the entries no longer fit: 3 entries stay at 3, the fourth leads to 7, and
  // 8 entries lead to 17.
  const Case cases[] = {{0, 0, 0}, {1, 4, 3}, {3, 4, 3}, {4, 4, 7}, {5, 8, 7}, {8, 8, 17}, {18, 32, 37}, {90, 128, 197}};
  for (const Case& c : cases) {
    EXPECT_EQ(nrbf::listCapacity(c.count), c.capacity) << c.count;
    EXPECT_EQ(nrbf::dictionaryHashSize(c.count), c.hashSize) << c.count;
  }
}

}  // namespace
