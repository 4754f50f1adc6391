#pragma once
// Small named values kept in one file ("prefs.json") in the data folder, like
// a phone's player preferences. Every change is written at once (atomically).
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

namespace engine {

class Prefs {
 public:
  static constexpr const char* FILE_NAME = "prefs.json";

  static Prefs& global();
  // Reads the file of the current data folder (again); a corrupt file is moved
  // aside with a log line and the store starts empty. Any access after the data
  // folder changed reloads on its own, so one folder's values never leak into another.
  void load();
  bool hasKey(const std::string& key) const;
  // A key holding another kind of value reads as the fallback (an int reads as a float).
  int getInt(const std::string& key, int fallback = 0) const;
  float getFloat(const std::string& key, float fallback = 0) const;
  std::string getString(const std::string& key, const std::string& fallback = "") const;
  void setInt(const std::string& key, int value);
  // NaN and infinities have no JSON form: they are refused with a log line.
  void setFloat(const std::string& key, float value);
  void setString(const std::string& key, const std::string& value);
  void deleteKey(const std::string& key);
  void deleteAll();

 private:
  const nlohmann::ordered_json& values() const;  // reloads after a folder change
  void read() const;
  void set(const std::string& key, nlohmann::ordered_json value);
  void save() const;

  // Mutable: reading a key may first load the current folder's file.
  mutable nlohmann::ordered_json values_ = nlohmann::ordered_json::object();
  mutable std::string loadedDir_;
};

}  // namespace engine
