#pragma once
// The flat, double-headed figures of J, Q and K: a framed tinted panel with a
// crowned (or capped) bust drawn once and repeated upside down.
#include "svg_doc.h"

namespace art {

void addCourtFigure(SvgDoc& doc, int suit, int rank);

}  // namespace art
