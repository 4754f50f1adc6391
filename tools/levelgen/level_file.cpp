#include "tools/levelgen/level_file.h"

#include <cmath>
#include <cstdint>
#include <fstream>
#include <sstream>

std::optional<std::string> readTextFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  // An empty file is not a failure: it gives an empty string.
  if (!in) return std::nullopt;
  std::stringstream text;
  text << in.rdbuf();
  if (in.bad()) return std::nullopt;
  return text.str();
}

namespace {

// Whole numbers written as the hand-made levels write them: 114, not 114.0.
void wholeNumbersAsIntegers(nlohmann::ordered_json& value) {
  if (value.is_structured()) {
    for (auto& member : value) wholeNumbersAsIntegers(member);
    return;
  }
  if (!value.is_number_float()) return;
  const double number = value.get<double>();
  if (std::trunc(number) == number && std::fabs(number) < 1e15) value = static_cast<int64_t>(number);
}

}  // namespace

// Compact JSON, one line: the generated levels take far less room than one
// card a line, and parse no slower.
std::string levelFileText(const MapData& map) {
  nlohmann::ordered_json doc = mapDataToJson(map);
  wholeNumbersAsIntegers(doc);
  return doc.dump() + "\n";
}

bool writeTextFile(const std::string& path, const std::string& text, std::string* error) {
  if (const auto old = readTextFile(path); old && *old == text) return true;
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << text;
  // Closing flushes the buffer, so the test below also catches a write that fails only then.
  out.close();
  if (!out) {
    if (error) *error = path + ": cannot be written";
    return false;
  }
  return true;
}
