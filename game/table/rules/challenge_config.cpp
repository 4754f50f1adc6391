/*
 * Turns the JSON text of a challenge page or of its gift boxes into typed records, or into nothing
 * plus a message that names the faulty field. Both parse functions first clear the error string,
 * parse the text, and then pass one Reader bound to that string down through the helpers. A helper
 * reports a fault by returning false, and the chains of || stop there, so a later field is not
 * read after an earlier one failed. Records are filled locally and returned only at the end, which
 * keeps partly read data from the caller.
 */
#include "game/table/rules/challenge_config.h"

#include <algorithm>
#include <array>
#include <initializer_list>
#include <set>

#include <nlohmann/json.hpp>

namespace {

using Json = nlohmann::json;

constexpr std::array<int32_t, CHALLENGE_PAGES> UNLOCK = {21, 61, 91, 151, 231, 311, 401};
constexpr int32_t MAX_PRICE = 1000000;
constexpr int32_t MAX_AMOUNT = 1000000;
// The start popup and the table's strip have room for six target icons.
constexpr size_t MAX_TARGET_STEPS = 6;
constexpr size_t MAX_GIFT_ITEMS = 8;
// Reward types are valid from 0 to this and from 21 to 24; readReward refuses the gap between,
// such as 5.
constexpr int32_t LAST_KIND = 4;
constexpr int32_t FIRST_PACK_TYPE = 21;
constexpr int32_t LAST_PACK_TYPE = 24;

// Reads the members of one object, each named by its path for the messages;
// the first fault wins and stops every later read.
class Reader {
 public:
  // Holds a reference: the string must outlive the reader and be empty at the start, since
  // emptiness is what ok() takes for no fault.
  explicit Reader(std::string& error) : error_(error) {}
  bool ok() const { return error_.empty(); }

  // Returns false in every case, so a check can report and leave in one return statement.
  bool fail(const std::string& path, const std::string& fault) {
    if (ok()) error_ = path + ": " + fault;
    return false;
  }
  // The object has exactly these members.
  bool members(const Json& j, const std::string& path, std::initializer_list<const char*> names) {
    if (!j.is_object()) return fail(path.empty() ? "the file" : path, "not a JSON object");
    // Missing names are looked for before unknown ones. Success here is what lets callers index
    // with j[name]: on a const Json, operator[] with an absent key is undefined behaviour.
    for (const char* name : names)
      if (!j.contains(name)) return fail(join(path, name), "missing");
    for (const auto& [key, value] : j.items())
      if (std::find_if(names.begin(), names.end(), [&key](const char* n) { return key == n; }) == names.end())
        return fail(join(path, key), "not a member the game reads");
    return true;
  }
  bool number(const Json& j, const std::string& path, int32_t low, int32_t high, int32_t& out) {
    // The type test comes first because get would convert or throw on other types. Comparing in 64
    // bits keeps a value like 5000000000 from being narrowed into the range; 3.0 is refused since
    // the library stores it as a float.
    if (!j.is_number_integer() || j.get<int64_t>() < low || j.get<int64_t>() > high)
      return fail(path, "not a whole number from " + std::to_string(low) + " to " + std::to_string(high));
    out = j.get<int32_t>();
    return true;
  }
  bool text(const Json& j, const std::string& path, std::string& out) {
    if (!j.is_string()) return fail(path, "not a text");
    out = j.get<std::string>();
    return true;
  }
  bool array(const Json& j, const std::string& path, size_t low, size_t high) {
    if (!j.is_array()) return fail(path, "not a list");
    if (j.size() < low || j.size() > high)
      return fail(path, low == high ? "holds " + std::to_string(j.size()) + " entries, not " + std::to_string(low)
                                    : "holds " + std::to_string(j.size()) + " entries, not " + std::to_string(low) +
                                          " to " + std::to_string(high));
    return true;
  }
  static std::string join(const std::string& path, const std::string& name) {
    return path.empty() ? name : path + "." + name;
  }
  static std::string at(const std::string& path, size_t i) { return path + "[" + std::to_string(i) + "]"; }

