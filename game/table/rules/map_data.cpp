/*
 * Turns level and level-map JSON into typed records and back. On the way in, a Reader pulls typed
 * members out of the parsed document and further checks compare them with each other. All of them
 * report into one error string, where the first fault stays and later reads become no-ops. The
 * parse functions hand out a value if that string is still empty, otherwise the file name and the
 * fault. On the way out, WriteMembers walks the same fields() lists as ReadMembers.
 */
#include "game/table/rules/map_data.h"

#include <charconv>
#include <cmath>
#include <fstream>
#include <sstream>
#include <limits>
#include <set>
#include <sstream>

#include "game/table/rules/card_kinds.h"

namespace {

using Json = nlohmann::json;

// The unsigned case goes first because the JSON library also counts unsigned values as integers:
// 18446744073709551615 read as int64_t would turn into -1 and pass the range test. A number
// written 3.0 is a float to the library and gives nullopt.
std::optional<int32_t> asInt32(const Json& v) {
  if (v.is_number_unsigned()) {
    const auto u = v.get<uint64_t>();
    if (u > static_cast<uint64_t>(std::numeric_limits<int32_t>::max())) return std::nullopt;
    return static_cast<int32_t>(u);
  }
  if (!v.is_number_integer()) return std::nullopt;
  const auto i = v.get<int64_t>();
  if (i < std::numeric_limits<int32_t>::min() || i > std::numeric_limits<int32_t>::max()) return std::nullopt;
  return static_cast<int32_t>(i);
}

// Reads typed members out of one JSON object, keeping the first fault.
class Reader {
 public:
  // Binds to the caller's string, which must outlive the Reader and start empty, since an empty
  // string is what marks the reading as good so far.
  explicit Reader(std::string& error) : error_(error) {}
  bool failed() const { return !error_.empty(); }
  void fail(const std::string& message) {
    if (error_.empty()) error_ = message;
  }

  // After a fault this returns null without looking, so callers can read several members in a row
  // and test failed() once at the end. The pointer leads into the parsed document and is valid as
  // long as that lives.
  const Json* member(const Json& object, const std::string& path, const char* name) {
    if (failed()) return nullptr;
    auto it = object.find(name);
    if (it == object.end()) {
      fail(path + name + " is missing");
      return nullptr;
    }
    return &*it;
  }

  int32_t int32(const Json& object, const std::string& path, const char* name) {
    const Json* v = member(object, path, name);
    if (!v) return 0;
    const auto value = asInt32(*v);
    if (!value) fail(path + name + " is not an int32");
    return value.value_or(0);
  }

  float number(const Json& object, const std::string& path, const char* name) {
    const Json* v = member(object, path, name);
    if (!v) return 0;
    if (!v->is_number()) {
      fail(path + name + " is not a number");
      return 0;
    }
    const double d = v->get<double>();
    if (!std::isfinite(d) || std::fabs(d) > 1e6) {
      fail(path + name + " is not a usable number");
      return 0;
    }
    return static_cast<float>(d);
  }

  const Json* array(const Json& parent, const std::string& path, const char* name) {
    return ofKind(parent, path, name, &Json::is_array, "an array");
  }

  const Json* object(const Json& parent, const std::string& path, const char* name) {
    return ofKind(parent, path, name, &Json::is_object, "an object");
  }

  std::vector<int32_t> intArray(const Json& parent, const std::string& path, const char* name) {
    std::vector<int32_t> out;
    const Json* arr = array(parent, path, name);
    if (!arr) return out;
    for (size_t i = 0; i < arr->size(); ++i) {
      const auto value = asInt32((*arr)[i]);
      if (!value) {
        fail(path + name + "[" + std::to_string(i) + "] is not an int32");
        return {};
      }
      out.push_back(*value);
    }
    return out;
  }

 private:
  // The member if it is there and `is` says it is `what`, else null (failed).
  template <class Is>
  const Json* ofKind(const Json& parent, const std::string& path, const char* name, Is is, const char* what) {
    const Json* v = member(parent, path, name);
    if (v && !(v->*is)()) {
      fail(path + name + " is not " + what);
      return nullptr;
    }
    return v;
  }

