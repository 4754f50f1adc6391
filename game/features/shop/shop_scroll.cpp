/*
 * Shares one drag between a vertical list and the horizontal scroll view around it. The first drag
 * step fixes the direction in srollingDir, which holds until the drag ends; a sideways drag is
 * passed on to the pager while the list is put back at its starting position. The list's width is
 * fitted separately, at start and whenever the app's resize count has moved on.
 */
#include "game/features/shop/shop_scroll.h"

#include <cmath>
#include <numbers>

#include "engine/app.h"

namespace {

engine::ScrollView* asScroll(const engine::NodeRef& ref) { return dynamic_cast<engine::ScrollView*>(ref.get()); }

}  // namespace

void ShopScroll::start() {
  auto* list = dynamic_cast<engine::ScrollView*>(node());
  if (!list) return;
  thisScrollRect = engine::NodeRef(list);
  // The nearest horizontal scroll view above the list is the pager; without one, anotherScrollRect
  // stays unset and each use of it is skipped.
  for (engine::Node* up = list->parent(); up; up = up->parent())
    if (auto* pager = dynamic_cast<engine::ScrollView*>(up); pager && pager->axis() == engine::ScrollView::Axis::Horizontal) {
      anotherScrollRect = engine::NodeRef(pager);
      break;
    }
  // Taken before the first fit, so a canvas that becomes narrow again gets the template's width
  // back, not a widened one.
  templateWidth_ = list->size().x;
  fit();
  engine::NodeRef self(list);
  list->onDragBegin = [self, this] {
    if (self) OnBeginDrag();
  };
  list->onDrag = [self, this](const engine::PointerEvent& event) {
    if (self) OnDrag(event.delta);
  };
  list->onDragEnd = [self, this] {
    if (self) OnEndDrag();
  };
}

void ShopScroll::update(float) {
  if (engine::App::current().resizeCount() != resizesSeen_) fit();
}

void ShopScroll::fit() {
  engine::Node* list = thisScrollRect.get();
  if (!list) return;
  engine::App& app = engine::App::current();
  resizesSeen_ = app.resizeCount();
  // Wider than 9:16: the list spans the wider canvas.
  const engine::Vec2 canvas = app.canvasSize();
  const float s = (canvas.x * engine::App::REFERENCE_HEIGHT) / (canvas.y * engine::App::REFERENCE_WIDTH);
  list->setSize({s > 1 ? engine::App::REFERENCE_WIDTH * s : templateWidth_, list->size().y});
}

void ShopScroll::OnBeginDrag() {
  // The position is kept at the start of every drag, since the direction is not known until the
  // first step.
  if (engine::Node* content = asScroll(thisScrollRect) ? asScroll(thisScrollRect)->content() : nullptr)
    contentAtBegin_ = content->position();
  // The pager is told now, before it is known whether the drag is its own; OnEndDrag closes this
  // for either direction.
  if (engine::ScrollView* pager = asScroll(anotherScrollRect)) pager->beginDrag();
}

void ShopScroll::OnDrag(engine::Vec2 delta) {
  engine::ScrollView* list = asScroll(thisScrollRect);
  if (!list) return;
  if (srollingDir == UNDECIDED) {
    // A step of (10, 4) lies about 22 degrees from level, and 90 - 22 = 68 sends it to the pager;
    // (4, 10) gives 22 and stays with the list.
    const float degrees = std::atan2(std::abs(delta.y), std::abs(delta.x)) * 180 / std::numbers::pi_v<float>;
    // Measured from straight up, a sideways drag lies between 45 and 135 degrees.
    srollingDir = 90 - degrees >= 45 ? TO_PAGER : KEPT;
  }
  if (srollingDir != TO_PAGER) return;
  // The list stays where the drag found it; the pager follows the pointer.
  if (engine::Node* content = list->content()) content->setPosition(contentAtBegin_);
  if (engine::ScrollView* pager = asScroll(anotherScrollRect)) pager->dragBy(delta);
}

void ShopScroll::OnEndDrag() {
  if (engine::ScrollView* pager = asScroll(anotherScrollRect)) pager->endDrag();
  // Cleared so that the next drag chooses its direction afresh.
  srollingDir = UNDECIDED;
}
