/*
 * Walks a decoded save graph depth first and builds JSON from it, then prints the text.
 * dumpSaveFile reads the bytes, has nrbf::readStream decode them and hands the graph to
 * saveGraphToJson, which runs one JsonDump over it. Inside, object, value and elements call each
 * other, while primitive and its helpers turn raw 64-bit words into JSON values. The printed_
 * flags stop repeats and cycles, and deferred_ collects objects nested too deeply, which run
 * prints afterwards from depth 0.
 */
#include "game/state/save_dump.h"

#include <cmath>
#include <optional>
#include <ostream>
#include <vector>

#include "engine/core/date_time.h"
#include "engine/core/files.h"
#include "game/state/nrbf_names.h"
#include "game/state/nrbf_reader.h"

namespace {

using nlohmann::ordered_json;
using nrbf::PrimitiveType;

// Deeper reference chains are printed separately, so hostile files cannot exhaust the stack.
constexpr int MAX_DEPTH = 48;

// Picks the UTF-8 length by range. U+20AC takes three bytes: 0x20AC >> 12 is 2, giving E2, then 82
// and AC. A lone surrogate half also takes the three-byte branch, and the replace handler in
// dumpSaveFile deals with the invalid bytes that result.
std::string utf8(uint64_t cp) {
  std::string out;
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | ((cp >> 18) & 0x07));
    out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
  return out;
}

// JSON has no literal for infinities or NaN and the library would print them as null, so they
// become strings.
ordered_json number(double d) {
  if (std::isfinite(d)) return d;
  return std::isnan(d) ? "NaN" : (d > 0 ? "Infinity" : "-Infinity");
}

// The low 62 bits hold the ticks and the top two the kind: with only bit 62 set above the ticks,
// word >> 62 is 1 and " UTC" is appended. Masking leaves the ticks non-negative, so only the upper
// bound needs a check.
ordered_json dateTime(uint64_t word) {
  auto ticks = static_cast<int64_t>(word & ((uint64_t{1} << 62) - 1));
  if (ticks > engine::DateTime::MAX_TICKS) return "invalid date-time " + std::to_string(word);
  static const char* kinds[] = {"", " UTC", " local", " local"};
  return engine::DateTime(ticks).toString() + kinds[word >> 62];
}

ordered_json primitive(const nrbf::Value& v, const nrbf::Graph& g) {
  uint64_t b = v.bits;
  switch (v.primitive) {
    case PrimitiveType::Boolean: return b != 0;
    case PrimitiveType::Byte:
    case PrimitiveType::UInt16:
    case PrimitiveType::UInt32:
    case PrimitiveType::UInt64: return b;
    // Narrowing to the signed type brings the sign back: a low byte of 0xFF prints as -1, not 255.
    case PrimitiveType::SByte: return static_cast<int8_t>(b);
    case PrimitiveType::Int16: return static_cast<int16_t>(b);
    case PrimitiveType::Int32: return static_cast<int32_t>(b);
    case PrimitiveType::Int64:
    case PrimitiveType::TimeSpan: return static_cast<int64_t>(b);
    // The float is widened to double, so a stored 0.1f prints as 0.10000000149011612.
    case PrimitiveType::Single: return number(std::bit_cast<float>(static_cast<uint32_t>(b)));
    case PrimitiveType::Double: return number(std::bit_cast<double>(b));
    case PrimitiveType::Char: return utf8(b);
    // A decimal is kept as text in the graph's string table and printed as a string, so no digits
    // are lost to a double.
    case PrimitiveType::Decimal: return v.index < g.strings.size() ? g.strings[v.index] : "";
    case PrimitiveType::DateTime: return dateTime(b);
    default: return nullptr;
  }
}

// Serves a single run: the printed_ flags are not reset as a whole, and the graph is held by
// reference and must outlive it.
class JsonDump {
 public:
  explicit JsonDump(const nrbf::Graph& g) : g_(g), printed_(g.objects.size(), false) {}

