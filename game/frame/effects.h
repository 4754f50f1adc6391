#pragma once
// The named effects ("Particals/glow1", "Particals/wild", ...): a template
// played at a place under a parent. The templates are still pictures; the
// motion is the same for all of them (a swell, a slow turn and a fade), so
// every effect of the game reads alike. Cosmetic: nothing here draws from
// the rules' random stream.
#include <string>

#include "engine/math.h"
#include "engine/node.h"

// Plays the effect at `at` in `parent`'s space and destroys it after `life`
// seconds; with a life of 0 or less it swells and stays until the caller
// destroys it. Null (logged once) when the template is missing.
engine::Node* playEffect(const std::string& name, engine::Node* parent, engine::Vec2 at, float life = 1.0f,
                         float scale = 1.0f);
