#pragma once
class FeatureHost;

// The video offers: the daily video offer of the home button and the map,
// the map's single video offer and the table's pre-level gift box.
void registerVideos(FeatureHost& host);
