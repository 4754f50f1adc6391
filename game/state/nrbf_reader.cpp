/*
 * Turns the bytes of one MS-NRBF stream into a Graph in one forward pass, followed by a linking
 * step. A loop over the top-level records hands object records to the class, string or array
 * routine; slots inside classes and arrays can hold further records, so these routines call each
 * other recursively. Objects and strings land in flat vectors addressed by index, and a map leads
 * from stream ids to those indexes. References are only noted during the pass and filled in once
 * the end record has been read. A failure travels up as false to run, which then delivers an error
 * and no graph.
 */
#include "game/state/nrbf_reader.h"

#include <memory>
#include <unordered_map>

#include "game/state/nrbf_input.h"

namespace nrbf {
namespace {

// Inline records (value types, arrays in member slots) nest; hostile files nest them without end.
constexpr int MAX_DEPTH = 64;
constexpr int32_t MAX_RANK = 32;

std::string hexByte(uint8_t b) {
  static const char* digits = "0123456789ABCDEF";
  return std::string("0x") + digits[b >> 4] + digits[b & 15];
}

// Gives the exact width of the fixed-size types and a lower bound for the others: a Char takes at
// least one UTF-8 byte and a Decimal at least its length prefix. readArray uses it to reject
// impossible counts and readPrimitive to read fixed-size values, so the widths must match
// putPrimitive in the writer.
int minimumSize(PrimitiveType p) {
  switch (p) {
    case PrimitiveType::Int16:
    case PrimitiveType::UInt16: return 2;
    case PrimitiveType::Int32:
    case PrimitiveType::UInt32:
    case PrimitiveType::Single: return 4;
    case PrimitiveType::Int64:
    case PrimitiveType::UInt64:
    case PrimitiveType::Double:
    case PrimitiveType::TimeSpan:
    case PrimitiveType::DateTime: return 8;
    default: return 1;
  }
}

bool isValuePrimitive(uint8_t p) { return p >= 1 && p <= 16 && p != 4; }

// Holds the state of a single read; run moves the graph out, so an instance serves one stream.
class StreamReader {
 public:
  explicit StreamReader(std::string_view bytes) : in_(bytes), slotBudget_(bytes.size() * 2 + 1024) {}

  ReadResult run() {
    ReadResult result;
    if (!readAll(result)) {
      // linkFail leaves the input untouched, so an input that is still ok means the failure came
      // from linking.
      result.error = in_.ok() ? linkError_ : in_.error();
      return result;
    }
    result.graph = std::move(g_);
    return result;
  }

 private:
  struct Entry {
    bool isString = false;
    uint32_t index = 0;
  };
  // Indexes instead of a pointer to the slot, since g_.objects may reallocate while later records
  // are read.
  struct Fixup {
    uint32_t object = 0;
    size_t position = 0;
    int32_t id = 0;
  };
  // One slot's content: a value, a run of nulls, or a reference resolved later.
  struct Slot {
    Value value;
    int32_t nulls = 0;
    bool isReference = false;
    int32_t referenceId = 0;
  };

  bool readAll(ReadResult& result) {
    uint8_t first = 0;
    if (!in_.u8(first)) return false;
    if (first != static_cast<uint8_t>(RecordType::SerializedStreamHeader)) {
      return in_.fail("not an MS-NRBF stream (first byte " + hexByte(first) + ")");
    }
    int32_t rootId = 0, headerId = 0, major = 0, minor = 0;
    if (!in_.i32(rootId) || !in_.i32(headerId) || !in_.i32(major) || !in_.i32(minor)) return false;
    if (major != 1) result.warnings.push_back("unusual format version " + std::to_string(major));
    for (;;) {
      uint8_t type = 0;
      if (in_.remaining() == 0) return in_.fail("stream ends before the end record");
      if (!in_.u8(type)) return false;
      if (type == static_cast<uint8_t>(RecordType::MessageEnd)) break;
      if (type == static_cast<uint8_t>(RecordType::BinaryLibrary)) {
        if (!readLibrary()) return false;
        continue;
      }
      // The value is dropped because top-level objects are found through ids_ when linking.
      Value ignored;
      if (!readObjectRecord(type, ignored)) return false;
    }
    if (in_.remaining() > 0) {
      result.warnings.push_back(std::to_string(in_.remaining()) + " bytes after the end record ignored");
    }
    return link(rootId);
  }

