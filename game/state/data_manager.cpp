/*
 * Keeps the live record in one optional, filled from storage on first use.
 */
#include "game/state/data_manager.h"

#include "game/state/storage_util.h"

GameData& DataManager::GetGameData() {
  if (!m_gameData) m_gameData = StorageUtil::LoadData();
  return *m_gameData;
}

bool DataManager::SetGameData() { return StorageUtil::SaveData(GetGameData()); }

bool DataManager::SetGameData(const GameData& data) {
  m_gameData = data;
  return StorageUtil::SaveData(*m_gameData);
}

void DataManager::SetGameData2(const GameData& data) { m_gameData = data; }

// Ends the record's lifetime, so references from GetGameData must not be used afterwards.
void DataManager::forget() { m_gameData.reset(); }
