/*
 * Registers the codes' templates and the popup's component with the feature host.
 */
#include "game/features/codes/register_codes.h"

#include "game/features/codes/code_exchange_layer.h"
#include "game/frame/feature_host.h"

void registerCodes(FeatureHost& host) {
  host.templates("codes");
  host.component<CodeExchangeLayer>("CodeExchangeLayer");
}
