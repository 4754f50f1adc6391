#pragma once
class FeatureHost;

// The spin wheel: its popup's behaviour and template, opened by the map's wheel reward.
void registerSpin(FeatureHost& host);
