/*
 * Fills a challenge level's result popup and runs the given action at most once. SetComplete()
 * stores the action and the board's result, and the two buttons differ in whether they pass the
 * action on.
 */
#include "game/features/challenge/target_complete.h"

#include "engine/widgets.h"
#include "game/features/challenge/challenge_ui.h"
#include "game/frame/cue.h"
#include "game/state/const_value.h"
#include "game/table/rules/challenge_config.h"

namespace {

constexpr size_t TEXT_LINE = 34;

// Changes the picture only for a failed goal; otherwise the one from the template stays.
void mark(const engine::NodeRef& image, bool done, const std::string& cross) {
  if (!done)
    if (auto* picture = image.as<engine::Image>()) picture->setSprite(cross);
}

}  // namespace

void TargetComplete::awake() {
  engine::Node* root = node();
  okBtn = root->find("bg/okBtn");
  closeBtn = root->find("bg/closeBtn");
  showText = root->find("bg/showText");
  gouImage1 = root->find("bg/target/gou");
  gouImage2 = root->find("bg/board/gou");
  challenge_ui::onClick(okBtn.get(), root, [this] { OnOkClick(); });
  challenge_ui::onClick(closeBtn.get(), root, [this] { OnCloseClick(); });
  if (auto* text = showText.as<engine::Text>())
    if (const ChallengeData* level = ConstValue::challengeData.get()) text->setText(challenge_ui::wrapped("Play " + level->txt + " in a streak!", TEXT_LINE));
  challenge_ui::popBody(root);
}

void TargetComplete::SetComplete(bool targetDone, bool boardDone, std::function<void()> then) {
  mark(gouImage1, targetDone, xxSpr);
  mark(gouImage2, boardDone, xxSpr);
  isRemoveAll = boardDone;
  action = std::move(then);
}

void TargetComplete::OnOkClick() {
  playCue("button");
  // Moved to a local first, because destroying the node may take this component and its action
  // along. Emptying the member means a second tap finds nothing to run.
  std::function<void()> run = std::move(action);
  action = nullptr;
  node()->destroy();
  if (run) run();
}

void TargetComplete::OnCloseClick() {
  playCue("button");
  // With the board not cleared the action is dropped unrun.
  std::function<void()> run = isRemoveAll ? std::move(action) : nullptr;
  action = nullptr;
  node()->destroy();
  if (run) run();
}
