/*
 * Keeps the chosen logo, type and level of a team and redraws the matching part whenever one
 * changes. bind() wires the buttons to the On... handlers, which work out the new value and pass
 * it to a setter; the setter stores it and updates the label or image. The setters also work
 * before bind(): the value is stored and there is just nothing to draw on.
 */
#include "game/MyTeam/team_settings_controls.h"

#include "engine/widgets.h"
#include "game/MyTeam/choose_logo.h"
#include "game/MyTeam/team_control.h"
#include "game/MyTeam/team_texts.h"
#include "game/MyTeam/team_ui.h"
#include "game/frame/cue.h"
#include "game/services/debug_mgr.h"
#include "game/state/const_value.h"

namespace {

std::string levelTip(int32_t level) {
  std::string text = TeamTexts::LEVEL_LIMIT;
  // The text must contain "{0}": without it find() returns npos and replace() throws. Level 150
  // gives "Reach Level 150 to ...".
  return text.replace(text.find("{0}"), 3, std::to_string(level));
}

}  // namespace

void TeamSettingsControls::bind(engine::Node* screen) {
  engine::Node* settings = screen ? screen->find("settings") : nullptr;
  settings_ = engine::NodeRef(settings);
  if (!settings) return;
  TeamUi::onClick(settings, "logo", [this] { OnChooseLogo(); });
  TeamUi::onClick(settings, "chooseBtn", [this] { OnChooseLogo(); });
  TeamUi::onClick(settings, "typeLeft", [this] { OnTypeArrow(); });
  TeamUi::onClick(settings, "typeRight", [this] { OnTypeArrow(); });
  TeamUi::onClick(settings, "levelLeft", [this] { OnLevelLeft(); });
  TeamUi::onClick(settings, "levelRight", [this] { OnLevelRight(); });
  // Draws the values already held, so the labels are right before the first click.
  setType(m_typeId);
  setLevelIndex(m_lvIndex);
}

void TeamSettingsControls::setLogo(const std::string& name) {
  logo = name;
  TeamUi::showLogo(settings_ ? settings_->find<engine::Image>("logo") : nullptr, name);
}

void TeamSettingsControls::setType(int32_t typeId) {
  m_typeId = typeId;
  TeamUi::setText(settings_.get(), "typeText", typeText());
}

void TeamSettingsControls::setLevelIndex(int32_t index) {
  m_lvIndex = index;
  TeamUi::setText(settings_.get(), "levelText", std::to_string(requiredLevel()));
}

void TeamSettingsControls::OnChooseLogo() {
  playCue("button");
  // Holds a reference to the settings node by value, so it can be tested before anything of this
  // object is touched.
  ChooseLogo::open([this, alive = settings_](const std::string& name) {
    if (!alive) return;  // the screen closed while the picker was open
    DebugMgr::Log("index " + name);
    setLogo(name);
  });
}

void TeamSettingsControls::OnTypeArrow() {
  playCue("button");
  // With two types, one step forward equals one step back (0 to 1, 1 to 0), so both arrows share
  // this handler.
  setType((m_typeId + 1) % 2);
}

void TeamSettingsControls::OnLevelLeft() {
  // Index 0, no required level, is the lowest; the click is ignored without a sound.
  if (m_lvIndex == 0) return;
  playCue("button");
  setLevelIndex(m_lvIndex - 1);
}

void TeamSettingsControls::OnLevelRight() {
  playCue("button");
  // Checks the level the step would lead to, not the current one. From index 2 it asks for 150: a
  // player at 149 gets the tip and stays at 2, one at 150 moves to index 3.
  const int32_t asked = (m_lvIndex + 1) * LEVEL_STEP;
  if (ConstValue::curLevel < asked) {
    if (TeamControl* page = TeamControl::Instance()) page->ShowTip(levelTip(asked), {0, 0});
    return;
  }
  setLevelIndex(m_lvIndex + 1);
}
