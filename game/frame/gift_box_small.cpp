/*
 * Fills a bubble frame with reward pictures and shows it until a later release of the pointer.
 * open creates the template and hands the codes to SetReward, which needs the frame that awake
 * finds; start then pops the frame in, and a delayed callback arms the closing check that update
 * makes.
 */
#include "game/frame/gift_box_small.h"

#include <memory>

#include "engine/app.h"
#include "engine/resources.h"
#include "engine/scheduler.h"
#include "engine/widgets.h"
#include "game/frame/cue.h"
#include "game/frame/utils.h"
#include "game/services/debug_mgr.h"

namespace {

constexpr float ENTRY_STEP = 80;
constexpr float READY_AFTER = 0.4f;

}  // namespace

engine::Vec2 GiftBoxSmall::entryPosition(int i, int n) {
  if (n < 2 || n > 5) return {0, 0};
  // Centres the row: for n = 3 the entries stand at -80, 0 and 80, for n = 2 at -40 and 40.
  return {ENTRY_STEP * static_cast<float>(i) - ENTRY_STEP / 2 * static_cast<float>(n - 1), 0};
}

GiftBoxSmall* GiftBoxSmall::open(const RewardList& codes, engine::Vec2 at) {
  engine::Node* bubble = Utils::instantiateOnCanvas(TEMPLATE);
  auto* box = bubble ? bubble->getComponent<GiftBoxSmall>() : nullptr;
  if (!box) return nullptr;
  bubble->setPosition(at);
  box->SetReward(codes);
  return box;
}

void GiftBoxSmall::awake() { kuangObj = node()->find("kuang"); }

void GiftBoxSmall::SetReward(const RewardList& codes) {
  engine::Node* frame = kuangObj.get();
  if (!frame) return;
  const int n = static_cast<int>(codes.size());
  // Leaves one entry width to spare: three rewards give 70 * 3 + 70 = 280.
  frame->setSize({ENTRY_WIDTH * static_cast<float>(n) + ENTRY_WIDTH, frame->size().y});
  for (int i = 0; i < n; ++i) {
    const auto [code, amount] = codes[static_cast<size_t>(i)];
    std::unique_ptr<engine::Node> made = engine::Resources::global().instantiate(rewardItem);
    if (!made) return;
    engine::Node* entry = frame->addChild(std::move(made));
    entry->setPosition(entryPosition(i, n));
    if (auto* icon = entry->find<engine::Image>("icon")) icon->setSprite(Rewards::codeSprite(code));
    if (auto* label = entry->find<engine::Text>("Text")) label->setText("x" + std::to_string(amount));
  }
}

void GiftBoxSmall::start() { OnShowKuang(); }

void GiftBoxSmall::OnShowKuang() {
  if (shown_) return;
  shown_ = true;
  DebugMgr::Log("OnShowKuang");
  playCue("button");
  Utils::popScale(kuangObj.get(), 0);
  engine::Scheduler::global().after(node(), READY_AFTER, [this] {
    isShow = true;
    // Counting from here ignores releases made before the bubble was ready, such as the quick lift
    // of a tap that opened it.
    releasesSeen_ = engine::App::current().input().releases();
  });
}

void GiftBoxSmall::update(float) {
  if (!isShow || !engine::App::exists()) return;
  if (engine::App::current().input().releases() != releasesSeen_) node()->destroy();
}
