#pragma once
class FeatureHost;

// The daily missions: their home button, their entry checks, the level-13
// tutorial and the counting of every event a mission can count.
void registerMissions(FeatureHost& host);