 private:
  std::string& error_;
};

std::optional<Json> parseJson(std::string_view text, std::string& error) {
  // The last argument turns exceptions off, so bad text gives a discarded value to test for
  // instead of a throw.
  Json doc = Json::parse(text.begin(), text.end(), nullptr, false);
  if (doc.is_discarded()) {
    error = "not valid JSON";
    return std::nullopt;
  }
  return doc;
}

bool readTarget(Reader& r, const Json& j, const std::string& path, TargetData& out) {
  int32_t color = 0;
  if (!r.members(j, path, {"color", "point"}) || !r.number(j["color"], path + ".color", 0, COLOR_TYPE_LAST, color) ||
      !r.number(j["point"], path + ".point", 0, 13, out.point))
    return false;
  out.color = static_cast<ColorType>(color);
  // Colours 1 to 4 name a single suit. Colour 3 with point 7 is refused, while colour 5 with point
  // 7 passes as a red 7.
  const bool suit = color >= static_cast<int32_t>(ColorType::Diamond) && color <= static_cast<int32_t>(ColorType::Spade);
  if (suit && out.point != 0) return r.fail(path + ".point", "a suit target takes no rank (point 0)");
  return true;
}

bool readLevel(Reader& r, const Json& j, const std::string& path, const std::string& label, ChallengeData& out) {
  if (!r.members(j, path, {"level", "cost", "target", "txt"}) || !r.text(j["level"], path + ".level", out.level) ||
      !r.number(j["cost"], path + ".cost", 1, MAX_PRICE, out.cost) ||
      !r.array(j["target"], path + ".target", 1, MAX_TARGET_STEPS) || !r.text(j["txt"], path + ".txt", out.txt))
    return false;
  // The label ties a record to its place in the list, so swapped or shifted levels are caught.
  if (out.level != label) return r.fail(path + ".level", "\"" + out.level + "\" is not the label \"" + label + "\"");
  const Json& steps = j["target"];
  out.target.resize(steps.size());
  for (size_t i = 0; i < steps.size(); ++i)
    if (!readTarget(r, steps[i], Reader::at(path + ".target", i), out.target[i])) return false;
  // The text must equal targetText's output character for character, so a change to that wording
  // makes files with the old text fail here.
  const std::string words = targetText(out.target);
  if (out.txt != words) return r.fail(path + ".txt", "\"" + out.txt + "\" does not say the target: \"" + words + "\"");
  return true;
}

bool readReward(Reader& r, const Json& j, const std::string& path, Reward& out) {
  if (!r.members(j, path, {"type", "num"}) || !r.number(j["num"], path + ".num", 1, MAX_AMOUNT, out.num)) return false;
  const Json& type = j["type"];
  if (!type.is_number_integer()) return r.fail(path + ".type", "not a whole number");
  const int64_t t = type.get<int64_t>();
  // Tested in 64 bits before the cast, so a number too large for 32 bits is not cut down to a
  // valid type.
  if (t < 0 || (t > LAST_KIND && t < FIRST_PACK_TYPE) || t > LAST_PACK_TYPE)
    return r.fail(path + ".type", std::to_string(t) + " is neither a reward kind 0-4 nor a sticker pack 21-24");
  out.type = static_cast<int32_t>(t);
  return true;
}

}  // namespace

// Pages outside 0 to 6 use the nearest end: -1 gives 21 and 9 gives 401.
int32_t challengePageLevel(int32_t page) { return UNLOCK[static_cast<size_t>(std::clamp(page, 0, CHALLENGE_PAGES - 1))]; }

int32_t challengeGiftAfter(int32_t inPageLevel) {
  switch (inPageLevel) {
    case 4: return 0;
    case 7: return 1;
    case CHALLENGE_PAGE_SIZE: return 2;
    default: return -1;
  }
}

std::string challengeConfigName(int32_t page) { return "data/ChallengeConfig" + std::to_string(page); }
std::string challengeRewardName(int32_t page) { return "data/reward" + std::to_string(page); }

std::optional<ChallengeConfig> parseChallengeConfig(std::string_view json, int32_t page, std::string& error) {
  error.clear();
  auto doc = parseJson(json, error);
  if (!doc) return std::nullopt;
  Reader r(error);
  ChallengeConfig config;
  if (!r.members(*doc, "", {"windCost", "undoCost", "add5Cost", "data"}) ||
      !r.number((*doc)["windCost"], "windCost", 1, MAX_PRICE, config.windCost) ||
      !r.number((*doc)["undoCost"], "undoCost", 1, MAX_PRICE, config.undoCost) ||
      !r.number((*doc)["add5Cost"], "add5Cost", 1, MAX_PRICE, config.add5Cost) ||
      !r.array((*doc)["data"], "data", CHALLENGE_PAGE_SIZE, CHALLENGE_PAGE_SIZE))
    return std::nullopt;
  config.data.resize(CHALLENGE_PAGE_SIZE);
  for (size_t i = 0; i < config.data.size(); ++i) {
    // Pages and indexes count from 0 and labels from 1: page 2, entry 4 must be labelled "3-5".
    const std::string label = std::to_string(page + 1) + "-" + std::to_string(i + 1);
    if (!readLevel(r, (*doc)["data"][i], Reader::at("data", i), label, config.data[i])) return std::nullopt;
  }
  return config;
}

std::optional<RewardConfig> parseRewardConfig(std::string_view json, std::string& error) {
  error.clear();
  auto doc = parseJson(json, error);
  if (!doc) return std::nullopt;
  Reader r(error);
  RewardConfig config;
  if (!r.members(*doc, "", {"data"}) || !r.array((*doc)["data"], "data", CHALLENGE_GIFTS, CHALLENGE_GIFTS))
    return std::nullopt;
  config.data.resize(CHALLENGE_GIFTS);
  for (size_t g = 0; g < config.data.size(); ++g) {
    const std::string path = Reader::at("data", g);
    const Json& gift = (*doc)["data"][g];
    if (!r.members(gift, path, {"reward"}) || !r.array(gift["reward"], path + ".reward", 1, MAX_GIFT_ITEMS)) return std::nullopt;
    // Made anew for each gift, so a type may appear again in another gift of the page but not
    // twice in one.
    std::set<int32_t> types;
    for (size_t i = 0; i < gift["reward"].size(); ++i) {
      const std::string itemPath = Reader::at(path + ".reward", i);
      Reward item;
      if (!readReward(r, gift["reward"][i], itemPath, item)) return std::nullopt;
      if (!types.insert(item.type).second) {
        r.fail(itemPath + ".type", "type " + std::to_string(item.type) + " comes twice in one gift");
        return std::nullopt;
      }
      config.data[g].reward.push_back(item);
    }
  }
  return config;
}
