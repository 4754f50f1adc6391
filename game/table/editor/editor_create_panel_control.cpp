/*
 * Reads the generator panel's text fields, turns them into grid or circle parameters and passes
 * them to the scene's board, which holds the preview. setUp() must run first: until it has stored
 * the scene, the handlers return without doing anything. The create and circle handlers read their
 * fields through number(), stop if one is refused and end in done(), which reports the board's
 * refusal and refreshes the scene. The move buttons and the X and Y fields shift that same
 * preview.
 */
#include "game/table/editor/editor_create_panel_control.h"

#include <cmath>

#include "engine/widgets.h"
#include "game/table/editor/editor_control.h"
#include "game/table/editor/editor_numbers.h"
#include "game/table/editor/editor_scene.h"

namespace {

engine::Button* buttonAt(engine::Node* root, const char* name) { return root->find<engine::Button>(name); }

}  // namespace

void EditorCreatePanelControl::setUp(EditorScene& scene) {
  scene_ = &scene;
  engine::Node* root = node();
  rowsField = root->find("rowsField");
  colsField = root->find("colsField");
  rowIntervalField = root->find("rowIntervalField");
  colIntervalField = root->find("colIntervalField");
  rotationField = root->find("rotationField");
  rotationIntervalField = root->find("rotationIntervalField");
  upDownField = root->find("upDownField");
  rightLeftField = root->find("rightLeftField");
  radiusField = root->find("radiusField");
  startField = root->find("startField");
  intervalField = root->find("intervalField");
  countField = root->find("countField");
  xField = root->find("xField");
  yField = root->find("yField");
  m_tempRoot = scene.tempRoot;
  m_gameRoot = scene.gameRoot;
  const struct {
    const char* name;
    void (EditorCreatePanelControl::*handler)();
  } buttons[] = {
      {"createBtn", &EditorCreatePanelControl::OnCreateEvent},  {"circleBtn1", &EditorCreatePanelControl::OnCircleEvent},
      {"circleBtn2", &EditorCreatePanelControl::OnCircleEvent2}, {"circleBtn3", &EditorCreatePanelControl::OnCircleEvent3},
      {"circleBtn4", &EditorCreatePanelControl::OnCircleEvent4}, {"insertBtn", &EditorCreatePanelControl::OnInsertGameRoot},
      {"leftBtn", &EditorCreatePanelControl::OnMoveLeft},        {"rightBtn", &EditorCreatePanelControl::OnMoveRight},
      {"upBtn", &EditorCreatePanelControl::OnMoveUp},            {"downBtn", &EditorCreatePanelControl::OnMoveDown},
  };
  // A button absent from the panel is skipped. The handler pointer is copied into the listener
  // because the table is local to setUp() and is gone by the time of a click.
  for (const auto& b : buttons)
    if (engine::Button* button = buttonAt(root, b.name))
      button->addClickListener([this, handler = b.handler] { (this->*handler)(); });
  if (auto* x = xField.as<engine::InputField>()) x->onEndEdit = [this](const std::string& t) { OnXChanged(t); };
  if (auto* y = yField.as<engine::InputField>()) y->onEndEdit = [this](const std::string& t) { OnYChanged(t); };
  // Sensible first values: a 2 x 3 grid of cards half overlapping, a ring of eight.
  const std::pair<engine::NodeRef*, const char*> defaults[] = {
      {&rowsField, "2"},   {&colsField, "3"},       {&rowIntervalField, "1"}, {&colIntervalField, "0.5"},
      {&rotationField, "0"}, {&rotationIntervalField, "0"}, {&upDownField, "0"}, {&rightLeftField, "0"},
      {&radiusField, "200"}, {&startField, "0"},    {&intervalField, "45"},   {&countField, "8"},
      {&xField, "0"},      {&yField, "0"}};
  // Only an empty field gets its default, so text already in the panel survives.
  for (const auto& [field, text] : defaults)
    if (auto* f = field->as<engine::InputField>(); f && f->text().empty()) f->setText(text);
}

// An absent or empty field counts as 0, but a field holding only spaces is refused like "12a",
// because the emptiness test runs before any trimming. Callers must test the optional itself,
// since 0 is a valid answer.
std::optional<double> EditorCreatePanelControl::number(const engine::NodeRef& field, const char* name) {
  const auto* f = field.as<engine::InputField>();
  if (!f || f->text().empty()) return 0.0;
  const auto v = fieldNumber(f->text());
  if (!v && scene_) scene_->showStatus(std::string(name) + ": \"" + f->text() + "\" is no number", true);
  return v;
}