  ordered_json run() {
    ordered_json root = object(g_.root, 0);
    if (deferred_.empty()) return root;
    ordered_json all;
    all["$root"] = std::move(root);
    ordered_json& more = all["$deferred"];
    // Counts by index because object() may append to deferred_ during the loop, which would
    // invalidate iterators. In a chain of 100 objects, the root part prints depths 0 to 48, the
    // first deferred entry the next 49 objects, and the second the last two.
    for (size_t i = 0; i < deferred_.size(); ++i) {
      uint32_t index = deferred_[i];
      // The flag was set when the object was put off; left set, object() would return only another
      // reference. Since it is set again at once, no object is deferred twice and the loop ends.
      printed_[index] = false;
      more[std::to_string(g_.objects[index].id)] = object(index, 0);
    }
    return all;
  }

 private:
  ordered_json value(const nrbf::Value& v, int depth) {
    switch (v.kind) {
      case nrbf::Value::Kind::Null: return nullptr;
      case nrbf::Value::Kind::Primitive: return primitive(v, g_);
      case nrbf::Value::Kind::String: return v.index < g_.strings.size() ? g_.strings[v.index] : "";
      // Depth grows only here, on following a reference; the dimensions of one array add nothing
      // to it.
      case nrbf::Value::Kind::Object: return object(v.index, depth + 1);
    }
    return nullptr;
  }

  ordered_json object(uint32_t index, int depth) {
    const nrbf::Object& o = g_.objects[index];
    if (printed_[index]) return {{"$ref", o.id}};
    // Marked before its members are visited, so an object that reaches itself through them prints
    // a reference instead of recursing forever.
    printed_[index] = true;
    if (depth > MAX_DEPTH) {
      deferred_.push_back(index);
      return {{"$ref", o.id}};
    }
    if (o.isArray()) return elements(o, 0, 0, depth);
    ordered_json out = ordered_json::object();
    out["$type"] = nrbf::canonicalTypeName(o.cls->name);
    // Values and names pair by position, stopping at the shorter of the two lists.
    for (size_t i = 0; i < o.values.size() && i < o.cls->memberNames.size(); ++i) {
      out[o.cls->memberNames[i]] = value(o.values[i], depth);
    }
    return out;
  }

  // Dimension `dim` of an array, starting at element `offset`, as nested JSON arrays.
  ordered_json elements(const nrbf::Object& o, size_t dim, size_t offset, int depth) {
    ordered_json out = ordered_json::array();
    if (o.values.empty()) return out;
    size_t stride = 1;
    // The stride is the number of elements under one step of this dimension. For lengths 2, 3, 4
    // it is 12, 4 and 1, so element [1][2][3] is at 12 + 8 + 3 = 23.
    for (size_t d = dim + 1; d < o.lengths.size(); ++d) stride *= static_cast<size_t>(o.lengths[d]);
    for (int32_t i = 0; i < o.lengths[dim]; ++i) {
      size_t at = offset + static_cast<size_t>(i) * stride;
      if (dim + 1 < o.lengths.size()) {
        out.push_back(elements(o, dim + 1, at, depth));
      } else if (at < o.values.size()) {
        out.push_back(value(o.values[at], depth));
      }
    }
    return out;
  }

  const nrbf::Graph& g_;
  std::vector<bool> printed_;
  std::vector<uint32_t> deferred_;
};

}  // namespace

nlohmann::ordered_json saveGraphToJson(const nrbf::Graph& graph) { return JsonDump(graph).run(); }

int dumpSaveFile(const std::string& path, std::ostream& out, std::ostream& err) {
  std::string error;
  std::optional<std::string> bytes = engine::Files::readAll(path, &error, engine::Files::MAX_SAVE_BYTES);
  if (!bytes) {
    err << error << "\n";
    return 1;
  }
  nrbf::ReadResult read = nrbf::readStream(*bytes);
  if (!read.graph) {
    err << path << ": " << read.error << "\n";
    return 1;
  }
  // Warnings go to the error stream and leave the exit code at 0, so the output stays pure JSON.
  for (const std::string& warning : read.warnings) err << path << ": " << warning << "\n";
  // With the default handler, dump throws on a string that is not valid UTF-8; this one prints a
  // replacement character.
  out << saveGraphToJson(*read.graph).dump(2, ' ', false, nlohmann::ordered_json::error_handler_t::replace) << "\n";
  return 0;
}
