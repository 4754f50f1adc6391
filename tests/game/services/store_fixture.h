#pragma once
// The local store on a bare scene: the real catalogue, sheet and settings, a
// fresh data folder (so a fresh store account), and sticker packs that only
// count what they draw. Purchases are answered through the sheet, on the
// virtual clock, as a player would: Enter or the Buy button, Escape, Cancel
// or a tap beside the sheet.
#include <SDL_keycode.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/files.h"
#include "game/frame/feature_host.h"
#include "game/frame/sticker_packs.h"
#include "game/services/app_settings.h"
#include "game/services/purchase_sheet.h"
#include "game/services/receipt_ledger.h"
#include "game/services/store.h"
#include "game/state/const_value.h"
#include "game/state/data_manager.h"
#include "support/frame_scene.h"
#include "support/temp_assets.h"

namespace store_test {

inline constexpr int32_t PACK_SIZES[] = {3, 5, 7, 9, 11};

// Packs that are drawn (and counted) but never shown.
class CountedPacks : public StickerPacks {
 public:
  std::vector<int32_t>* drawn;
  explicit CountedPacks(std::vector<int32_t>* out) : drawn(out) {}
  std::optional<StickerPack> draw(int32_t level) override {
    if (level < 0 || level > MAX_LEVEL) return std::nullopt;
    drawn->push_back(level);
    return StickerPack{level, std::vector<int32_t>(static_cast<size_t>(PACK_SIZES[level]), 0), {}};
  }
  bool show(const StickerPack&, std::function<void()>) override { return false; }
};

// What one purchase answered.
struct Answer {
  std::optional<Product> purchased;
  std::optional<PurchaseFailureReason> failed;
  int answers = 0;
};

class StoreFixture : public FrameScene {
 public:
  StoreFixture() {
    auto roots = engine::Resources::global().roots();
    roots.insert(roots.begin(), assets.root());
    engine::Resources::global().setRoots(roots);
    FeatureHost::Instance().stickerPacks(std::make_unique<CountedPacks>(&drawn));
    DataManager::GetGameData().curlevel = 30;
  }

  // Starts a purchase; its answer lands in the returned slot.
  std::shared_ptr<Answer> buy(const std::string& productId, const std::string& context = "page") {
    auto answer = std::make_shared<Answer>();
    Store::purchase(
        productId, context,
        [answer](const Product& product) {
          answer->purchased = product;
          answer->answers += 1;
        },
        [answer](const Product&, PurchaseFailureReason reason) {
          answer->failed = reason;
          answer->answers += 1;
        });
    return answer;
  }
  PurchaseSheet* sheet() {
    engine::Node* node = canvas()->find("PurchaseSheet");
    return node && !node->isDestroyed() ? node->getComponent<PurchaseSheet>() : nullptr;
  }
  void press(int key) { app.app().input().keyDown(key); }
  HeadlessApp& game() { return app; }
  // Buys through the sheet with Enter and waits out the store's answer.
  std::shared_ptr<Answer> buyAndPay(const std::string& productId, const std::string& context = "page") {
    auto answer = buy(productId, context);
    app.advanceFrames(1);
    press(SDLK_RETURN);
    app.advance(latency() + 0.1f);
    return answer;
  }
  static float latency() { return std::stof(AppSettings::get(AppSettings::STORE_CONFIRM_LATENCY)); }

  std::string ledgerPath() const { return Store::accountDir() + "/" + ReceiptLedger::FILE_NAME; }
  // The ledger file's lines, parsed.
  std::vector<nlohmann::json> ledgerLines() const {
    std::vector<nlohmann::json> lines;
    const auto text = engine::Files::readAll(ledgerPath());
    if (!text) return lines;
    size_t from = 0;
    while (from < text->size()) {
      size_t end = text->find('\n', from);
      if (end == std::string::npos) end = text->size();
      if (end > from) lines.push_back(nlohmann::json::parse(text->substr(from, end - from), nullptr, false));
      from = end + 1;
    }
    return lines;
  }
  int linesOf(const std::string& event) const {
    int n = 0;
    for (const auto& line : ledgerLines()) n += line.value("event", "") == event;
    return n;
  }
  void writeAsset(const std::string& path, const std::string& text) {
    assets.write(path, text);
    engine::Resources::global().clearCache();
  }

  TempAssets assets;
  std::vector<int32_t> drawn;
};

}  // namespace store_test
