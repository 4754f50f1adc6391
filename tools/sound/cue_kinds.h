#pragma once
// The recipe kinds a cue line can name:
//   click   paper clicks and flicks (band-passed noise bursts with a soft body)
//   tone    notes played in turn or together, in a chosen timbre
//   knock   a low muted knock or thud (falling sine plus dull noise)
//   noise   a whoosh: band-passed noise sweeping between two centres
//   sparkle random twinkles drawn from a pool of notes
//   crack   dry crackle of breaking ice or glass
//   metal   inharmonic clinks of chain links and locks
//   music   the looping garden music (see music.h)
// Every kind also takes at= (start offset, s) and gain= (peak level, 0..1).
#include <cstdint>
#include <optional>
#include <string>

#include "cue_list.h"
#include "synth.h"

namespace sound {

struct RenderedLayer {
  Buffer samples;
  double at = 0;
  double gain = 0.5;
};

// nullopt with error set when the line's recipe is bad.
std::optional<RenderedLayer> renderLayer(const CueLayer& layer, std::uint64_t seed, std::string& error);

}  // namespace sound