  std::string& error_;
};

// Parses a whole decimal int32 ("-3" allowed, nothing around it).
std::optional<int32_t> decimal(std::string_view text) {
  int32_t value = 0;
  const char* end = text.data() + text.size();
  // from_chars skips no spaces and takes no plus sign. Leftover text, as in "12x", shows as ptr
  // short of end, and a number too big for int32 as an error in ec.
  auto [ptr, ec] = std::from_chars(text.data(), end, value);
  if (text.empty() || ec != std::errc() || ptr != end) return std::nullopt;
  return value;
}

// A coordinate as a person would write it: "2000", "-12.5".
std::string numberText(float v) {
  std::ostringstream out;
  out << v;
  return out.str();
}

bool validDrawValue(int32_t v) {
  return (v >= 1 && v <= CARD_COUNT) || v == DrawValue::Wild || v == DrawValue::RedWild ||
         v == DrawValue::BlackWild;
}

// Reads a record's listed members out of one JSON object.
struct ReadMembers {
  Reader& r;
  const Json& object;
  const std::string& path;
  void operator()(const char* name, int32_t& v) const { v = r.int32(object, path, name); }
  void operator()(const char* name, float& v) const { v = r.number(object, path, name); }
  void operator()(const char* name, std::vector<int32_t>& v) const { v = r.intArray(object, path, name); }
  void operator()(const char* name, Position& v) const {
    // The nested record gets a longer prefix, so a fault reads "gameCardList[3].position.x is
    // missing". The new ReadMembers refers to that temporary string, which lives until fields()
    // has returned.
    if (const Json* inner = r.object(object, path, name))
      Position::fields(v, ReadMembers{r, *inner, path + name + "."});
  }
};

// T::fields calls the ReadMembers overload that fits each member's type. After a fault the
// remaining members become 0 or empty, so the result counts only while r.failed() is false.
template <class T>
T readRecord(Reader& r, const Json& e, const std::string& path) {
  T d;
  T::fields(d, ReadMembers{r, e, path});
  return d;
}

// The rules a single entry must satisfy on its own and against its neighbours.
void checkCard(Reader& r, const CardData& d, size_t index, size_t count, const std::string& path) {
  // Keys must run 0, 1, 2 in file order, which makes a key an index into the list and lets the
  // cover check below compare keys for height.
  if (d.key != static_cast<int32_t>(index)) {
    r.fail(path + "key is " + std::to_string(d.key) + ", expected " + std::to_string(index));
    return;
  }
  if (d.point < 0 || d.point > RANK_KING) {
    r.fail(path + "point " + std::to_string(d.point) + " is not a rank 0..13");
    return;
  }
  if (d.color < 0 || d.color > 4) {
    r.fail(path + "color " + std::to_string(d.color) + " is not a suit 0..4");
    return;
  }
  if (std::fabs(d.position.x) > MAX_POSITION_X || std::fabs(d.position.y) > MAX_POSITION_Y) {
    r.fail(path + "position (" + numberText(d.position.x) + ", " + numberText(d.position.y) +
           ") is far outside the board");
    return;
  }
  if (!isKnownSpecialCode(d.specialType)) {
    r.fail(path + "specialType " + std::to_string(d.specialType) + " is not a known card kind");
    return;
  }
  // Covers must name a higher key, so the cover relation cannot run in a circle. With 5 cards,
  // card 2 may name 3 and 4; 5 does not exist, and 1 and 2 are not above it. Skipping 0 loses no
  // cover, since key 0 lies above no card.
  for (int32_t k : d.preCardList) {
    if (k == 0) continue;  // 0 is a filler entry the editor leaves
    if (k < 0 || static_cast<size_t>(k) >= count) {
      r.fail(path + "preCardList names key " + std::to_string(k) + ", which does not exist");
      return;
    }
    if (k <= d.key) {
      r.fail(path + "preCardList names key " + std::to_string(k) + ", which is not above key " +
             std::to_string(d.key));
      return;
    }
  }
}

}  // namespace

