#pragma once
class FeatureHost;

// The team's part of the home screen's entry: the daily helps' counter.
void registerTeam(FeatureHost& host);
