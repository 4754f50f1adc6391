/*
 * Saves the command line's coin balance; without one, nothing changes.
 */
#include "game/launch_options.h"

#include "game/frame/wallet.h"

void writeStartCoins(const LaunchOptions& options) {
  if (!options.coins) return;
  Wallet::set(Currency::Coin, *options.coins, WalletSource::Test);
}
