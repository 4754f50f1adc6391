#pragma once
// The saves of the level results, made the moment a result is paid. A level
// opened from the command line is a test run: its results change the records
// in memory only.
class ResultSaves {
 public:
  static void gameData();
  static void timeInfo();
  static void missions();
};
