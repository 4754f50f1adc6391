/*
 * Lays out a Graph as MS-NRBF bytes, appending to one output string. The root gets the first id
 * and enters a queue; an object taken from the queue is written whole, and ordinary objects it
 * refers to get an id and a place at the back, which makes the order breadth-first. Strings and
 * value-type objects are written in place instead. Ids come from one counter while output is being
 * produced, so moving a call that requests an id or emits a library changes the numbers in the
 * file. Libraries and class layouts already written are remembered, so later records can refer
 * back to them.
 */
#include "game/state/nrbf_writer.h"

#include <deque>
#include <map>
#include <optional>

#include "game/state/nrbf_bytes.h"

namespace nrbf {
namespace {

// Emits the low bytes first and drops whatever lies above the width: 0x0102 in 2 bytes becomes 02
// 01.
void putSized(std::string& out, uint64_t bits, int bytes) {
  for (int i = 0; i < bytes; ++i) putU8(out, static_cast<uint8_t>(bits >> (8 * i)));
}

// Inverse of readChar in the reader: 0x20AC takes the third branch and becomes E2 82 AC.
void putUtf8(std::string& out, uint32_t cp) {
  if (cp < 0x80) {
    putU8(out, static_cast<uint8_t>(cp));
  } else if (cp < 0x800) {
    putU8(out, static_cast<uint8_t>(0xC0 | (cp >> 6)));
    putU8(out, static_cast<uint8_t>(0x80 | (cp & 0x3F)));
  } else if (cp < 0x10000) {
    putU8(out, static_cast<uint8_t>(0xE0 | (cp >> 12)));
    putU8(out, static_cast<uint8_t>(0x80 | ((cp >> 6) & 0x3F)));
    putU8(out, static_cast<uint8_t>(0x80 | (cp & 0x3F)));
  } else {
    putU8(out, static_cast<uint8_t>(0xF0 | (cp >> 18)));
    putU8(out, static_cast<uint8_t>(0x80 | ((cp >> 12) & 0x3F)));
    putU8(out, static_cast<uint8_t>(0x80 | ((cp >> 6) & 0x3F)));
    putU8(out, static_cast<uint8_t>(0x80 | (cp & 0x3F)));
  }
}

// The type comes from the slot, or from the value when the slot is not primitive; callers write
// any type byte themselves. A Decimal is text in the graph's string table, and at throws if its
// index is out of range.
void putPrimitive(std::string& out, PrimitiveType type, const Value& v, const Graph& g) {
  switch (type) {
    case PrimitiveType::Boolean:
    case PrimitiveType::Byte:
    case PrimitiveType::SByte: putSized(out, v.bits, 1); break;
    case PrimitiveType::Int16:
    case PrimitiveType::UInt16: putSized(out, v.bits, 2); break;
    case PrimitiveType::Int32:
    case PrimitiveType::UInt32:
    case PrimitiveType::Single: putSized(out, v.bits, 4); break;
    case PrimitiveType::Int64:
    case PrimitiveType::UInt64:
    case PrimitiveType::Double:
    case PrimitiveType::TimeSpan:
    case PrimitiveType::DateTime: putSized(out, v.bits, 8); break;
    case PrimitiveType::Char: putUtf8(out, static_cast<uint32_t>(v.bits)); break;
    case PrimitiveType::Decimal: putString(out, g.strings.at(v.index)); break;
    default: break;
  }
}

// Must agree with readTypeInfo in the reader, which expects extra bytes after exactly these kinds.
bool needsAdditionalInfo(BinaryType t) {
  return t == BinaryType::Primitive || t == BinaryType::PrimitiveArray || t == BinaryType::SystemClass ||
         t == BinaryType::Class;
}

class StreamWriter {
 public:
  explicit StreamWriter(const Graph& g) : g_(g), objectIds_(g.objects.size(), 0) {}

  std::string run() {
    // Requested before any other id, so the root is number 1 and a later reference to it is not
    // treated as new.
    int32_t rootId = requestId({Token::Object, g_.root});
    putU8(out_, static_cast<uint8_t>(RecordType::SerializedStreamHeader));
    putI32(out_, rootId);
    putI32(out_, -1);
    putI32(out_, 1);
    putI32(out_, 0);
    queue_.push_back(g_.root);
    while (!queue_.empty()) {
      uint32_t index = queue_.front();
      queue_.pop_front();
      const Object& o = g_.objects.at(index);
      if (o.isClass()) {
        writeClass(o, objectIds_[index]);
      } else {
        writeArray(o, objectIds_[index]);
      }
    }
    putU8(out_, static_cast<uint8_t>(RecordType::MessageEnd));
    return std::move(out_);
  }

 private:
  // Identity of whatever asks for an id: an object, a string instance or a library.
  struct Token {
    enum Kind { None, Object, String, Library } kind = None;
    uint32_t index = 0;
    bool operator==(const Token&) const = default;
  };

