#include "game/state/storage_util.h"

#include "engine/core/files.h"
#include "engine/core/log.h"
#include "game/state/record_ranges.h"
#include "game/state/save_file.h"
#include "game/state/save_notice.h"
#include "game/state/time_manger.h"

GameData StorageUtil::LoadData() {
  auto loaded = SaveFile::load<GameData>(FILE_NAME, repairRanges);
  SaveNotice::afterLoad(loaded.status == SaveFile::Status::Restored, loaded.status == SaveFile::Status::SetAside);
  if (loaded.record) return std::move(*loaded.record);
  if (loaded.status == SaveFile::Status::Missing) engine::log::info("no Exists  " + engine::Files::dataDir());
  // No generation reads: the progress starts over, and the timers with it, so
  // the two records never disagree (the old files stay aside).
  if (loaded.status == SaveFile::Status::SetAside) TimeManger::startFresh();
  GameData fresh;
  SaveData(fresh);
  return fresh;
}

bool StorageUtil::SaveData(const GameData& data) { return SaveFile::save(FILE_NAME, data); }
