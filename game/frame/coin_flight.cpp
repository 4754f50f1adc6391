/*
 * Gives each coin its own sequence, timed from the start of the flight, so the coins overlap
 * without knowing each other. landingTime is the one source of the landing moment, for fly as well
 * as for callers.
 */
#include "game/frame/coin_flight.h"

#include <memory>

#include "engine/resources.h"
#include "engine/tween.h"

namespace tween = engine::tween;

// With the defaults, coin 0 lands at 0.1 + 0.7 = 0.8 s and coin 9 at 0.9 + 0.8 = 1.7 s.
float CoinFlight::landingTime(int i) const { return firstDelay + step * static_cast<float>(i) + fadeTime + jumpTime; }

void CoinFlight::fly(engine::Node* parent, std::function<void(int)> landed) const {
  if (!parent) return;
  // fly returns long before the coins land, so they share one copy of the callback that lives as
  // long as they need it.
  auto onLand = std::make_shared<std::function<void(int)>>(std::move(landed));
  for (int i = 0; i < count; ++i) {
    engine::Node* coin = parent->add<engine::Node>("flyCoin");
    coin->setSize({56, 56});
    if (std::unique_ptr<engine::Node> look = engine::Resources::global().instantiate(effect)) coin->addChild(std::move(look));
    coin->setPosition(from);
    coin->setScale(startScale);
    coin->setGroupAlpha(0);
    const float wait = firstDelay + step * static_cast<float>(i);
    const float jumpStart = wait + fadeTime;
    const float land = landingTime(i);
    // Coin 0 with the defaults: fades in until 0.1, jumps until 0.8, swells from 0.4 to 0.6,
    // shrinks until 0.8, fades out and is destroyed at 0.9.
    tween::sequence(coin)
        .insert(wait, tween::fadeGroupTo(coin, 1, fadeTime))
        .insert(jumpStart, tween::jumpTo(coin, to, jumpHeight, 1, jumpTime))
        .insert(jumpStart + growAfter, tween::scaleTo(coin, growScale, growTime))
        .insert(jumpStart + growAfter + growTime, tween::scaleTo(coin, startScale, shrinkTime))
        .insertCallback(land, [onLand, i] {
          if (*onLand) (*onLand)(i);
        })
        .insert(land, tween::fadeGroupTo(coin, 0, fadeTime))
        .insertCallback(land + fadeTime, [coin] { coin->destroy(); });
  }
}
