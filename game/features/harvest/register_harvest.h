#pragma once
class FeatureHost;

// The harvest garden: its page and popup behaviour, its home button and the level-4 tutorial.
void registerHarvest(FeatureHost& host);
