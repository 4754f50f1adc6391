#pragma once
class FeatureHost;

// The treasure event on the home screen: its button, its dated check and the balloons' flight.
void registerTreasure(FeatureHost& host);
