/*
 * Turns a MapData into the JSON text of a level file, and reads and writes whole text files.
 * levelFileText takes the members in the order mapDataToJson gives them and spaces out each
 * compact dump.
 */
#include "tools/levelgen/level_file.h"

#include <fstream>
#include <sstream>

namespace {

using Json = nlohmann::ordered_json;

// nlohmann writes "1,2"; the hand-made files read "1, 2".
std::string spaced(const std::string& compact) {
  // {"a":1,"b":2} becomes {"a": 1, "b": 2}; commas and colons between quotes stay as they are.
  std::string out;
  bool inText = false;
  for (char ch : compact) {
    out += ch;
    if (ch == '"') inText = !inText;
    if (!inText && (ch == ',' || ch == ':')) out += ' ';
  }
  return out;
}

}  // namespace

std::optional<std::string> readTextFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  // An empty file is not a failure: it gives an empty string.
  if (!in) return std::nullopt;
  std::stringstream text;
  text << in.rdbuf();
  if (in.bad()) return std::nullopt;
  return text.str();
}

// The members one a line, the cards one a line.
std::string levelFileText(const MapData& map) {
  const Json doc = mapDataToJson(map);
  std::string out = "{\n";
  for (auto it = doc.begin(); it != doc.end(); ++it) {
    out += "  \"" + it.key() + "\": ";
    if (it.key() != "gameCardList") {
      out += spaced(it->dump()) + ",\n";
      continue;
    }
    out += "[\n";
    for (size_t i = 0; i < it->size(); ++i) out += "    " + spaced((*it)[i].dump()) + (i + 1 < it->size() ? ",\n" : "\n");
    // No comma follows the list, so the text is valid JSON only while gameCardList is the last
    // member.
    out += "  ]\n";
  }
  out += "}\n";
  return out;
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
