#pragma once
class FeatureHost;

// The sticker album: its pager page, its popups, the free starter pack and
// the sticker packs every feature grants through.
void registerAlbum(FeatureHost& host);
