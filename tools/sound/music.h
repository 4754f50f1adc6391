#pragma once
// The gentle garden loop: a soft pad, a plucked arpeggio, a round bass, a bell
// melody and a faint shaker over eight bars in C major. Notes that ring past the
// end are wrapped onto the start, so the file loops without a seam.
// Parameters: bpm= (tempo), bars= (4 or 8).
#include "params.h"
#include "synth.h"

namespace sound {

Buffer renderMusic(Params& p, Rng& rng);

}  // namespace sound
