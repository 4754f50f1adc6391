#pragma once
// An ordinary playing-card face: corner indices, then pips (2-10), one large
// pip (A) or a court figure (J, Q, K).
#include <string>

namespace art {

std::string suitFaceSvg(int suit, int rank);

}  // namespace art
