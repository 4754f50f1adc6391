#pragma once
// The on-screen debug log: a persistent overlay fed by the "DEBUG_ADD_LOG"
// event. Lines are kept in order and sorted by kind; the overlay shows a
// toggle button and, when the list is open, four tabs (all, logs, warnings,
// errors), a clear button and the chosen list. Its node tree comes from the
// template "InfoText" and is laid out again when lines arrive.
#include <array>
#include <string>
#include <vector>

#include "engine/node.h"

class InfoText : public engine::Component {
 public:
  static constexpr std::array<const char*, 4> selections = {"显示全部", "只显示Log", "只显示Warning", "只显示Error"};
  static constexpr const char* DEBUG_INFO = "DEBUG_INFO";  // 1 = list hidden, 0 = shown
  static constexpr const char* DEBUG_VIEW = "DEBUG_VIEW";  // 1 = info area hidden
  static constexpr size_t MAX_SHOWN_LINES = 300;           // labels built for the chosen list

  // Makes the overlay (once) under the persistent root; null when there is no app or template.
  static InfoText* Show();
  static void Destroy();
  static InfoText* Instance();

  std::vector<std::string> debugList;
  std::vector<std::string> logs;
  std::vector<std::string> warnings;
  std::vector<std::string> errors;
  int selectedIndex = 0;  // 0 all, 1 logs, 2 warnings, 3 errors
  bool isAddLog = false;  // a line arrived since the "all" view was last shown

  ~InfoText() override;
  // Starts listening to "DEBUG_ADD_LOG" (Show does it).
  void listen();
  // Keeps a received line and sorts it by the kind tag at its fixed position.
  void AddLog(const std::string& line);
  void ClearLog();
  void SelectTab(int index);
  // Flips "DEBUG_INFO" between 1 (list hidden) and 0 (shown).
  void ToggleList();
  const std::vector<std::string>& shownList() const;

  void update(float dt) override;
  void onDestroy() override;

 private:
  void wire();
  void layout();
  void fillList();
  bool listening_ = false;
  bool dirty_ = true;

  static inline InfoText* instance_ = nullptr;
  static inline engine::NodeRef instanceNode_;
};