ParseResult<DrawListEntry> parseDrawListEntry(const std::string& entry, int32_t drawCardSize) {
  // Splits at the first "#" and needs a whole decimal on both sides, so "3#5#2" is refused. For a
  // pile of 10, "3#52" gives position 3 and value 52, while "10#52" is out of range.
  ParseResult<DrawListEntry> out;
  const auto hash = entry.find('#');
  if (hash == std::string::npos) {
    out.error = "\"" + entry + "\" has no \"#\"";
    return out;
  }
  const auto pos = decimal(std::string_view(entry).substr(0, hash));
  const auto value = decimal(std::string_view(entry).substr(hash + 1));
  if (!pos || !value) {
    out.error = "\"" + entry + "\" is not position#value in decimal";
    return out;
  }
  if (*pos < 0 || *pos >= drawCardSize) {
    out.error = "\"" + entry + "\" names draw position " + std::to_string(*pos) + " outside 0.." +
                std::to_string(drawCardSize - 1);
    return out;
  }
  if (!validDrawValue(*value)) {
    out.error = "\"" + entry + "\" has value " + std::to_string(*value) + ", not 1..52 or 100..102";
    return out;
  }
  out.value = DrawListEntry{*pos, *value};
  return out;
}

ParseResult<MapData> parseMapData(std::string_view text, const std::string& fileName) {
  ParseResult<MapData> out;
  // The last argument turns exceptions off, so bad text comes back as a discarded value. The
  // document must stay alive below, as the Reader hands out pointers into it.
  const Json doc = Json::parse(text.begin(), text.end(), nullptr, false);
  if (doc.is_discarded()) {
    out.error = fileName + ": not valid JSON";
    return out;
  }
  if (!doc.is_object()) {
    out.error = fileName + ": the level is not a JSON object";
    return out;
  }
  std::string error;
  Reader r(error);
  MapData map;
  map.level = r.int32(doc, "", "level");
  map.stars = r.intArray(doc, "", "stars");
  map.drawCardSize = r.int32(doc, "", "drawCardSize");
  // The size is settled before the draw list is read, because it bounds the positions there; after
  // a bad size r.array returns null and the list is skipped.
  if (!r.failed() && map.drawCardSize < 1)
    r.fail("drawCardSize is " + std::to_string(map.drawCardSize) + ", at least 1 is needed");
  if (!r.failed() && map.drawCardSize > MAX_DRAW_CARD_SIZE)
    r.fail("drawCardSize is " + std::to_string(map.drawCardSize) + ", more than the " +
           std::to_string(MAX_DRAW_CARD_SIZE) + " a level may use");
  if (const Json* list = r.array(doc, "", "drawCardList")) {
    // Holds parsed positions, not texts, so "3#5" and "03#7" clash.
    std::set<int32_t> seen;
    for (size_t i = 0; i < list->size() && !r.failed(); ++i) {
      const std::string path = "drawCardList[" + std::to_string(i) + "]";
      if (!(*list)[i].is_string()) {
        r.fail(path + " is not a text");
        break;
      }
      const auto& entry = (*list)[i].get_ref<const std::string&>();
      auto parsed = parseDrawListEntry(entry, map.drawCardSize);
      if (!parsed) {
        r.fail(path + ": " + parsed.error);
      } else if (!seen.insert(parsed.value->position).second) {
        r.fail(path + ": draw position " + std::to_string(parsed.value->position) + " occurs twice");
      }
      // The text is kept as read, not as a parsed pair, so mapDataToJson writes it back unchanged.
      map.drawCardList.push_back(entry);
    }
  }
  if (const Json* cards = r.array(doc, "", "gameCardList")) {
    if (cards->empty()) r.fail("gameCardList is empty, a level needs at least one card");
    for (size_t i = 0; i < cards->size() && !r.failed(); ++i) {
      const std::string path = "gameCardList[" + std::to_string(i) + "].";
      if (!(*cards)[i].is_object()) {
        r.fail("gameCardList[" + std::to_string(i) + "] is not an object");
        break;
      }
      CardData d = readRecord<CardData>(r, (*cards)[i], path);
      // The full card count is passed because a card's covers lie further on in the list and have
      // not been read yet.
      if (!r.failed()) checkCard(r, d, i, cards->size(), path);
      map.gameCardList.push_back(std::move(d));
    }
  }
  if (r.failed()) {
    out.error = fileName + ": " + error;
    return out;
  }
  out.value = std::move(map);
  return out;
}

