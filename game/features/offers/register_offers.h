#pragma once
class FeatureHost;

// The timed offers and the holiday pack on the home screen: their buttons and entry checks.
void registerOffers(FeatureHost& host);
