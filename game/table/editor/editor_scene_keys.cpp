// EditorScene: the keys (the README lists them) and the question asked
// before unsaved changes would be lost.
#include <SDL_keycode.h>

#include "engine/app.h"
#include "engine/widgets.h"
#include "game/table/editor/editor_control.h"
#include "game/table/editor/editor_scene.h"

namespace {

constexpr float NUDGE = 1, NUDGE_FAR = 10;  // units
constexpr float TURN = 5, TURN_FINE = 1;    // degrees

int modifiers() { return engine::App::current().input().modifiers(); }
bool shift() { return (modifiers() & KMOD_SHIFT) != 0; }
// Counts the GUI key as well, so Command works as Ctrl does on a Mac.
bool ctrl() { return (modifiers() & (KMOD_CTRL | KMOD_GUI)) != 0; }

}  // namespace

void EditorScene::bindKeys() {
  engine::Input& input = engine::App::current().input();
  // A key works on the board unless a field has the keyboard (or the question is up).
  auto on = [this, &input](int key, std::function<void()> fn) {
    // Each key handler runs its command, shows the board's refusal if there is one, then
    // refreshes, so the commands below need no refresh of their own.
    input.onKey(key, node(), [this, fn = std::move(fn)] {
      engine::Node* prompt = node()->find("prompt");
      if (typing() || (prompt && prompt->active())) return;
      fn();
      if (!board().refusal().empty()) showStatus(board().refusal(), true);
      refresh();
    });
  };
  // Shift is read when the key is pressed, not when it is bound, so one binding serves both step
  // sizes.
  auto nudge = [this](float dx, float dy) {
    const float step = shift() ? NUDGE_FAR : NUDGE;
    board().nudge(dx * step, dy * step);
  };
  on(SDLK_LEFT, [nudge] { nudge(-1, 0); });
  on(SDLK_RIGHT, [nudge] { nudge(1, 0); });
  // The board's y grows upwards, so Up adds to it.
  on(SDLK_UP, [nudge] { nudge(0, 1); });
  on(SDLK_DOWN, [nudge] { nudge(0, -1); });
  // Q turns counter-clockwise (the positive way), E clockwise.
  on(SDLK_q, [this] { board().turn(shift() ? TURN_FINE : TURN); });
  on(SDLK_e, [this] { board().turn(-(shift() ? TURN_FINE : TURN)); });
  on(SDLK_DELETE, [this] { board().deleteSelected(); });
  on(SDLK_BACKSPACE, [this] { board().deleteSelected(); });
  on(SDLK_INSERT, [this] { board().addCard(); });
  on(SDLK_PAGEUP, [this] { board().raiseSelected(); });
  on(SDLK_PAGEDOWN, [this] { board().lowerSelected(); });
  on(SDLK_d, [this] {
    if (ctrl()) board().duplicateSelected();
  });
  on(SDLK_z, [this] {
    // The test with Shift has to come first, as the plain Ctrl branch would also match
    // Ctrl+Shift+Z and undo instead.
    if (ctrl() && shift())
      board().redo();
    else if (ctrl())
      board().undo();
  });
  on(SDLK_y, [this] {
    if (ctrl()) board().redo();
  });
  on(SDLK_s, [this] {
    if (ctrl()) OnSaveData();
  });
  on(SDLK_o, [this] {
    auto* path = node()->find<engine::InputField>("panel/filePanel/pathMask/pathField");
    // Opens the path typed in the file bar. Unlike the Open button, it stays silent when the field
    // is empty.
    if (ctrl() && path && !path->text().empty()) OpenMapData(path->text());
  });
  on(SDLK_F5, [this] { PlayTest(); });
  on(SDLK_ESCAPE, [this] { board().clearSelection(); });
}

void EditorScene::bindPrompt() {
  engine::Node* prompt = node()->find("prompt");
  if (!prompt) return;
  // Makes the click handler of one answer: save says whether to save first, goOn whether the
  // waiting action may run. Cancel is neither, so the action is dropped.
  auto answer = [this, prompt](bool save, bool goOn) {
    return [this, prompt, save, goOn] {
      prompt->setActive(false);
      // The action is taken out and the member cleared before it runs, because it may ask a
      // question of its own through whenSaved(); clearing afterwards would wipe the new action.
      std::function<void()> then = std::move(afterPrompt_);
      afterPrompt_ = nullptr;
      if (save) {
        OnSaveData();
        // A save that failed keeps the board and asks nothing more.
        if (board().dirty()) return;
      }
      if (goOn && then) then();
    };
  };
  button("prompt/box/saveBtn", answer(true, true));
  button("prompt/box/discardBtn", answer(false, true));
  button("prompt/box/cancelBtn", answer(false, false));
}

void EditorScene::whenSaved(const std::string& question, std::function<void()> then) {
  engine::Node* prompt = node()->find("prompt");
  // Nothing to lose, or no prompt to ask with: the action runs at once, before this returns.
  // Otherwise it waits in afterPrompt_, which has room for one, so a second question replaces the
  // action of the first.
  if (!board().dirty() || !prompt) {
    then();
    return;
  }
  afterPrompt_ = std::move(then);
  if (auto* message = prompt->find<engine::Text>("box/message")) message->setText(question);
  prompt->setActive(true);
  prompt->setAsLastSibling();
}