  // Runs after the end record, when ids_ is complete, so references may point forward, backward or
  // at their own object. A reference to id 0 fails here because registerId never admits that id.
  bool link(int32_t rootId) {
    for (const Fixup& f : fixups_) {
      auto found = ids_.find(f.id);
      if (found == ids_.end()) return linkFail("reference to unknown object id " + std::to_string(f.id));
      Value& slot = g_.objects[f.object].values[f.position];
      slot = found->second.isString ? Value::string(found->second.index) : Value::object(found->second.index);
    }
    auto root = ids_.find(rootId);
    // The graph's root is an index into objects, so a string cannot serve as one.
    if (root == ids_.end() || root->second.isString) {
      return linkFail("root object id " + std::to_string(rootId) + " not found");
    }
    g_.root = root->second.index;
    return true;
  }

  bool linkFail(std::string message) {
    linkError_ = std::move(message);
    return false;
  }

  // Objects, strings and libraries share one id space: this checks libraries_ as well as ids_, and
  // readLibrary does the same the other way round.
  bool registerId(int32_t id, Entry entry) {
    if (id == 0) return in_.fail("object id 0");
    if (libraries_.count(id) || !ids_.emplace(id, entry).second) {
      return in_.fail("duplicate object id " + std::to_string(id));
    }
    return true;
  }

  bool readLibrary() {
    int32_t id = 0;
    std::string name;
    if (!in_.i32(id) || !in_.lengthPrefixed(name)) return false;
    if (ids_.count(id) || !libraries_.emplace(id, std::move(name)).second) {
      return in_.fail("duplicate library id " + std::to_string(id));
    }
    return true;
  }

  bool libraryName(int32_t id, std::string& out) {
    auto found = libraries_.find(id);
    if (found == libraries_.end()) return in_.fail("unknown library id " + std::to_string(id));
    out = found->second;
    return true;
  }

  bool readObjectRecord(uint8_t type, Value& out) {
    switch (static_cast<RecordType>(type)) {
      case RecordType::ClassWithId:
      case RecordType::SystemClassWithMembersAndTypes:
      case RecordType::ClassWithMembersAndTypes: return readClass(static_cast<RecordType>(type), out);
      case RecordType::BinaryObjectString: return readString(out);
      case RecordType::BinaryArray:
      case RecordType::ArraySinglePrimitive:
      case RecordType::ArraySingleObject:
      case RecordType::ArraySingleString: return readArray(static_cast<RecordType>(type), out);
      case RecordType::SystemClassWithMembers:
      case RecordType::ClassWithMembers:
        return in_.fail("class record without member types (" + hexByte(type) + ") is not supported");
      default: return in_.fail("unexpected record type " + hexByte(type));
    }
  }

  bool readString(Value& out) {
    int32_t id = 0;
    std::string text;
    if (!in_.i32(id) || !in_.lengthPrefixed(text)) return false;
    auto index = static_cast<uint32_t>(g_.strings.size());
    g_.strings.push_back(std::move(text));
    if (!registerId(id, {true, index})) return false;
    out = Value::string(index);
    return true;
  }

  bool readTypeInfo(BinaryType kind, TypeInfo& t) {
    t.kind = kind;
    switch (kind) {
      case BinaryType::Primitive:
      case BinaryType::PrimitiveArray: {
        uint8_t p = 0;
        if (!in_.u8(p)) return false;
        if (!isValuePrimitive(p)) return in_.fail("invalid primitive type " + std::to_string(p));
        t.primitive = static_cast<PrimitiveType>(p);
        return true;
      }
      case BinaryType::SystemClass: return in_.lengthPrefixed(t.className);
      // The library id is turned into its name at once, so the library record must come earlier in
      // the stream.
      case BinaryType::Class: {
        int32_t library = 0;
        return in_.lengthPrefixed(t.className) && in_.i32(library) && libraryName(library, t.library);
      }
      default: return true;
    }
  }

  bool readBinaryType(BinaryType& out) {
    uint8_t b = 0;
    if (!in_.u8(b)) return false;
    if (b > static_cast<uint8_t>(BinaryType::PrimitiveArray)) return in_.fail("invalid member type " + std::to_string(b));
    out = static_cast<BinaryType>(b);
    return true;
  }

