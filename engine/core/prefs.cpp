/*
 * Holds the preferences as one JSON object in memory, backed by a single file in the data folder.
 * Reads and changes go through values(), which loads the file again when the data folder is no
 * longer the one last loaded. A change rewrites the whole file at once, while a value of the wrong
 * type reads as the caller's fallback.
 */
#include "engine/core/prefs.h"

#include <cmath>
#include <limits>

#include "engine/core/file_sync.h"
#include "engine/core/files.h"
#include "engine/core/log.h"

namespace engine {

Prefs& Prefs::global() {
  static Prefs prefs;
  return prefs;
}

void Prefs::load() { read(); }

void Prefs::read() const {
  // Recorded before anything can fail, so a missing or unusable file is not read again on every
  // access.
  loadedDir_ = Files::dataDir();
  values_ = nlohmann::ordered_json::object();
  const std::string path = Files::dataPath(FILE_NAME);
  if (!Files::exists(path)) return;

  std::string error;
  std::optional<std::string> text = Files::readAll(path, &error, Files::MAX_SAVE_BYTES);
  if (text) {
    // With exceptions off, a syntax error yields a discarded value, which is not an object and so
    // falls through to the error path.
    auto parsed = nlohmann::ordered_json::parse(*text, nullptr, /*allow_exceptions=*/false);
    if (parsed.is_object()) {
      values_ = std::move(parsed);
      return;
    }
    error = parsed.is_discarded() ? "not valid JSON" : "not a JSON object";
  }
  // Frees the name, so that the next save does not replace the unusable bytes. This also covers a
  // file that could not be read or was too large.
  const std::string aside = Files::moveAside(path);
  log::error("preferences " + path + " unusable (" + error + "); " +
             (aside.empty() ? "could not move it aside" : "moved to " + aside) + "; starting empty");
}

const nlohmann::ordered_json& Prefs::values() const {
  if (loadedDir_ != Files::dataDir()) read();
  return values_;
}

bool Prefs::hasKey(const std::string& key) const { return values().contains(key); }

int Prefs::getInt(const std::string& key, int fallback) const {
  const auto& all = values();
  auto it = all.find(key);
  if (it == all.end() || !it->is_number_integer()) return fallback;
  // Unsigned values are checked apart, as one above the int64_t range would not survive the signed
  // read below. 3000000000 exceeds 2147483647 and gives the fallback.
  if (it->is_number_unsigned()) {
    auto v = it->get<uint64_t>();
    return v <= static_cast<uint64_t>(std::numeric_limits<int>::max()) ? static_cast<int>(v) : fallback;
  }
  auto v = it->get<int64_t>();
  return v >= std::numeric_limits<int>::min() && v <= std::numeric_limits<int>::max() ? static_cast<int>(v) : fallback;
}

float Prefs::getFloat(const std::string& key, float fallback) const {
  const auto& all = values();
  auto it = all.find(key);
  return it != all.end() && it->is_number() ? it->get<float>() : fallback;
}

std::string Prefs::getString(const std::string& key, const std::string& fallback) const {
  const auto& all = values();
  auto it = all.find(key);
  return it != all.end() && it->is_string() ? it->get<std::string>() : fallback;
}

void Prefs::setInt(const std::string& key, int value) { set(key, value); }
void Prefs::setFloat(const std::string& key, float value) {
  // JSON has no NaN or infinity; the library would write null, which getFloat does not accept as a
  // number.
  if (!std::isfinite(value)) {
    log::warning("preference " + key + " not set: " + std::to_string(value) + " is not a finite number");
    return;
  }
  set(key, value);
}
void Prefs::setString(const std::string& key, const std::string& value) { set(key, value); }

void Prefs::set(const std::string& key, nlohmann::ordered_json value) {
  values();  // the current folder's file first
  auto it = values_.find(key);
  // The type counts too, because the library finds 1 and 1.0 equal, yet getInt accepts only the
  // first.
  if (it != values_.end() && *it == value && it->type() == value.type()) return;
  values_[key] = std::move(value);
  save();
}

void Prefs::deleteKey(const std::string& key) {
  values();
  if (values_.erase(key) > 0) save();
}

void Prefs::deleteAll() {
  values();
  values_ = nlohmann::ordered_json::object();
  save();
}

void Prefs::save() const {
  const std::string path = Files::dataPath(FILE_NAME);
  // This write replaces the whole file, so an earlier one that did not reach the disk is mended by it.
  if (auto failed = FileSync::takeFailure(path)) log::error("preferences may not have reached the disk: " + *failed);
  FileResult written = Files::writeAtomic(path, values_.dump(2) + "\n");
  if (!written) log::error("preferences not saved: " + written.error);
}

}  // namespace engine