  // The standard serializer's id rule: asking again for the very instance of
  // the previous request costs nothing; any other request consumes a number,
  // even when the instance already has its id (which leaves a gap).
  int32_t requestId(Token t, bool* isNew = nullptr) {
    if (isNew) *isNew = false;
    if (t == previous_) return previousId_;
    // From a counter of 2: string A gets 2, A again returns 2 for free, object B gets 3, A once
    // more uses up 4 but still returns 2, and the next new instance gets 5.
    int32_t n = counter_++;
    int32_t* slot = idSlot(t);
    // Zero means no id yet, which is why counter_ starts at 1.
    if (*slot == 0) {
      *slot = n;
      if (isNew) *isNew = true;
    }
    previous_ = t;
    previousId_ = *slot;
    return *slot;
  }

  int32_t* idSlot(Token t) {
    switch (t.kind) {
      case Token::Object: return &objectIds_[t.index];
      case Token::String: return &stringIds_[t.index];
      default: return &libraryIds_[t.index];
    }
  }

  int32_t ensureLibrary(const std::string& library) {
    if (library.empty()) return 0;
    auto found = libraries_.find(library);
    // A known library returns without calling requestId and so uses up no number.
    if (found != libraries_.end()) return found->second;
    uint32_t token = static_cast<uint32_t>(libraries_.size());
    libraryIds_[token] = 0;
    int32_t id = requestId({Token::Library, token});
    libraries_[library] = id;
    putU8(out_, static_cast<uint8_t>(RecordType::BinaryLibrary));
    putI32(out_, id);
    putString(out_, library);
    return id;
  }

  void putTypeInfos(const std::vector<TypeInfo>& types) {
    // The kinds of all members come first, then their extra info, as readClassInfo expects.
    for (const TypeInfo& t : types) putU8(out_, static_cast<uint8_t>(t.kind));
    for (const TypeInfo& t : types) putAdditionalInfo(t);
  }

  void putAdditionalInfo(const TypeInfo& t) {
    if (!needsAdditionalInfo(t.kind)) return;
    if (t.kind == BinaryType::Primitive || t.kind == BinaryType::PrimitiveArray) {
      putU8(out_, static_cast<uint8_t>(t.primitive));
      return;
    }
    putString(out_, t.className);
    // The name must have passed through ensureLibrary before; an empty or unseen one makes at
    // throw.
    if (t.kind == BinaryType::Class) putI32(out_, libraries_.at(t.library));
  }

  // Libraries first (the object's own, then its members'), then the full class
  // record or ClassWithId when a compatible record of the same name came before.
  void writeClass(const Object& o, int32_t id) {
    const ClassInfo& cls = *o.cls;
    // Library records go straight to the output, so they must be finished before the first byte of
    // the class record.
    ensureLibrary(cls.library);
    for (const TypeInfo& t : cls.memberTypes) {
      if (t.kind == BinaryType::Class) ensureLibrary(t.library);
    }
    auto known = metadata_.find(cls.name);
    if (known != metadata_.end() && *known->second.cls == cls) {
      putU8(out_, static_cast<uint8_t>(RecordType::ClassWithId));
      putI32(out_, id);
      putI32(out_, known->second.id);
    } else {
      // Only the first layout of a name is remembered. If P is written with layout A as id 3 and
      // then with layout B, each B gets a full record, and a later A still refers to 3.
      if (known == metadata_.end()) metadata_[cls.name] = {id, o.cls};
      bool system = cls.library.empty();
      putU8(out_, static_cast<uint8_t>(system ? RecordType::SystemClassWithMembersAndTypes
                                              : RecordType::ClassWithMembersAndTypes));
      putI32(out_, id);
      putString(out_, cls.name);
      putI32(out_, static_cast<int32_t>(cls.memberNames.size()));
      for (const std::string& name : cls.memberNames) putString(out_, name);
      putTypeInfos(cls.memberTypes);
      if (!system) putI32(out_, libraries_.at(cls.library));
    }
    // values must run parallel to memberTypes and be no longer. Inline value-type members recurse
    // into writeClass from here, while other objects only leave a reference.
    for (size_t i = 0; i < o.values.size(); ++i) writeSlot(cls.memberTypes[i], o.values[i]);
  }

  // A non-null value of a member or array element whose type is not primitive.
  void writeReference(const Value& v) {
    switch (v.kind) {
      case Value::Kind::String: {
        bool isNew = false;
        int32_t id = requestId({Token::String, v.index}, &isNew);
        // A string is written at its first use and referenced afterwards, unlike an ordinary
        // object, which waits in the queue.
        if (isNew) {
          putU8(out_, static_cast<uint8_t>(RecordType::BinaryObjectString));
          putI32(out_, id);
          putString(out_, g_.strings.at(v.index));
        } else {
          putMemberReference(id);
        }
        return;
      }
      case Value::Kind::Primitive:
        putU8(out_, static_cast<uint8_t>(RecordType::MemberPrimitiveTyped));
        putU8(out_, static_cast<uint8_t>(v.primitive));
        putPrimitive(out_, v.primitive, v, g_);
        return;
      case Value::Kind::Object: {
        const Object& target = g_.objects.at(v.index);
        if (target.isClass() && target.valueType) {
          // Takes its number directly from the counter, so previous_ stays as it was: at counter 7
          // the id is -7 and the next number is 8. Nothing is stored in objectIds_, so each use
          // writes the values again under a new id.
          writeClass(target, -(counter_++));
          return;
        }
        bool isNew = false;
        int32_t id = requestId({Token::Object, v.index}, &isNew);
        putMemberReference(id);
        // Queued only on the first request, so shared objects are written once and cycles end.
        if (isNew) queue_.push_back(v.index);
        return;
      }
      // Reached by null members and by nulls in rectangular arrays; other arrays collect theirs in
      // writeElements.
      case Value::Kind::Null:
        putU8(out_, static_cast<uint8_t>(RecordType::ObjectNull));
        return;
    }
  }

