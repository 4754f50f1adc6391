// The process the purchase kill test starts and kills. With the data folder
// DIR it opens the home screen (which finishes the receipts an earlier,
// killed run left open), then buys "coinxl" on the shop page and the luxury
// pack, again and again, through the store's sheet as a player would: the
// sheet opens, Enter buys, the payment is confirmed, the coins popup and the
// sticker packs show. Once the home screen is up it prints "settled", the
// coins, the album's stickers, the ledger's receipts and how many of them are
// still open; then "bought <product>" after each purchase. With "settle" it
// exits after the first line.
#include <SDL_keycode.h>

#include <iostream>
#include <string>

#include "engine/app.h"
#include "engine/core/date_time.h"
#include "engine/core/files.h"
#include "engine/core/prefs.h"
#include "engine/resources.h"
#include "game/features/album/paster_manager.h"
#include "game/game_session.h"
#include "game/scene_registry.h"
#include "game/services/app_settings.h"
#include "game/services/receipt_ledger.h"
#include "game/services/store.h"
#include "game/state/data_manager.h"

int main(int argc, char** argv) {
  if (argc < 2) {
    std::cerr << "usage: purchase_kill_child DIR [settle]\n";
    return 2;
  }
  const bool settleOnly = argc >= 3 && std::string(argv[2]) == "settle";
  GameSession session({.clockStart = engine::DateTime::fromDate(2026, 3, 2, 10, 0, 0, engine::DateTimeKind::Local)});
  engine::Files::setDataDir(argv[1]);
  engine::Prefs::global().load();
  engine::Resources::global().setRoots({PG_DEFAULT_ASSETS, PG_SOURCE_ASSETS});
  engine::AppConfig config;
  config.headless = true;
  config.silentAudio = true;
  engine::App app(config);
  registerGameComponents(engine::Resources::global());
  registerGameScenes(app.scenes());
  app.scenes().load("MainScene");
  app.advanceFrames(2);
  int64_t stickers = 0;
  for (const auto& page : PasterManager::GetPasters())
    for (const Paster& sticker : page) stickers += sticker.num;
  const ReceiptLedger ledger = ReceiptLedger::open(Store::accountDir());
  int open = 0;
  for (const ReceiptRecord& record : ledger.records()) open += record.confirmed ? 0 : 1;
  std::cout << "settled " << DataManager::GetGameData().coin << " " << stickers << " " << ledger.records().size() << " "
            << open << std::endl;
  if (settleOnly) return 0;
  const float latency = std::stof(AppSettings::get(AppSettings::STORE_CONFIRM_LATENCY));
  for (int round = 0; round < 1000; ++round) {
    for (const auto& [product, context] : {std::pair{"coinxl", "page"}, std::pair{"luxury_pack", "pack"}}) {
      bool bought = false;
      Store::purchase(product, context, [&](const Product&) { bought = true; }, nullptr);
      app.advanceFrames(2);
      app.input().keyDown(SDLK_RETURN);
      app.advance(latency + 0.05f);
      if (!bought) {
        std::cerr << "purchase_kill_child: " << product << " was not bought\n";
        return 3;
      }
      std::cout << "bought " << product << std::endl;
      app.advance(0.3f);  // the coins popup and the first pack are on screen
    }
  }
  return 1;
}
