#include "game/features/harvest/harvest_layer.h"

// The garden and its payout come with the harvest; the tutorial's calls land here meanwhile.
void HarvestLayer::FirstOpen() {}

void HarvestLayer::collectClick() {}

HarvestLayer* HarvestLayer::onHomePage(engine::Node* homeCanvas) {
  engine::Node* page = homeCanvas ? homeCanvas->find("PageView/content/harvestPage") : nullptr;
  return page ? page->getComponent<HarvestLayer>() : nullptr;
}
