#pragma once
class FeatureHost;

// The season pass on the home screen: its button, its monthly check and the experience of each win.
void registerPass(FeatureHost& host);
