#pragma once
// A burst of coins flying into a counter: coin i waits, fades in, jumps to
// the target while it swells and settles, then fades out; each landing calls
// back with the coin's number. The coins are holders that carry the motion,
// with the coin effect inside when its template is there, so the landings
// (and what they pay into the counter) keep their times either way.
#include <functional>
#include <string>

#include "engine/core/math.h"
#include "engine/node.h"

struct CoinFlight {
  std::string effect = "Prefabs/coin_spine";
  int count = 10;
  engine::Vec2 from;        // in the parent's space
  engine::Vec2 to;
  float firstDelay = 0;     // before coin 0 starts
  float step = 0.1f;        // between two coins
  float fadeTime = 0.1f;
  float startScale = 1;
  float growScale = 1.5f;
  float growTime = 0.2f;
  float shrinkTime = 0.2f;
  float growAfter = 0.3f;   // the swell starts this long after the jump does
  float jumpHeight = 150;
  float jumpTime = 0.7f;

  // Starts the flight under `parent`; `landed(i)` runs as coin i arrives (the
  // last with i == count - 1), after which the coin is removed.
  void fly(engine::Node* parent, std::function<void(int)> landed) const;
  // When coin i lands, counted from the start of the flight.
  float landingTime(int i) const;
};
