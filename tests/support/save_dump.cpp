/*
 * Runs the game's own dump command on a save file and parses what it prints.
 */
#include "support/save_dump.h"

#include <gtest/gtest.h>

#include "support/child_process.h"

namespace testing_support {

std::optional<nlohmann::json> dumpSaveFile(const std::string& path) {
  // Standard error stays off the pipe, where its text would spoil the JSON.
  ChildProcess dump(PG_PATIENCE, {"--dump-save", path}, ChildProcess::Output::StdoutOnly);
  const std::string out = dump.rest();
  if (dump.wait() != 0) return std::nullopt;
  // With exceptions off, bad JSON gives a discarded value.
  return nlohmann::json::parse(out, nullptr, false);
}

nlohmann::json dumpedSave(const std::string& path) {
  std::optional<nlohmann::json> dump = dumpSaveFile(path);
  EXPECT_TRUE(dump.has_value()) << "the dump of " << path << " failed";
  return dump ? *dump : nlohmann::json(nlohmann::json::value_t::discarded);
}

int64_t stickerCopiesIn(const nlohmann::json& album) {
  int64_t held = 0;
  // A sticker without "num" adds 0.
  for (const auto& page : album)
    for (const auto& sticker : page) held += sticker.value("num", 0);
  return held;
}

}  // namespace testing_support