  void putMemberReference(int32_t id) {
    putU8(out_, static_cast<uint8_t>(RecordType::MemberReference));
    putI32(out_, id);
  }

  void writeSlot(const TypeInfo& type, const Value& v) {
    if (type.kind == BinaryType::Primitive) {
      putPrimitive(out_, type.primitive, v, g_);
    } else {
      writeReference(v);
    }
  }

  void writeArray(const Object& o, int32_t id) {
    if (o.element.kind == BinaryType::Class) ensureLibrary(o.element.library);
    int32_t length = o.lengths.empty() ? 0 : o.lengths[0];
    bool simple = o.shape == ArrayShape::Single && o.lengths.size() == 1;
    if (simple && o.element.kind == BinaryType::Primitive) {
      putU8(out_, static_cast<uint8_t>(RecordType::ArraySinglePrimitive));
      putI32(out_, id);
      putI32(out_, length);
      putU8(out_, static_cast<uint8_t>(o.element.primitive));
      for (const Value& v : o.values) putPrimitive(out_, o.element.primitive, v, g_);
      return;
    }
    if (simple && (o.element.kind == BinaryType::String || o.element.kind == BinaryType::Object)) {
      putU8(out_, static_cast<uint8_t>(o.element.kind == BinaryType::String ? RecordType::ArraySingleString
                                                                             : RecordType::ArraySingleObject));
      putI32(out_, id);
      putI32(out_, length);
      writeElements(o, true);
      return;
    }
    putU8(out_, static_cast<uint8_t>(RecordType::BinaryArray));
    putI32(out_, id);
    putU8(out_, static_cast<uint8_t>(o.shape));
    putI32(out_, static_cast<int32_t>(o.lengths.size()));
    for (int32_t n : o.lengths) putI32(out_, n);
    for (int32_t b : o.lowerBounds) putI32(out_, b);
    putU8(out_, static_cast<uint8_t>(o.element.kind));
    putAdditionalInfo(o.element);
    if (o.element.kind == BinaryType::Primitive) {
      for (const Value& v : o.values) putPrimitive(out_, o.element.primitive, v, g_);
      return;
    }
    bool oneDimension = o.shape != ArrayShape::Rectangular && o.shape != ArrayShape::RectangularOffset;
    writeElements(o, oneDimension);
  }

  // Element records; in one-dimensional arrays runs of nulls are coded as one record.
  void writeElements(const Object& o, bool runLengthNulls) {
    int32_t pendingNulls = 0;
    auto flush = [&] {
      // The length of the run picks the record: 1 null is ObjectNull, 2 to 255 fit a one-byte
      // count, and 256 or more take an Int32.
      if (pendingNulls == 1) {
        putU8(out_, static_cast<uint8_t>(RecordType::ObjectNull));
      } else if (pendingNulls > 1 && pendingNulls < 256) {
        putU8(out_, static_cast<uint8_t>(RecordType::ObjectNullMultiple256));
        putU8(out_, static_cast<uint8_t>(pendingNulls));
      } else if (pendingNulls >= 256) {
        putU8(out_, static_cast<uint8_t>(RecordType::ObjectNullMultiple));
        putI32(out_, pendingNulls);
      }
      pendingNulls = 0;
    };
    // The elements null, null, null, A, null become a run of 3, A and a single ObjectNull. The
    // flush before writeSlot keeps that order, and the one after the loop writes trailing nulls.
    for (const Value& v : o.values) {
      if (v.isNull() && runLengthNulls) {
        ++pendingNulls;
        continue;
      }
      flush();
      writeSlot(o.element, v);
    }
    flush();
  }

  struct Metadata {
    int32_t id = 0;
    std::shared_ptr<const ClassInfo> cls;
  };

  const Graph& g_;
  std::string out_;
  int32_t counter_ = 1;
  Token previous_;
  int32_t previousId_ = 0;
  std::vector<int32_t> objectIds_;
  std::map<uint32_t, int32_t> stringIds_;
  std::map<uint32_t, int32_t> libraryIds_;
  std::map<std::string, int32_t> libraries_;
  std::map<std::string, Metadata> metadata_;
  std::deque<uint32_t> queue_;
};

}  // namespace

std::string writeStream(const Graph& graph) { return StreamWriter(graph).run(); }

}  // namespace nrbf
