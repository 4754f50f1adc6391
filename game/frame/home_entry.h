#pragma once
// The home screen's entry checks, the screens' own and the features', in the
// one order they run. Each row is a step that the home screen or a feature
// fills (FeatureHost::entryCheck); a step nobody fills is skipped.
#include <cstdint>
#include <span>

enum class HomeEntry {
  // Every entry, and again when the network date arrives: the dated events.
  PassCheck,
  TreasureCheck,
  HolidayButton,
  ChallengeButton,
  // The first home screen of a run.
  WelcomeBack,
  DailyMissions,
  WinStreak,
  DailyOffer,
  HolidayPack,
  // Back from a lost or abandoned level.
  LoseOffer,
  RemoveAdsOffer,
  // Every entry, after those.
  RemoveAdsButton,
  DailyHelps,
  // The end of the map's advance after a won level.
  MissionsReady,
  Rating,
  AfterWinOffer,
};

// When a step runs.
enum class HomeMoment {
  Dated,       // every entry, and when the network date arrives
  FirstOfRun,  // the first home screen of the run
  LoseBack,    // back from a lost or abandoned level
  Every,       // every entry
  AfterWin,    // the end of the map's advance
};

struct HomeEntryRow {
  HomeEntry step;
  HomeMoment moment;
  // Skipped when the step before it (of the same moment) opened a popup.
  bool unlessPreviousOpened = false;
};

inline constexpr HomeEntryRow HOME_ENTRY_ORDER[] = {
    {HomeEntry::PassCheck, HomeMoment::Dated},
    {HomeEntry::TreasureCheck, HomeMoment::Dated},
    {HomeEntry::HolidayButton, HomeMoment::Dated},
    {HomeEntry::ChallengeButton, HomeMoment::Every},
    {HomeEntry::WelcomeBack, HomeMoment::FirstOfRun},
    {HomeEntry::DailyMissions, HomeMoment::FirstOfRun},
    {HomeEntry::WinStreak, HomeMoment::FirstOfRun},
    {HomeEntry::DailyOffer, HomeMoment::FirstOfRun},
    {HomeEntry::HolidayPack, HomeMoment::FirstOfRun},
    {HomeEntry::LoseOffer, HomeMoment::LoseBack},
    {HomeEntry::RemoveAdsOffer, HomeMoment::LoseBack},
    {HomeEntry::RemoveAdsButton, HomeMoment::Every},
    {HomeEntry::DailyHelps, HomeMoment::Every},
    {HomeEntry::MissionsReady, HomeMoment::AfterWin},
    {HomeEntry::Rating, HomeMoment::AfterWin},
    {HomeEntry::AfterWinOffer, HomeMoment::AfterWin, true},
};
