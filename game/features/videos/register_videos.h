#pragma once
class FeatureHost;

// The video offers: the home button's daily video offer and the table's pre-level offer.
void registerVideos(FeatureHost& host);
