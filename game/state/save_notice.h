#pragma once
// What the player is told when a record could not be read as it was saved
// (kept in RunState::values.saveNotice until a screen shows it).
class SaveNotice {
 public:
  static constexpr const char* RESTORED = "Your progress was restored from a backup";
  static constexpr const char* LOST = "Your progress could not be read; a copy was kept";
  // The notice after loading a record with this outcome (a worse one stays).
  static void afterLoad(bool restored, bool lost);
};
