/*
 * Reads the mission list from JSON into a table where position decides the kind, and tells which
 * entries may be offered. parse runs readEntry on each position, keeps a faulty entry as a
 * placeholder so later kinds don't shift, and zeroes its target. offers later relies on that zero
 * to refuse it.
 */
#include "game/state/task_config.h"

#include <algorithm>
#include <limits>

#include <nlohmann/json.hpp>

namespace {

using nlohmann::ordered_json;

// A number written with a fraction, such as 3.0, is parsed as floating point and refused although
// it is whole.
bool isInt32(const ordered_json& v) {
  return v.is_number_integer() && v >= std::numeric_limits<int32_t>::min() && v <= std::numeric_limits<int32_t>::max();
}

// The entry's fields, or why it cannot be offered.
std::optional<std::string> readEntry(const ordered_json& entry, int32_t kind, TaskData& out) {
  // Reset and numbered before any check, so a refused entry still carries the kind of its
  // position.
  out = TaskData{};
  out.id = kind;
  if (!entry.is_object()) return "not an object";
  const auto id = entry.find("id");
  if (id == entry.end() || !isInt32(*id)) return "\"id\" is missing or not a number";
  if (id->get<int32_t>() != kind) return "\"id\" is " + std::to_string(id->get<int64_t>()) + ", not its position's kind";
  if (const auto name = entry.find("name"); name != entry.end() && name->is_string()) out.name = name->get<std::string>();
  if (const auto detail = entry.find("detail"); detail != entry.end() && detail->is_string())
    out.detail = detail->get<std::string>();
  if (const auto without = entry.find("without"); without != entry.end() && isInt32(*without))
    out.without = without->get<int32_t>();
  const auto normal = entry.find("normal");
  if (normal == entry.end() || !isInt32(*normal) || normal->get<int32_t>() <= 0) return "\"normal\" is not a target above 0";
  out.normal = normal->get<int32_t>();
  // A name of the wrong type was skipped above and counts as missing too. By now the target is
  // already filled in, which is why parse clears it on a problem.
  if (out.name.empty()) return "\"name\" is missing";
  return std::nullopt;
}

}  // namespace

bool isOfferedTaskKind(int32_t kind) {
  return kind >= 1 && kind <= TaskConfig::KIND_COUNT && kind != TaskConfig::UNOFFERED_KIND;
}

// Index 0 is kind 1; index 5 is kind 6 and is refused whatever its entry holds.
bool TaskConfig::offers(int32_t index) const {
  if (index < 0 || static_cast<size_t>(index) >= task.size()) return false;
  const TaskData& entry = task[static_cast<size_t>(index)];
  return isOfferedTaskKind(index + 1) && entry.id == index + 1 && entry.normal > 0;
}

std::optional<TaskConfig> TaskConfig::parse(std::string_view json, std::vector<std::string>& errors) {
  // With exceptions turned off, malformed text gives a discarded value, which the check below
  // turns into nullopt.
  const ordered_json doc = ordered_json::parse(json, nullptr, false);
  const auto list = doc.is_object() ? doc.find("task") : doc.end();
  if (doc.is_discarded() || !doc.is_object() || list == doc.end() || !list->is_array()) {
    errors.push_back("taskConfig: not an object with a \"task\" array");
    return std::nullopt;
  }
  TaskConfig config;
  // A short list is padded up to KIND_COUNT entries, while a longer one keeps its extra entries,
  // which offers refuses.
  const auto count = std::max<size_t>(list->size(), KIND_COUNT);
  for (size_t i = 0; i < count; ++i) {
    const auto kind = static_cast<int32_t>(i + 1);
    TaskData entry;
    std::optional<std::string> problem =
        i < list->size() ? readEntry((*list)[i], kind, entry) : std::optional<std::string>("missing");
    // Problems in kind 6 or in kinds above 13 are not reported, since those are never offered
    // anyway.
    if (problem && isOfferedTaskKind(kind)) {
      errors.push_back("taskConfig: entry " + std::to_string(i) + " (kind " + std::to_string(kind) + "): " + *problem +
                       "; that mission is not offered");
      // For example, an entry with target 5 but no name arrives here with normal at 5; setting it
      // to 0 makes offers return false.
      entry.normal = 0;
    }
    config.task.push_back(std::move(entry));
  }
  return config;
}
