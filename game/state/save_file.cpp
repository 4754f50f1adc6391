#include "game/state/save_file.h"

#include "engine/files.h"
#include "engine/log.h"

std::string SaveFile::pathOf(std::string_view fileName) {
  std::string path = engine::Files::dataDir();
  path += fileName;
  return path;
}

std::optional<std::string> SaveFile::readExisting(const std::string& path, Status& status) {
  status = Status::Missing;
  if (!engine::Files::exists(path)) return std::nullopt;
  std::string error;
  auto bytes = engine::Files::readAll(path, &error);
  if (!bytes) {
    setAside(path, "cannot be read (" + error + ")");
    status = Status::SetAside;
  }
  return bytes;
}

void SaveFile::setAside(const std::string& path, const std::string& reason) {
  std::string moved = engine::Files::moveAside(path);
  if (moved.empty()) {
    engine::log::error("save file " + path + " is unusable: " + reason + "; it could not be moved aside either");
    return;
  }
  engine::log::error("save file " + path + " is unusable: " + reason + "; kept as " + moved +
                       ", starting from a fresh record");
}

void SaveFile::reportProblems(const std::string& path, const std::vector<std::string>& problems) {
  for (const std::string& problem : problems) engine::log::info("save file " + path + ": " + problem);
}

bool SaveFile::writeBytes(const std::string& path, const std::string& bytes) {
  engine::FileResult result = engine::Files::writeAtomic(path, bytes);
  if (!result) engine::log::error("cannot save " + path + ": " + result.error);
  return result.ok;
}
