#pragma once
// A save file read back the way a player's device would hold it after a kill:
// `patience --dump-save` run as a child process, its JSON parsed.
#include <cstdint>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

namespace testing_support {

// The file's dump; nothing when the dump fails (a discarded value when its output is no JSON).
std::optional<nlohmann::json> dumpSaveFile(const std::string& path);
// The file's dump; a test failure and a discarded value when the dump fails.
nlohmann::json dumpedSave(const std::string& path);
// The sticker copies a dumped album ("paster_data.fun") holds.
int64_t stickerCopiesIn(const nlohmann::json& album);

}  // namespace testing_support
