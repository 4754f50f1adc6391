// The reader on hand-made streams: the reference document's example, files in
// the style of other runtime versions, and hostile input.
#include "game/state/nrbf_reader.h"

#include <gtest/gtest.h>

#include "demo_record.h"
#include "game/state/game_data.h"
#include "game/state/nrbf_serializer.h"
#include "game/state/treasure_data.h"
#include "hex.h"

namespace {

// Record type 00, root object id 1, header id -1, then format version 1.0: seventeen bytes in all.
// Every fixture built on it must therefore give the object it wants as root the id 1.
const std::string HEADER = fromHex("00 01 00 00 00 FF FF FF FF 01 00 00 00 00 00 00 00");

// Little-endian, as the format stores integers. The cast to unsigned comes before the shift so
// that a negative value shifts in zeros: -5 becomes FB FF FF FF.
std::string i32(int32_t v) {
  std::string out;
  for (int i = 0; i < 4; ++i) out += static_cast<char>((static_cast<uint32_t>(v) >> (8 * i)) & 0xFF);
  return out;
}

std::string errorOf(const std::string& bytes) { return nrbf::readStream(bytes).error; }

// Demo{} holds the values written in the stream, so changing a default in Demo breaks this
// comparison unless the hex changes with it.
TEST(NrbfReader, ReadsTheReferenceExampleStream) {
  auto decoded = nrbf::deserialize<Demo>(fromHex(DEMO_STREAM_HEX));
  ASSERT_TRUE(decoded.value) << decoded.error;
  EXPECT_EQ(*decoded.value, Demo{});
  EXPECT_TRUE(decoded.problems.empty());
}

// A TreasureData as an older runtime writes it: core library version 2.0,
// positive ids for inline pairs, a four-member dictionary, members in another
// order with one this build does not know, and a stray library record.
std::string olderRuntimeTreasure() {
  std::string core = "mscorlib, Version=2.0.0.0, Culture=neutral, PublicKeyToken=b77a5c561934e089";
  std::string i32name = "System.Int32, " + core;
  std::string dict = "System.Collections.Generic.Dictionary`2[[" + i32name + "],[" + i32name + "]]";
  std::string comparer = "System.Collections.Generic.GenericEqualityComparer`1[[" + i32name + "]]";
  std::string pair = "System.Collections.Generic.KeyValuePair`2[[" + i32name + "],[" + i32name + "]]";
  // Object 1 declares three primitives (01 Boolean, 08 Int32, 08 Int32) and a system class, then
  // library id 2. Its values are true, 42, -5 for the unknown "extra", and a reference to object
  // 3. That dictionary refers on to comparer 4 and pair array 5. The first pair, id 6, carries
  // member names and types; the second, id 7, is a 01 record that borrows them from id 6 and holds
  // only its values 9 and 2.
  return HEADER + fromHex("0C 02 00 00 00") + lps(nrbf::GAME_LIBRARY) +
         fromHex("05 01 00 00 00") + lps("TreasureData") + i32(4) + lps("isOver") + lps("diamondNum") +
         lps("extra") + lps("exchangeDict") + fromHex("00 00 00 03 01 08 08") + lps(dict) + i32(2) +
         fromHex("01") + i32(42) + i32(-5) + fromHex("09 03 00 00 00") +
         fromHex("04 03 00 00 00") + lps(dict) + i32(4) + lps("Version") + lps("Comparer") + lps("HashSize") +
         lps("KeyValuePairs") + fromHex("00 03 00 03 08") + lps(comparer) + fromHex("08") + lps(pair + "[]") +
         i32(2) + fromHex("09 04 00 00 00") + i32(12) + fromHex("09 05 00 00 00") +
         fromHex("0C 09 00 00 00") + lps("Other, Version=1.0.0.0") +
         fromHex("04 04 00 00 00") + lps(comparer) + i32(0) +
         fromHex("07 05 00 00 00 00 01 00 00 00 02 00 00 00 03") + lps(pair) +
         fromHex("04 06 00 00 00") + lps(pair) + i32(2) + lps("key") + lps("value") + fromHex("00 00 08 08") +
         i32(7) + i32(1) + fromHex("01 07 00 00 00 06 00 00 00") + i32(9) + i32(2) + fromHex("0B");
}

TEST(NrbfReader, ReadsFilesOfOtherRuntimeVersionsByMemberName) {
  // Bytes after the end record do not make the read fail; they are ignored for the value.
  auto decoded = nrbf::deserialize<TreasureData>(olderRuntimeTreasure() + "trailing");
  ASSERT_TRUE(decoded.value) << decoded.error;
  EXPECT_EQ(decoded.value->diamondNum, 42);
  EXPECT_TRUE(decoded.value->isOver);
  EXPECT_EQ(decoded.value->exchangeDict, (std::map<int32_t, int32_t>{{7, 1}, {9, 2}}));
  // The stream with one extra byte gives exactly one warning, so the stray library record inside
  // it must not add a second.
  EXPECT_EQ(nrbf::readStream(olderRuntimeTreasure() + "x").warnings.size(), 1u);
}

// Two allowances are checked at once: a library record may stand between a class's metadata and
// its first member value, and an Int32 array may come as the general array record 07 instead of
// the primitive array record 0F.
TEST(NrbfReader, AcceptsPrimitiveItemsAsBinaryArrayAndLibrariesBetweenValues) {
  std::string list = "System.Collections.Generic.List`1[[System.Int32, mscorlib, Version=4.0.0.0, Culture=neutral, "
                     "PublicKeyToken=b77a5c561934e089]]";
  std::string bytes = HEADER + fromHex("04 01 00 00 00") + lps(list) + i32(3) + lps("_items") + lps("_size") +
                      lps("_version") + fromHex("07 00 00 08 08 08") + fromHex("0C 02 00 00 00") + lps("Any") +
                      fromHex("09 03 00 00 00") + i32(2) + i32(9) +
                      fromHex("07 03 00 00 00 00 01 00 00 00 03 00 00 00 00 08") + i32(5) + i32(6) + i32(0) +
                      fromHex("0B");
  auto decoded = nrbf::deserialize<std::vector<int32_t>>(bytes);
  ASSERT_TRUE(decoded.value) << decoded.error;
  // The backing array holds 5, 6 and 0, but _size is 2, so the third slot is spare capacity and
  // must not reach the vector.
  EXPECT_EQ(*decoded.value, (std::vector<int32_t>{5, 6}));
}

// The only member of object 1 refers back to object 1. Reading the graph merely resolves the id,
// so it succeeds; decoding finds a GameData where a list belongs, leaves the member unset and
// reports one problem instead of following the loop.
TEST(NrbfReader, ReferenceCyclesReadAsAGraphButNotAsARecord) {
  std::string bytes = HEADER + fromHex("0C 02 00 00 00") + lps("Lib") + fromHex("05 01 00 00 00") + lps("GameData") +
                      i32(1) + lps("haveCardbgList") + fromHex("04") + lps("GameData") + i32(2) + i32(2) +
                      fromHex("09 01 00 00 00 0B");
  ASSERT_TRUE(nrbf::readStream(bytes).graph);
  auto decoded = nrbf::deserialize<GameData>(bytes);
  ASSERT_TRUE(decoded.value);
  EXPECT_EQ(decoded.value->haveCardbgList, std::nullopt);
  EXPECT_EQ(decoded.problems.size(), 1u);
}

// A readable stream with an unexpected root sets wrongRoot, which lets a caller tell it apart from
// damaged bytes. The message quotes the class name that was found.
TEST(NrbfReader, ARootOfAnotherTypeIsReportedAsSuch) {
  auto decoded = nrbf::deserialize<GameData>(fromHex(DEMO_STREAM_HEX));
  EXPECT_FALSE(decoded.value);
  EXPECT_TRUE(decoded.wrongRoot);
  EXPECT_NE(decoded.error.find("\"Demo\""), std::string::npos) << decoded.error;
}

// The loop stops one byte short of the full stream, so even the longest prefix, which lacks just
// the end record, must give an error and no graph.
TEST(NrbfReader, EveryTruncationOfAValidStreamFailsCleanly) {
  std::string full = fromHex(DEMO_STREAM_HEX);
  for (size_t n = 0; n < full.size(); ++n) {
    nrbf::ReadResult r = nrbf::readStream(full.substr(0, n));
    EXPECT_FALSE(r.graph) << "prefix of " << n << " bytes";
    EXPECT_FALSE(r.error.empty());
  }
}

// Builds a chain of objects of class N, each held inline as member m of the one before. The root
// carries the metadata; every further level is a 01 record that reuses it. With depth 2 the ids
// are 1, 2 and 3, and the innermost m is null.
std::string deeplyNested(int depth) {
  std::string bytes = HEADER + fromHex("04 01 00 00 00") + lps("N") + i32(1) + lps("m") + fromHex("03") + lps("N");
  for (int i = 0; i < depth; ++i) bytes += fromHex("01") + i32(2 + i) + i32(1);
  return bytes + fromHex("0A 0B");
}

TEST(NrbfReader, RejectsHostileStreamsWithAClearError) {
  struct Case {
    const char* what;
    std::string bytes;
    // A fragment that must occur somewhere in the message, so wording around it and the offset may
    // change freely.
    const char* error;
  };
  // Sizes are declared far beyond the bytes that follow: the rectangular array asks for 65535 x
  // 65535 cells, about 4.29 billion, and must be refused from its dimensions. In the null run
  // cases the array has 2 slots, so 0D 05 claims five nulls and overruns, while 0D 00 claims none
  // and is refused as well. The two "root object id 1 not found" cases differ: one has no object
  // 1, the other has a string there, which does not count as a root.
  const Case cases[] = {
      {"empty", "", "stream ends early"},
      {"other format", fromHex("7B 22 61 22 7D"), "not an MS-NRBF stream"},
      {"no end record", HEADER, "before the end record"},
      {"string past the end", HEADER + fromHex("06 03 00 00 00 FF FF FF FF 07 41"), "beyond the end"},
      {"overlong length prefix", HEADER + fromHex("06 03 00 00 00 FF FF FF FF FF 01"), "string length out of range"},
      {"huge primitive array", HEADER + fromHex("0F 01 00 00 00 FF FF FF 7F 08 00 00"), "beyond the end"},
      {"negative array length", HEADER + fromHex("11 01 00 00 00 FF FF FF FF"), "negative array length"},
      {"huge rectangular array", HEADER + fromHex("07 01 00 00 00 02 02 00 00 00 FF FF 00 00 FF FF 00 00 01"),
       "larger than the stream allows"},
      {"huge rank", HEADER + fromHex("07 01 00 00 00 02 FF FF FF 7F"), "invalid array rank"},
      {"huge member count", HEADER + fromHex("04 01 00 00 00") + lps("X") + i32(0x7FFFFFFF), "member count"},
      {"unknown record", HEADER + fromHex("63"), "unexpected record type 0x63"},
      {"members without types", HEADER + fromHex("02 01 00 00 00"), "not supported"},
      {"remoting record", HEADER + fromHex("15"), "unexpected record type 0x15"},
      {"invalid member type", HEADER + fromHex("04 01 00 00 00") + lps("X") + i32(1) + lps("a") + fromHex("09"),
       "invalid member type"},
      {"invalid primitive", HEADER + fromHex("04 01 00 00 00") + lps("X") + i32(1) + lps("a") + fromHex("00 12"),
       "invalid primitive type"},
      {"unknown library", HEADER + fromHex("05 01 00 00 00") + lps("X") + i32(0) + i32(7), "unknown library id 7"},
      {"metadata not seen", HEADER + fromHex("01 01 00 00 00 05 00 00 00"), "not seen before"},
      {"dangling reference",
       HEADER + fromHex("04 01 00 00 00") + lps("X") + i32(1) + lps("a") + fromHex("01 09 63 00 00 00 0B"),
       "unknown object id 99"},
      {"duplicate id", HEADER + fromHex("06 03 00 00 00") + lps("a") + fromHex("06 03 00 00 00") + lps("b"),
       "duplicate object id 3"},
      {"library id taken", HEADER + fromHex("06 03 00 00 00") + lps("a") + fromHex("0C 03 00 00 00") + lps("L"),
       "duplicate library id 3"},
      {"missing root", HEADER + fromHex("06 05 00 00 00") + lps("a") + fromHex("0B"), "root object id 1 not found"},
      {"string as root", HEADER + fromHex("06 01 00 00 00") + lps("a") + fromHex("0B"), "root object id 1 not found"},
      {"null run overruns", HEADER + fromHex("11 01 00 00 00 02 00 00 00 0D 05"), "overruns the array"},
      {"empty null run", HEADER + fromHex("11 01 00 00 00 02 00 00 00 0D 00"), "invalid null run"},
      {"null run in a member",
       HEADER + fromHex("04 01 00 00 00") + lps("X") + i32(1) + lps("a") + fromHex("01 0D 02"), "outside an array"},
      {"bad character", HEADER + fromHex("0F 01 00 00 00 01 00 00 00 03 FF"), "invalid UTF-8"},
      {"object id zero", HEADER + fromHex("06 00 00 00 00") + lps("a"), "object id 0"},
      {"endless nesting", deeplyNested(100), "nested too deeply"},
  };
  for (const Case& c : cases) {
    std::string error = errorOf(c.bytes);
    EXPECT_NE(error.find(c.error), std::string::npos) << c.what << ": got \"" << error << "\"";
  }
}

// The header fills offsets 0 to 16 and the bad type byte sits at 17. The reported 18 is the
// position after that byte has been consumed.
TEST(NrbfReader, ErrorsTellTheOffset) {
  EXPECT_EQ(errorOf(HEADER + fromHex("63")), "unexpected record type 0x63 at offset 18");
}

// Together with the refused depth of 100 this brackets the nesting limit: it may move, but 40
// levels must stay readable.
TEST(NrbfReader, ModerateNestingStillReads) { EXPECT_TRUE(nrbf::readStream(deeplyNested(40)).graph); }

}  // namespace