ParseResult<MapData> readMapDataFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  // Copying from the buffer leaves the state of `in` alone, so the test below reports a failed
  // open. An empty file passes it and is then refused by the parser as invalid JSON.
  if (in) text << in.rdbuf();
  if (!in) {
    ParseResult<MapData> out;
    out.error = path + ": the level file cannot be read";
    return out;
  }
  return parseMapData(text.str(), path);
}

// Works like parseMapData but checks just the presence and type of members: values get no range
// test, and an empty list gives a valid empty result.
ParseResult<LvDataList> parseLvDataList(std::string_view text, const std::string& fileName) {
  ParseResult<LvDataList> out;
  const Json doc = Json::parse(text.begin(), text.end(), nullptr, false);
  if (doc.is_discarded() || !doc.is_object()) {
    out.error = fileName + ": not a JSON object";
    return out;
  }
  std::string error;
  Reader r(error);
  LvDataList result;
  if (const Json* list = r.array(doc, "", "list")) {
    for (size_t i = 0; i < list->size() && !r.failed(); ++i) {
      const std::string path = "list[" + std::to_string(i) + "].";
      const Json& e = (*list)[i];
      if (!e.is_object()) {
        r.fail("list[" + std::to_string(i) + "] is not an object");
        break;
      }
      result.list.push_back(readRecord<LvData>(r, e, path));
    }
  }
  if (r.failed()) {
    out.error = fileName + ": " + error;
    return out;
  }
  out.value = std::move(result);
  return out;
}

namespace {

// A float as the shortest decimal that reads back as it ("12.3", not
// 12.300000190734863), so files written from a MapData stay readable.
double shortest(float v) {
  // 32 characters are ample for the shortest form of a float. to_chars writes no terminator, so
  // its end pointer bounds the conversion back, and neither call depends on the locale.
  char text[32];
  const auto end = std::to_chars(text, text + sizeof text, v).ptr;
  double d = 0;
  std::from_chars(text, end, d);
  return d;
}

// Writes a record's listed members into one JSON object.
struct WriteMembers {
  // ordered_json keeps members in the order they were first set, so the order of visits in
  // fields() becomes the order in the file.
  nlohmann::ordered_json& object;
  void operator()(const char* name, int32_t v) const { object[name] = v; }
  void operator()(const char* name, float v) const { object[name] = shortest(v); }
  void operator()(const char* name, const std::vector<int32_t>& v) const { object[name] = v; }
  void operator()(const char* name, const Position& v) const {
    nlohmann::ordered_json inner;
    Position::fields(v, WriteMembers{inner});
    object[name] = std::move(inner);
  }
};

template <class T>
nlohmann::ordered_json recordToJson(const T& d) {
  nlohmann::ordered_json object;
  T::fields(d, WriteMembers{object});
  return object;
}

}  // namespace

nlohmann::ordered_json lvDataListToJson(const LvDataList& list) {
  // Made an array up front so that an empty list is written as [] and not as null.
  nlohmann::ordered_json entries = nlohmann::ordered_json::array();
  for (const LvData& d : list.list) entries.push_back(recordToJson(d));
  nlohmann::ordered_json doc;
  doc["list"] = std::move(entries);
  return doc;
}

// MapData has no fields() list, so its members are named by hand here and in parseMapData; a new
// member has to be added in both. Nothing is checked on the way out.
nlohmann::ordered_json mapDataToJson(const MapData& map) {
  nlohmann::ordered_json cards = nlohmann::ordered_json::array();
  for (const CardData& d : map.gameCardList) cards.push_back(recordToJson(d));
  nlohmann::ordered_json doc;
  doc["level"] = map.level;
  doc["stars"] = map.stars;
  doc["drawCardSize"] = map.drawCardSize;
  doc["drawCardList"] = map.drawCardList;
  doc["gameCardList"] = std::move(cards);
  return doc;
}
