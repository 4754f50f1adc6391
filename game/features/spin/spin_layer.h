#pragma once
// The spin wheel "Prefabs/spin" the map opens at a wheel reward: eight
// segments, a free spin, and above level 17 one more spin for a video. A
// spin draws its segment and credits the reward (saved) the moment it
// starts, by the button or by the video's reward; the wheel's six turns and
// the reward popup on top of it only show it, so a game closed mid-turn
// keeps the reward. It keeps no saved state: a wheel not spun is gone with
// its popup. While the wheel turns or shows its reward it takes no taps.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/node.h"
#include "game/services/sdk_api_tool_class.h"

class SpinLayer : public engine::Component, public iCabkll {
 public:
  static constexpr const char* TEMPLATE = "Prefabs/spin";
  // Up to this level the wheel closes after its free spin.
  static constexpr int32_t VIDEO_LEVEL = 17;
  static constexpr float TURN_TIME = 3;
  static constexpr float REWARD_AFTER_STOP = 0.3f;

  engine::NodeRef panObj, jiantouObj, handObj, spinBtn, giveUp, closeBtn;
  int32_t rewardNo = -1;                 // the segment drawn last
  std::vector<engine::NodeRef> spinImages;  // the segments' reward pictures on the wheel
  std::vector<std::string> spinSps = {"spin/item0", "spin/item1", "spin/item2", "spin/item3",
                                      "spin/item4", "spin/item5", "spin/item6", "spin/item7"};
  std::string spinSp = "spin/btn_spin";
  std::string videoSp = "spin/btn_video";
  bool isVideo = false;  // the next spin needs a video

  // One draw of the rules' random stream: a segment by the weights.
  static int32_t DoResult();

  void awake() override;
  void start() override;
  void OnSpinEvent();
  void OnCloseEvent();
  void onCompleteCallBack() override;
  void onCloseCallBack() override {}
  void VideoSuccess();
  // After the reward popup closed: close, or offer the video spin.
  void SpinReset();

  // The wheel turns or shows its reward.
  bool spinning() const { return spinning_; }
  bool videoUsed() const { return videoUsed_; }

 private:
  // Draws the segment and credits its reward; the wheel has not moved yet.
  void draw();
  // The wheel's turn to the drawn segment and the reward popup after it.
  void turn();
  void stopPulse();
  void pulse();
  void setSpinLook(const std::string& sprite, bool video);

  bool spinning_ = false;
  bool videoAsked_ = false;
  bool videoUsed_ = false;
  bool closed_ = false;
};
