#pragma once
// Small named values kept in one file ("prefs.json") in the data folder, like
// a phone's player preferences. Every change is written at once (atomically).
#include <optional>
#include <string>

namespace engine {

class Prefs {
 public:
  static Prefs& global();
  // Reads the file of the current data folder (again); a corrupt file is moved aside.
  void load();
  bool hasKey(const std::string& key) const;
  int getInt(const std::string& key, int fallback = 0) const;
  float getFloat(const std::string& key, float fallback = 0) const;
  std::string getString(const std::string& key, const std::string& fallback = "") const;
  void setInt(const std::string& key, int value);
  void setFloat(const std::string& key, float value);
  void setString(const std::string& key, const std::string& value);
  void deleteKey(const std::string& key);
  void deleteAll();
};

}  // namespace engine
