#pragma once
// Implemented by every screen that offers a rewarded video: the ads call
// onCompleteCallBack when the video paid, and onCloseCallBack when it closed
// or failed to show without paying.
class iCabkll {
 public:
  virtual ~iCabkll() = default;
  virtual void onCompleteCallBack() = 0;
  virtual void onCloseCallBack() = 0;
};
