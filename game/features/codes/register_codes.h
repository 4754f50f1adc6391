#pragma once
// The redeem codes: the popup the settings menu opens ("Prefabs/CodeExchange").
class FeatureHost;

void registerCodes(FeatureHost& host);
