#pragma once
// The in-memory form of one MS-NRBF stream: the objects it holds, their
// members and values, in stream order. The writer turns such a graph into the
// bytes the standard .NET serializer produces; the reader builds one from any
// stream; the record codecs map graphs to and from the game's records.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace nrbf {

enum class RecordType : uint8_t {
  SerializedStreamHeader = 0,
  ClassWithId = 1,
  SystemClassWithMembers = 2,
  ClassWithMembers = 3,
  SystemClassWithMembersAndTypes = 4,
  ClassWithMembersAndTypes = 5,
  BinaryObjectString = 6,
  BinaryArray = 7,
  MemberPrimitiveTyped = 8,
  MemberReference = 9,
  ObjectNull = 10,
  MessageEnd = 11,
  BinaryLibrary = 12,
  ObjectNullMultiple256 = 13,
  ObjectNullMultiple = 14,
  ArraySinglePrimitive = 15,
  ArraySingleObject = 16,
  ArraySingleString = 17,
};

enum class BinaryType : uint8_t {
  Primitive = 0,
  String = 1,
  Object = 2,
  SystemClass = 3,
  Class = 4,
  ObjectArray = 5,
  StringArray = 6,
  PrimitiveArray = 7,
};

enum class PrimitiveType : uint8_t {
  None = 0,
  Boolean = 1,
  Byte = 2,
  Char = 3,
  Decimal = 5,
  Double = 6,
  Int16 = 7,
  Int32 = 8,
  Int64 = 9,
  SByte = 10,
  Single = 11,
  TimeSpan = 12,
  DateTime = 13,
  UInt16 = 14,
  UInt32 = 15,
  UInt64 = 16,
  Null = 17,
  String = 18,
};

enum class ArrayShape : uint8_t {
  Single = 0,
  Jagged = 1,
  Rectangular = 2,
  SingleOffset = 3,
  JaggedOffset = 4,
  RectangularOffset = 5,
};

// The declared type of a member or of array elements: the BinaryType and its
// additional information.
struct TypeInfo {
  BinaryType kind = BinaryType::Primitive;
  PrimitiveType primitive = PrimitiveType::None;  // Primitive, PrimitiveArray
  std::string className;                          // SystemClass, Class
  std::string library;                            // Class: the library's full name

  static TypeInfo of(PrimitiveType p) { return {BinaryType::Primitive, p, {}, {}}; }
  static TypeInfo arrayOf(PrimitiveType p) { return {BinaryType::PrimitiveArray, p, {}, {}}; }
  static TypeInfo string() { return {BinaryType::String, PrimitiveType::None, {}, {}}; }
  static TypeInfo stringArray() { return {BinaryType::StringArray, PrimitiveType::None, {}, {}}; }
  static TypeInfo systemClass(std::string name) {
    return {BinaryType::SystemClass, PrimitiveType::None, std::move(name), {}};
  }
  static TypeInfo gameClass(std::string name, std::string library) {
    return {BinaryType::Class, PrimitiveType::None, std::move(name), std::move(library)};
  }
  bool operator==(const TypeInfo&) const = default;
};

// One member value or array element.
struct Value {
  enum class Kind : uint8_t { Null, Primitive, String, Object };
  Kind kind = Kind::Null;
  PrimitiveType primitive = PrimitiveType::None;
  uint32_t index = 0;  // String: Graph::strings; Object: Graph::objects; Decimal: its text in Graph::strings
  uint64_t bits = 0;   // Primitive: integers as two's complement, floats as IEEE bits, Char as code point

  static Value null() { return {}; }
  static Value primitiveBits(PrimitiveType p, uint64_t bits) { return {Kind::Primitive, p, 0, bits}; }
  static Value string(uint32_t index) { return {Kind::String, PrimitiveType::None, index, 0}; }
  static Value object(uint32_t index) { return {Kind::Object, PrimitiveType::None, index, 0}; }
  bool isNull() const { return kind == Kind::Null; }
  bool operator==(const Value&) const = default;
};

// Class metadata; every instance written with ClassWithId shares its first record's.
struct ClassInfo {
  std::string name;
  std::string library;  // empty for the core library (a "system" class)
  std::vector<std::string> memberNames;
  std::vector<TypeInfo> memberTypes;

  bool operator==(const ClassInfo&) const = default;
};

struct Object {
  enum class Kind : uint8_t { Class, Array };
  Kind kind = Kind::Class;
  int32_t id = 0;  // the id in the stream it was read from (0 for built graphs)

  // Class
  std::shared_ptr<const ClassInfo> cls;
  bool valueType = false;  // a struct written inline with a negative id

  // Array
  ArrayShape shape = ArrayShape::Single;
  std::vector<int32_t> lengths;
  std::vector<int32_t> lowerBounds;
  TypeInfo element;

  std::vector<Value> values;  // members in declared order, or elements in row-major order

  bool isClass() const { return kind == Kind::Class; }
  bool isArray() const { return kind == Kind::Array; }
  // Index of the member called `name`, or -1.
  int memberIndex(std::string_view name) const;
};

struct Graph {
  std::vector<Object> objects;
  std::vector<std::string> strings;
  uint32_t root = 0;
};

// An object for messages: its quoted type name, or "an array".
std::string describeObject(const Graph& graph, uint32_t index);

}  // namespace nrbf