  bool readClassInfo(RecordType type, int32_t& id, std::shared_ptr<const ClassInfo>& out) {
    auto cls = std::make_shared<ClassInfo>();
    int32_t count = 0;
    if (!in_.i32(id) || !in_.lengthPrefixed(cls->name) || !in_.i32(count)) return false;
    // A member needs at least one byte for its name, so a count above the bytes left is
    // impossible; testing it first keeps resize from allocating for a corrupt count.
    if (count < 0 || static_cast<size_t>(count) > in_.remaining()) {
      return in_.fail("member count " + std::to_string(count) + " out of range");
    }
    cls->memberNames.resize(static_cast<size_t>(count));
    for (std::string& name : cls->memberNames) {
      if (!in_.lengthPrefixed(name)) return false;
    }
    std::vector<BinaryType> kinds(static_cast<size_t>(count));
    for (BinaryType& kind : kinds) {
      if (!readBinaryType(kind)) return false;
    }
    cls->memberTypes.resize(kinds.size());
    // Additional info follows the complete list of kinds. For members of kind Primitive, String
    // and Class the stream holds three kind bytes, then a primitive type, nothing, and a class
    // name with its library id.
    for (size_t i = 0; i < kinds.size(); ++i) {
      if (!readTypeInfo(kinds[i], cls->memberTypes[i])) return false;
    }
    if (type == RecordType::ClassWithMembersAndTypes) {
      int32_t library = 0;
      if (!in_.i32(library) || !libraryName(library, cls->library)) return false;
    }
    out = std::move(cls);
    return true;
  }

  bool readClass(RecordType type, Value& out) {
    int32_t id = 0;
    std::shared_ptr<const ClassInfo> cls;
    if (type == RecordType::ClassWithId) {
      int32_t metadataId = 0;
      if (!in_.i32(id) || !in_.i32(metadataId)) return false;
      auto found = classes_.find(metadataId);
      if (found == classes_.end()) return in_.fail("class metadata id " + std::to_string(metadataId) + " not seen before");
      cls = found->second;
    } else if (!readClassInfo(type, id, cls)) {
      return false;
    }
    // The object takes its index before its members are read, because inline members push objects
    // of their own behind it. Such a push may reallocate g_.objects, hence the repeated lookup by
    // index instead of a kept reference.
    auto index = static_cast<uint32_t>(g_.objects.size());
    Object o;
    o.kind = Object::Kind::Class;
    o.id = id;
    o.cls = cls;
    // A negative id marks an inline value-type object; the writer tests this flag to write it in
    // place again.
    o.valueType = id < 0;
    g_.objects.push_back(std::move(o));
    if (!registerId(id, {false, index})) return false;
    // Also stored for ClassWithId records, so a later record may name any earlier object of the
    // class: 9 may point to 5, and 12 to 9. Done before the members, which may already use this
    // metadata.
    classes_[id] = cls;
    g_.objects[index].values.reserve(cls->memberTypes.size());
    for (const TypeInfo& memberType : cls->memberTypes) {
      Slot slot;
      // Null runs are refused here, which keeps values[i] paired with memberTypes[i].
      if (!readSlot(memberType, false, slot)) return false;
      append(index, slot);
    }
    out = Value::object(index);
    return true;
  }

  void append(uint32_t object, const Slot& slot) {
    auto& values = g_.objects[object].values;
    // The position is taken before the push, so it names the slot that receives the placeholder.
    // Null runs grow values too, which keeps later positions true.
    if (slot.isReference) fixups_.push_back({object, values.size(), slot.referenceId});
    values.push_back(slot.value);
  }

  bool readPrimitive(PrimitiveType p, Value& out) {
    out = Value::primitiveBits(p, 0);
    switch (p) {
      case PrimitiveType::Boolean: {
        uint64_t raw = 0;
        if (!in_.bits(1, raw)) return false;
        out.bits = raw != 0 ? 1 : 0;
        return true;
      }
      case PrimitiveType::Char: return readChar(out.bits);
      case PrimitiveType::Decimal: {
        std::string text;
        if (!in_.lengthPrefixed(text)) return false;
        // The decimal's text goes into the string table without an id, so no reference can reach
        // it.
        out.index = static_cast<uint32_t>(g_.strings.size());
        g_.strings.push_back(std::move(text));
        return true;
      }
      default:
        if (!isValuePrimitive(static_cast<uint8_t>(p))) {
          return in_.fail("invalid primitive type " + std::to_string(static_cast<int>(p)));
        }
        return in_.bits(minimumSize(p), out.bits);
    }
  }

