/*
 * Registers the spin wheel's templates and its popup component with the host.
 */
#include "game/features/spin/register_spin.h"

#include "game/features/spin/spin_layer.h"
#include "game/frame/feature_host.h"

void registerSpin(FeatureHost& host) {
  host.templates("spin");
  host.component<SpinLayer>("SpinLayer");
}
