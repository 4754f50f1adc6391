#pragma once
// The dot that flies from a played card to the combo meter, in one of four
// pictures by the card's suit.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/node.h"

class FlyDot : public engine::Component {
 public:
  std::vector<std::string> sprites;  // by suit - 1

  // Shows the picture of suit 1..4 on the dot (an Image); other suits keep it.
  void SetIndex(int32_t suit);
};
