#pragma once
class FeatureHost;

// The challenge mode: its tracker behaviour, its home button and the level-21 tutorial step.
void registerChallenge(FeatureHost& host);
