#include "game/state/storage_util.h"

#include "engine/core/files.h"
#include "engine/core/log.h"
#include "game/state/record_ranges.h"
#include "game/state/save_file.h"

GameData StorageUtil::LoadData() {
  auto loaded = SaveFile::load<GameData>(FILE_NAME, repairRanges);
  if (loaded.record) return std::move(*loaded.record);
  if (loaded.status == SaveFile::Status::Missing) engine::log::info("no Exists  " + engine::Files::dataDir());
  GameData fresh;
  SaveData(fresh);
  return fresh;
}

bool StorageUtil::SaveData(const GameData& data) { return SaveFile::save(FILE_NAME, data); }
