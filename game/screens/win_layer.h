#pragma once
// The win popup ("Prefabs/winlayer"). The moment the game screen hands it the
// result it pays the level's coins, advances the level, reports to the
// missions, the win streak, the season pass, the team service and the cloud
// copy, and saves; what follows is show: the stars, the chest, the buttons,
// two optional videos (bonus coins, or the missing stars), the chest opening
// on collect and the way back to the map.
#include <cstdint>

#include "engine/tween.h"
#include "game/frame/result_popups.h"
#include "game/screens/level_result_layer.h"

class WinLayer : public LevelResultLayer, public WinResultPopup {
 public:
  int32_t adNum = 0;  // the bonus-coins video's coins
  engine::NodeRef adText, extraBtn;
  engine::Sequence animator;  // the intro: the stars fill in one by one
  bool isExtraStar = false;   // the pending video is the extra-star one
  int32_t index = 0;          // the next star particle's slot

  void start() override;
  void SetDiamond(int32_t n) override;
  void setWinData(int32_t stars, int32_t matches) override;

  void continueClick();
  void adsClick();
  void OnExtraStarEvent();
  void onCompleteCallBack() override;
  void freeCoin();
  void AddStar();
  void BoxIdle();
  void playStarLizi();

  // Tells the team service the player's new level, from level 20 to the
  // highest the service counts; true when it was told.
  static bool reportTeamLevel(int32_t level);

 protected:
  void bindOwnParts() override;
  void winGuang() override;
  void jump() override;

 private:
  void playIntro(int32_t stars);
  void stopIntro();
  void popStar(int number);
  void popExtraBtn();
  int32_t introStars_ = 0;  // the intro's "starNum"
  bool coinsVideoPaid_ = false;
};
