#pragma once
class FeatureHost;
// The coin shop: its page, its popup and their parts.
void registerShop(FeatureHost& host);
