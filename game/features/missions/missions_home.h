#pragma once
// The daily missions on the home screen: the missions button, the missions
// page "Prefabs/page4" on the first home screen of a mission day, and again
// after a won level when a mission waits to be claimed.
class HomeScreen;

class MissionsHome {
 public:
  static constexpr const char* BUTTON = "taskBtn";

  static void TaskBtnClick(HomeScreen& home);
  // The page without the button's sound (the tutorial's).
  static void ShowTaskGrade();
  // On the first home screen of a run: from level 14 the page on a new
  // mission day, else today's list loaded so that play counts; at level 13
  // (the tutorial opens the page) only the list.
  static bool OpenTaskLayer(HomeScreen& home);
  // After a won level above 13: the page when a mission waits to be claimed.
  static bool TaskComplete();
  static bool CheckMission();
};
