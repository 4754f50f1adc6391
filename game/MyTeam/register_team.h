#pragma once
class FeatureHost;

// The team's part of the home screen: its page, its popups' behaviours and
// templates, and the daily helps' counter of the entry.
void registerTeam(FeatureHost& host);
