#pragma once
class FeatureHost;

// Every feature of the game, registered with the session's host. A new
// feature is one folder under game/features/ and one line here.
void registerFeatures(FeatureHost& host);
