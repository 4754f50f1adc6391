#include "tools/levelgen/level_file.h"

#include <cmath>
#include <fstream>
#include <sstream>

namespace {

using Json = nlohmann::ordered_json;

double tenth(float v) {
  const double r = std::round(static_cast<double>(v) * 10) / 10;
  return r == 0 ? 0.0 : r;  // never "-0"
}

Json cardJson(const CardData& d) {
  Json c;
  c["key"] = d.key;
  c["point"] = d.point;
  c["specialType"] = d.specialType;
  c["color"] = d.color;
  c["direction"] = d.direction;
  c["group"] = d.group;
  c["rotate"] = tenth(d.rotate);
  c["position"] = {{"x", tenth(d.position.x)}, {"y", tenth(d.position.y)}, {"z", tenth(d.position.z)}};
  c["preCardList"] = d.preCardList;
  return c;
}

// nlohmann writes "1,2"; the hand-made files read "1, 2".
std::string spaced(const std::string& compact) {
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
  if (!in) return std::nullopt;
  std::stringstream text;
  text << in.rdbuf();
  if (in.bad()) return std::nullopt;
  return text.str();
}

ParseResult<MapData> readLevelFile(const std::string& path) {
  const auto text = readTextFile(path);
  if (!text) {
    ParseResult<MapData> out;
    out.error = path + ": cannot be read";
    return out;
  }
  return parseMapData(*text, path);
}

std::string levelFileText(const MapData& map) {
  std::string out = "{\n";
  out += "  \"level\": " + std::to_string(map.level) + ",\n";
  out += "  \"stars\": " + spaced(Json(map.stars).dump()) + ",\n";
  out += "  \"drawCardSize\": " + std::to_string(map.drawCardSize) + ",\n";
  out += "  \"drawCardList\": " + spaced(Json(map.drawCardList).dump()) + ",\n";
  out += "  \"gameCardList\": [\n";
  for (size_t i = 0; i < map.gameCardList.size(); ++i) {
    out += "    " + spaced(cardJson(map.gameCardList[i]).dump());
    out += i + 1 < map.gameCardList.size() ? ",\n" : "\n";
  }
  out += "  ]\n}\n";
  return out;
}

bool writeTextFile(const std::string& path, const std::string& text, std::string* error) {
  if (const auto old = readTextFile(path); old && *old == text) return true;
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << text;
  out.close();
  if (!out) {
    if (error) *error = path + ": cannot be written";
    return false;
  }
  return true;
}