// An edit that changed nothing and left no refusal stays silent. The refresh runs in either case.
void EditorCreatePanelControl::done(bool changed) {
  if (!scene_) return;
  const std::string& refusal = scene_->board().refusal();
  if (!changed && !refusal.empty()) scene_->showStatus(refusal, true);
  scene_->refresh();
}

void EditorCreatePanelControl::OnCreateEvent() {
  if (!scene_) return;
  // All eight fields are read before the first test, so each bad one reports itself and the last
  // report comes from the last bad field.
  const auto rows = number(rowsField, "Rows"), cols = number(colsField, "Columns");
  const auto a = number(rowIntervalField, "Row gap"), b = number(colIntervalField, "Column gap");
  const auto r0 = number(rotationField, "Tilt"), dr = number(rotationIntervalField, "Tilt step");
  const auto e = number(upDownField, "Up-down"), f = number(rightLeftField, "Right-left");
  if (!rows || !cols || !a || !b || !r0 || !dr || !e || !f) return;
  // A count such as 2.5 is refused here, as the cast below would cut it to 2.
  if (*rows != std::floor(*rows) || *cols != std::floor(*cols)) {
    scene_->showStatus("Rows and columns are whole numbers", true);
    return;
  }
  // Whole counts beyond any board are refused by the board, not wrapped.
  const auto whole = [](double v) { return static_cast<int>(std::clamp(v, -1.0, 1e6)); };
  done(scene_->board().createGrid({whole(*rows), whole(*cols), *a, *b, *r0, *dr, *e, *f}));
}

// The four circle buttons share these fields and differ only in the number passed on, which
// selects the tilt. Radius, start and step may be fractions; the count must be whole.
void EditorCreatePanelControl::circle(int button) {
  if (!scene_) return;
  const auto rho = number(radiusField, "Radius"), s = number(startField, "Start");
  const auto t = number(intervalField, "Step"), k = number(countField, "Count");
  if (!rho || !s || !t || !k) return;
  if (*k != std::floor(*k)) {
    scene_->showStatus("Count is a whole number", true);
    return;
  }
  done(scene_->board().createCircle(button, {*rho, *s, *t, static_cast<int>(std::clamp(*k, -1.0, 1e6))}));
}

void EditorCreatePanelControl::OnCircleEvent() { circle(1); }
void EditorCreatePanelControl::OnCircleEvent2() { circle(2); }
void EditorCreatePanelControl::OnCircleEvent3() { circle(3); }
void EditorCreatePanelControl::OnCircleEvent4() { circle(4); }

void EditorCreatePanelControl::OnInsertGameRoot() {
  if (!scene_) return;
  done(scene_->board().insertPreview());
}

// The new place is read back from the board instead of being added to the field's text, so the
// field shows what the board holds even if its text was not a number.
void EditorCreatePanelControl::move(double dx, double dy) {
  if (!scene_) return;
  scene_->board().movePreview(dx, dy);
  const GeneratorPreview& p = scene_->board().preview();
  // An axis with no shift keeps its text, so moving left leaves the Y field alone.
  if (auto* x = xField.as<engine::InputField>(); x && dx != 0) x->setText(fieldText(p.x));
  if (auto* y = yField.as<engine::InputField>(); y && dy != 0) y->setText(fieldText(p.y));
  scene_->refresh();
}

void EditorCreatePanelControl::OnMoveLeft() { move(-EditorControl::PREVIEW_STEP, 0); }
void EditorCreatePanelControl::OnMoveRight() { move(EditorControl::PREVIEW_STEP, 0); }
void EditorCreatePanelControl::OnMoveUp() { move(0, EditorControl::PREVIEW_STEP); }
void EditorCreatePanelControl::OnMoveDown() { move(0, -EditorControl::PREVIEW_STEP); }

// Unlike in number(), empty text does not mean 0 here: fieldNumber() gives nothing for it and the
// preview stays put, with no message.
void EditorCreatePanelControl::OnXChanged(const std::string& text) {
  if (!scene_) return;
  if (const auto x = fieldNumber(text)) scene_->board().setPreviewX(*x);
  scene_->refresh();
}

void EditorCreatePanelControl::OnYChanged(const std::string& text) {
  if (!scene_) return;
  if (const auto y = fieldNumber(text)) scene_->board().setPreviewY(*y);
  scene_->refresh();
}
