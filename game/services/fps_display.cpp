#include "game/services/fps_display.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "engine/widgets.h"

namespace {

// A float with `decimals` fixed decimals the way the label format "0.0" reads
// it: first the float's 7 significant digits, then rounded half away from
// zero (printf would round 16.25 to 16.2 and 60.5 to 60).
std::string fixedDecimals(float value, int decimals) {
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value < 0 ? "-Infinity" : "Infinity";
  char scientific[32];
  std::snprintf(scientific, sizeof scientific, "%.6e", static_cast<double>(value));
  bool negative = scientific[0] == '-';
  const char* mantissa = scientific + (negative ? 1 : 0);
  std::string digits{mantissa[0]};
  digits.append(mantissa + 2, 6);
  int exponent = std::atoi(mantissa + 9);
  // digits[k] has the place value 10^(exponent - k); keep places down to 10^-decimals.
  int kept = exponent + 1 + decimals;
  if (kept < 0) return fixedDecimals(0, decimals);
  std::string whole = kept <= 7 ? digits.substr(0, static_cast<size_t>(kept)) : digits + std::string(kept - 7, '0');
  bool roundUp = kept < 7 && digits[static_cast<size_t>(kept)] >= '5';
  if (whole.empty()) whole = "0";
  if (roundUp) {
    size_t i = whole.size();
    while (i > 0 && whole[i - 1] == '9') whole[--i] = '0';
    if (i == 0)
      whole.insert(whole.begin(), '1');
    else
      ++whole[i - 1];
  }
  if (whole.size() < static_cast<size_t>(decimals) + 1) whole.insert(0, decimals + 1 - whole.size(), '0');
  std::string out = negative && whole.find_first_not_of('0') != std::string::npos ? "-" : "";
  out += whole.substr(0, whole.size() - decimals);
  if (decimals > 0) out += "." + whole.substr(whole.size() - decimals);
  return out;
}

}  // namespace

void FPSDisplay::start() {
  if (mFPSText) return;
  engine::Node* n = node();
  mFPSText = dynamic_cast<engine::Text*>(n) ? n : n->find<engine::Text>("Text");
}

void FPSDisplay::update(float dt) {
  mDeltaTime += (dt - mDeltaTime) * 0.1f;
  mFPS = mDeltaTime > 0 ? 1.0f / mDeltaTime : 0;
  if (auto* text = mFPSText.as<engine::Text>()) text->setText(label(mDeltaTime, mFPS));
}

std::string FPSDisplay::label(float deltaTime, float fps) {
  return fixedDecimals(deltaTime * 1000.0f, 1) + " ms (" + fixedDecimals(fps, 0) + " fps)";
}