  bool readChar(uint64_t& out) {
    uint8_t lead = 0;
    if (!in_.u8(lead)) return false;
    // The lead byte tells how many continuation bytes follow; a stray continuation byte such as
    // 0x80 matches no pattern and yields -1.
    int extra = lead < 0x80 ? 0 : (lead & 0xE0) == 0xC0 ? 1 : (lead & 0xF0) == 0xE0 ? 2 : (lead & 0xF8) == 0xF0 ? 3 : -1;
    if (extra < 0) return in_.fail("invalid UTF-8 character");
    // Drops the length marker from the lead byte. For E2 82 AC, extra is 2, the mask 0x0F leaves
    // 2, and the loop makes 0x82 and then 0x20AC.
    uint32_t cp = extra == 0 ? lead : lead & (0x3F >> extra);
    for (int i = 0; i < extra; ++i) {
      uint8_t next = 0;
      if (!in_.u8(next)) return false;
      if ((next & 0xC0) != 0x80) return in_.fail("invalid UTF-8 character");
      cp = (cp << 6) | (next & 0x3F);
    }
    out = cp;
    return true;
  }

  // One member value or array element of a non-primitive type.
  bool readSlot(const TypeInfo& type, bool allowNullRuns, Slot& slot) {
    // Primitive-typed slots carry no record type byte, so they must be handled before the loop
    // takes one.
    if (type.kind == BinaryType::Primitive) return readPrimitive(type.primitive, slot.value);
    // Library records may stand in front of the actual content, so the loop registers them and
    // goes on until a record fills the slot.
    for (;;) {
      uint8_t b = 0;
      if (!in_.u8(b)) return false;
      switch (static_cast<RecordType>(b)) {
        case RecordType::BinaryLibrary:
          if (!readLibrary()) return false;
          continue;
        case RecordType::ObjectNull: return true;
        case RecordType::ObjectNullMultiple256:
        case RecordType::ObjectNullMultiple: {
          if (!allowNullRuns) return in_.fail("null run outside an array");
          uint64_t count = 0;
          if (!in_.bits(b == static_cast<uint8_t>(RecordType::ObjectNullMultiple) ? 4 : 1, count)) return false;
          // Zero would look like an ordinary element to readArray, and a larger count would not
          // fit in slot.nulls.
          if (count == 0 || count > 0x7FFFFFFF) return in_.fail("invalid null run");
          slot.nulls = static_cast<int32_t>(count);
          return true;
        }
        case RecordType::MemberReference:
          slot.isReference = true;
          return in_.i32(slot.referenceId);
        case RecordType::MemberPrimitiveTyped: {
          uint8_t p = 0;
          if (!in_.u8(p)) return false;
          return readPrimitive(static_cast<PrimitiveType>(p), slot.value);
        }
        default: {
          if (depth_ >= MAX_DEPTH) return in_.fail("records nested too deeply");
          ++depth_;
          bool ok = readObjectRecord(b, slot.value);
          --depth_;
          return ok;
        }
      }
    }
  }

  // Bounds the counts that the bytes left cannot bound, since one short null-run record can stand
  // for millions of elements. The budget is shared by the non-primitive arrays of the stream: 100
  // bytes give 1224 slots, an array of 1000 leaves 224, and a following one of 300 fails.
  bool takeSlots(uint64_t count) {
    if (count > slotBudget_) return in_.fail("array of " + std::to_string(count) + " elements is larger than the stream allows");
    slotBudget_ -= count;
    return true;
  }

  bool readArrayHeader(RecordType type, Object& o) {
    int32_t length = 0;
    switch (type) {
      case RecordType::ArraySinglePrimitive: {
        uint8_t p = 0;
        if (!in_.i32(o.id) || !in_.i32(length) || !in_.u8(p)) return false;
        if (!isValuePrimitive(p)) return in_.fail("invalid primitive type " + std::to_string(p));
        o.element = TypeInfo::of(static_cast<PrimitiveType>(p));
        o.lengths = {length};
        break;
      }
      case RecordType::ArraySingleObject:
      case RecordType::ArraySingleString:
        if (!in_.i32(o.id) || !in_.i32(length)) return false;
        o.element.kind = type == RecordType::ArraySingleString ? BinaryType::String : BinaryType::Object;
        o.lengths = {length};
        break;
      default: return readBinaryArrayHeader(o);
    }
    if (length < 0) return in_.fail("negative array length");
    return true;
  }

  bool readBinaryArrayHeader(Object& o) {
    uint8_t shape = 0;
    int32_t rank = 0;
    if (!in_.i32(o.id) || !in_.u8(shape) || !in_.i32(rank)) return false;
    if (shape > static_cast<uint8_t>(ArrayShape::RectangularOffset)) return in_.fail("invalid array shape");
    if (rank < 1 || rank > MAX_RANK) return in_.fail("invalid array rank " + std::to_string(rank));
    o.shape = static_cast<ArrayShape>(shape);
    o.lengths.resize(static_cast<size_t>(rank));
    for (int32_t& n : o.lengths) {
      if (!in_.i32(n)) return false;
      if (n < 0) return in_.fail("negative array length");
    }
    // Lower bounds are present only for the offset shapes; reading them for another shape would
    // consume the element type that follows.
    if (o.shape == ArrayShape::SingleOffset || o.shape == ArrayShape::JaggedOffset ||
        o.shape == ArrayShape::RectangularOffset) {
      o.lowerBounds.resize(static_cast<size_t>(rank));
      for (int32_t& b : o.lowerBounds) {
        if (!in_.i32(b)) return false;
      }
    }
    BinaryType kind{};
    return readBinaryType(kind) && readTypeInfo(kind, o.element);
  }

  bool readArray(RecordType type, Value& out) {
    Object header;
    header.kind = Object::Kind::Array;
    if (!readArrayHeader(type, header)) return false;
    uint64_t count = 1;
    // Dimensions are flattened, so lengths 2 and 3 give 6 elements. Testing after each factor
    // keeps the next product below 2^63, which a uint64_t holds.
    for (int32_t n : header.lengths) {
      count *= static_cast<uint64_t>(n);
      if (count > 0xFFFFFFFFull) return in_.fail("array too large");
    }
    bool primitive = header.element.kind == BinaryType::Primitive;
    if (primitive && count * static_cast<uint64_t>(minimumSize(header.element.primitive)) > in_.remaining()) {
      return in_.fail("array of " + std::to_string(count) + " elements beyond the end");
    }
    if (!primitive && !takeSlots(count)) return false;
    auto index = static_cast<uint32_t>(g_.objects.size());
    int32_t id = header.id;
    // Copied before header is moved away, and kept as a local because nested records may
    // reallocate g_.objects.
    TypeInfo element = header.element;
    g_.objects.push_back(std::move(header));
    if (!registerId(id, {false, index})) return false;
    g_.objects[index].values.reserve(static_cast<size_t>(count));
    for (uint64_t filled = 0; filled < count;) {
      Slot slot;
      if (!readSlot(element, true, slot)) return false;
      if (slot.nulls > 0) {
        // With 5 elements and 1 filled, a run of 4 completes the array and a run of 5 fails.
        if (static_cast<uint64_t>(slot.nulls) > count - filled) return in_.fail("null run overruns the array");
        g_.objects[index].values.resize(g_.objects[index].values.size() + static_cast<size_t>(slot.nulls));
        filled += static_cast<uint64_t>(slot.nulls);
        continue;
      }
      append(index, slot);
      ++filled;
    }
    out = Value::object(index);
    return true;
  }

  Input in_;
  Graph g_;
  uint64_t slotBudget_;
  int depth_ = 0;
  std::string linkError_;
  std::unordered_map<int32_t, Entry> ids_;
  std::unordered_map<int32_t, std::string> libraries_;
  std::unordered_map<int32_t, std::shared_ptr<const ClassInfo>> classes_;
  std::vector<Fixup> fixups_;
};

}  // namespace

ReadResult readStream(std::string_view bytes) { return StreamReader(bytes).run(); }

}  // namespace nrbf
