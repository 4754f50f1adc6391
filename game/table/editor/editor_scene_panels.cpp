// EditorScene: the panels right of the board: the file bar, the selected
// card's attributes and cover lists, the suit, rank and kind pickers, the
// pile, and the level's live checks.
#include <algorithm>

#include "engine/app.h"
#include "engine/resources.h"
#include "engine/widgets.h"
#include "game/services/debug_mgr.h"
#include "game/state/const_value.h"
#include "game/table/editor/editor_control.h"
#include "game/table/editor/editor_face.h"
#include "game/table/editor/editor_numbers.h"
#include "game/table/editor/editor_scene.h"
#include "game/table/rules/card_kinds.h"
#include "tools/levelgen/level_file.h"

namespace {

constexpr const char* PICKER = "Editor/pickerButton";
constexpr float SUIT_STEP = 128, RANK_STEP = 46, CODE_STEP_X = 91, CODE_STEP_Y = 104;
constexpr size_t CODES_PER_ROW = 7;
constexpr size_t FAULTS_SHOWN = 8;
const engine::Color RED_INK{0.847f, 0.204f, 0.227f};
const engine::Color INK{0.133f, 0.192f, 0.247f};
const engine::Color DIMMED{0.72f, 0.72f, 0.72f};
const engine::Color WHITE{1, 1, 1};

// Indexed by suit number, with 0 for no suit. bindPickers() uses the same number for the label and
// for the value given to setKind(), so the order here must match the suit numbers.
const char* const SUIT_LABELS[] = {"?", "\u2666", "\u2663", "\u2665", "\u2660"};
// Indexed by rank, with 0 for no rank, the ace at 1 and the king at 13. The rank loop runs up to
// RANK_KING, so the table needs an entry for each rank up to there.
const char* const RANK_LABELS[] = {"?", "A", "2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K"};

std::string keyList(const std::vector<int32_t>& keys) {
  std::string out;
  for (size_t i = 0; i < keys.size(); ++i) out += (i ? ", " : "") + std::to_string(keys[i]);
  return out;
}

// Rounds a share to one decimal of a percent: 0.4567 becomes 456.7, then 457, then 45.7.
std::string percent(double share) { return fieldText(std::round(share * 1000) / 10) + " %"; }

void setText(engine::Node* root, const std::string& path, const std::string& text) {
  if (auto* label = root->find<engine::Text>(path)) label->setText(text);
}

// A field's text, unless the designer is typing in it.
void setField(const engine::NodeRef& ref, const std::string& text) {
  auto* f = ref.as<engine::InputField>();
  // refresh() runs after each command, so without the focus test it would overwrite a half-typed
  // value.
  if (f && !f->focused()) f->setText(text);
}

void setField(engine::Node* root, const std::string& path, const std::string& text) {
  setField(engine::NodeRef(root->find(path)), text);
}

// A picker button: its look when it holds the card's value, and whether it takes taps.
void showPick(const engine::NodeRef& ref, bool on, bool usable) {
  // A picker that could not be made is kept as an empty reference in the button lists and is
  // passed over here.
  auto* b = ref.as<engine::Button>();
  if (!b) return;
  b->setSprite(on ? "editor/palette_on" : "editor/palette");
  b->setInteractable(usable);
  b->setColor(usable ? WHITE : DIMMED);
}

}  // namespace

// ----- the file bar

void EditorScene::bindFilePanel() {
  const std::string bar = "panel/filePanel/";
  button(bar + "openBtn", [this] {
    auto* path = node()->find<engine::InputField>("panel/filePanel/pathMask/pathField");
    if (!path || path->text().empty()) {
      showStatus("Type the level file's path first", true);
      return;
    }
    OpenMapData(path->text());
  });
  // Gives the typed level, or nothing after telling the user, so the two callers just stop on an
  // empty result.
  auto levelTyped = [this]() -> std::optional<int32_t> {
    auto* f = node()->find<engine::InputField>("panel/filePanel/levelField");
    const auto level = f ? fieldWhole(f->text()) : std::nullopt;
    if (!level) showStatus("Type a level number first", true);
    return level;
  };
  button(bar + "openLevelBtn", [this, levelTyped] {
    if (const auto level = levelTyped()) OpenPackagedLevel(*level);
  });
  button(bar + "setLevelBtn", [this, levelTyped] {
    const auto level = levelTyped();
    if (!level) return;
    // Gives the open board another level number, whereas the button above loads that level's
    // packaged file in place of the board.
    if (!board().setLevel(*level)) showStatus(board().refusal(), true);
    refresh();
  });
  button(bar + "newBtn", [this] {
    whenSaved("Start a new board without saving this one?", [this] {
      // The new board takes the game's current level, not the number typed in the level field.
      board().newBoard(ConstValue::curLevel);
      showStatus("A new board for level " + std::to_string(ConstValue::curLevel));
      refresh();
    });
  });
  button(bar + "saveBtn", [this] { OnSaveData(); });
  button(bar + "playBtn", [this] { PlayTest(); });
  if (auto* levelField = node()->find<engine::InputField>(bar + "levelField"))
    levelField->characterFilter = [](char32_t c) { return c >= '0' && c <= '9'; };
}

void EditorScene::refreshFilePanel() {
  engine::Node* bar = node()->find("panel/filePanel");
  if (!bar) return;
  const EditorControl& b = board();
  // A board without a file shows where a save would put it.
  setText(bar, "fileName", b.filePath().empty() ? "New board, saved as " + b.savePath() : b.filePath());
  if (engine::Node* marker = bar->find("unsaved")) marker->setActive(b.dirty());
  setField(bar, "levelField", std::to_string(b.document().level));
  // Filled only while empty and not in use, so a path typed but not yet opened outlives the
  // refreshes in between.
  if (auto* path = bar->find<engine::InputField>("pathMask/pathField"); path && path->text().empty() && !path->focused())
    path->setText(b.filePath());
}

// ----- the selected card

void EditorScene::bindCardPanel() {
  const std::string panel = "panel/cardPanel/";
  field(panel + "InputPositionX", [this](const std::string& text) {
    // nullopt leaves the other coordinate as it is. Text that is not a number changes nothing, and
    // refresh() writes the card's own value back into a field that is not being typed in.
    if (const auto x = fieldNumber(text)) board().setPosition(board().selected(), static_cast<float>(*x), std::nullopt);
    refresh();
  });
  field(panel + "InputPositionY", [this](const std::string& text) {
    if (const auto y = fieldNumber(text)) board().setPosition(board().selected(), std::nullopt, static_cast<float>(*y));
    refresh();
  });
  field(panel + "InputRotation", [this](const std::string& text) {
    if (const auto r = fieldNumber(text)) board().setRotation(board().selected(), static_cast<float>(*r));
    refresh();
  });
  // The cover lists follow from the places: their fields only show them.
  for (const engine::NodeRef& ref : inputPreIndex)
    if (auto* f = ref.as<engine::InputField>()) f->characterFilter = [](char32_t) { return false; };
  // Wraps a board operation without arguments as a click handler, so the six buttons share one way
  // of reporting. A false result with no refusal text passes without a message.
  auto edit = [this](bool (EditorControl::*op)()) {
    return [this, op] {
      if (!(board().*op)() && !board().refusal().empty()) showStatus(board().refusal(), true);
      refresh();
    };
  };
  button(panel + "addBtn", [this] { AddCardToMap(); });
  button(panel + "duplicateBtn", edit(&EditorControl::duplicateSelected));
  button(panel + "deleteBtn", edit(&EditorControl::deleteSelected));
  button(panel + "raiseBtn", edit(&EditorControl::raiseSelected));
  button(panel + "lowerBtn", edit(&EditorControl::lowerSelected));
  button(panel + "undoBtn", edit(&EditorControl::undo));
  button(panel + "redoBtn", edit(&EditorControl::redo));
  button(panel + "lockBtn", [this] {
    const EditorDocument& doc = board().document();
    const int32_t key = board().selected();
    // Toggles the lock: canTouch is true for an unlocked card, and passing it on as the new locked
    // state turns it round.
    if (doc.hasKey(key)) board().setLocked(doc.card(key).canTouch);
    refresh();
  });
}

void EditorScene::ShowAttribute() {
  engine::Node* panel = node()->find("panel/cardPanel");
  if (!panel) return;
  const EditorDocument& doc = board().document();
  const int32_t key = board().selected();
  const size_t picked = board().selection().size();
  // With no card selected the fields are emptied, so they do not go on showing the values of the
  // card selected before.
  if (!doc.hasKey(key)) {
    setText(panel, "keyLabel", doc.count() == 0 ? "No cards yet" : std::to_string(doc.count()) + " cards");
    for (const engine::NodeRef* f : {&InputPositionX, &InputPositionY, &InputRotation}) setField(*f, "");
    for (const engine::NodeRef& f : inputPreIndex) setField(f, "");
    setText(panel, "moreKeys", "");
    setText(panel, "liesOn", "");
    setText(panel, "lockBtn/label", "Lock");
    return;
  }
  const EditorCard& card = doc.card(key);
  std::string title = "Card " + std::to_string(key) + " of " + std::to_string(doc.count());
  if (picked > 1) title += " (" + std::to_string(picked) + " picked)";
  setText(panel, "keyLabel", title);
  setField(InputPositionX, fieldText(card.data.position.x));
  setField(InputPositionY, fieldText(card.data.position.y));
  setField(InputRotation, fieldText(card.data.rotate));
  const std::vector<int32_t>& covers = card.data.preCardList;
  // Logged when the selected card or the length of its list changes, not at every frame of a drag.
  if (std::make_pair(key, covers.size()) != loggedCovers_) {
    loggedCovers_ = {key, covers.size()};
    DebugMgr::Log("ctrl.preCardList.Count " + std::to_string(covers.size()));
  }
  // Shows the first five covering cards, one to a field, and blanks the fields left over. With
  // seven covers the fields hold five and moreKeys reads +2.
  for (size_t i = 0; i < inputPreIndex.size(); ++i)
    setField(inputPreIndex[i], i < covers.size() ? std::to_string(covers[i]) : "");
  setText(panel, "moreKeys", covers.size() > inputPreIndex.size() ? "+" + std::to_string(covers.size() - inputPreIndex.size()) : "");
  const std::vector<int32_t> under = doc.coveredBy(key);
  setText(panel, "liesOn", under.empty() ? "Lies on no card" : "Lies on " + keyList(under));
  // The label names what a click will do, not the card's present state.
  setText(panel, "lockBtn/label", card.canTouch ? "Lock" : "Unlock");
}

// ----- the pickers

void EditorScene::bindPickers() {
  engine::Node* pickers = node()->find("panel/pickers");
  if (!pickers) return;
  // Makes one picker button from the template and hooks up its click. It gives null when the row
  // or the template is missing, and the callers then carry on with the next button.
  auto make = [this](engine::Node* row, const std::string& name, engine::Vec2 at, engine::Vec2 size,
                     const std::string& label, std::function<void()> pick) -> engine::Node* {
    std::unique_ptr<engine::Node> made = engine::Resources::global().instantiate(PICKER);
    if (!row || !made) return nullptr;
    made->setName(name);
    made->setPosition(at);
    made->setSize(size);
    engine::Node* b = row->addChild(std::move(made));
    if (auto* text = b->find<engine::Text>("label")) {
      text->setText(label);
      text->setSize({size.x - 4, 34});
    }
    // The click is attached only if the template's root node is itself a button.
    if (auto* button = dynamic_cast<engine::Button*>(b))
      button->addClickListener([this, pick = std::move(pick)] {
        pick();
        if (!board().refusal().empty()) showStatus(board().refusal(), true);
        refresh();
      });
    return b;
  };
  engine::Node* suits = pickers->find("suitRow");
  for (int32_t s = 0; s <= 4; ++s) {
    // Centres the five buttons on the row: suit 0 at -256, suit 2 at 0, suit 4 at 256.
    engine::Node* b = make(suits, "suit" + std::to_string(s), {SUIT_STEP * static_cast<float>(s - 2), 0}, {112, 56},
                           SUIT_LABELS[s], [this, s] { board().setKind(s, std::nullopt, std::nullopt); });
    if (auto* text = b ? b->find<engine::Text>("label") : nullptr) {
      text->setFontSize(s == 0 ? 26 : 34);
      text->setColor(isRedSuit(s) && s != 0 ? RED_INK : INK);
    }
    // Pushed even when null, so that the index stays the suit number refreshPickers() compares
    // with.
    suitButtons_.push_back(b);
  }
  engine::Node* ranks = pickers->find("rankRow");
  // Fourteen buttons from "?" to K, centred between ranks 6 and 7: rank 0 sits at -299 and rank 13
  // at 299. Null buttons are pushed too, which keeps index and rank equal.
  for (int32_t r = 0; r <= RANK_KING; ++r)
    rankButtons_.push_back(make(ranks, "rank" + std::to_string(r), {RANK_STEP * (static_cast<float>(r) - 6.5f), 0},
                                {44, 56}, RANK_LABELS[r], [this, r] { board().setKind(std::nullopt, r, std::nullopt); }));
  engine::Node* codes = pickers->find("codeGrid");
  const std::vector<int32_t>& all = editorKindCodes();
  for (size_t i = 0; i < all.size(); ++i) {
    const int32_t code = all[i];
    // Fills rows of seven from the top left. The code at index 9 gets column 9 % 7 = 2 and row 9 /
    // 7 = 1, so x = 91 * (2 - 3) = -91 and y = 104 * (1 - 1) = 0; row 0 lies at 104.
    const float x = CODE_STEP_X * (static_cast<float>(i % CODES_PER_ROW) - 3);
    const float y = CODE_STEP_Y * (1 - static_cast<float>(i / CODES_PER_ROW));
    engine::Node* b = make(codes, "code" + std::to_string(code), {x, y}, {88, 100}, std::to_string(code),
                           [this, code] { board().setKind(std::nullopt, std::nullopt, code); });
    // Kept in step with editorKindCodes(), null buttons included, because refreshPickers() pairs
    // the two lists by index.
    codeButtons_.push_back(b);
    if (!b) continue;
    if (auto* text = b->find<engine::Text>("label")) {
      text->setPosition(0, -36);
      text->setFontSize(18);
      // Replaces the number that make() wrote as the label; the number moves to the corner below.
      text->setText(kindName(code));
      text->setSize({86, 26});
    }
    // The kind's code in the corner, and a small card of the kind as the table shows it.
    auto* number = b->add<engine::Text>("code", std::to_string(code));
    number->setPosition(-28, 38);
    number->setSize({40, 22});
    number->setFontSize(17);
    number->setBold(true);
    number->setColor(INK);
    if (CardCtrl* sample = CardCtrl::create(b, cardNormal, false)) {
      sample->node()->setScale(0.36f);
      sample->node()->setPosition(13, 15);
      CardData d = newEditorCard(0, 0);
      d.point = 7;
      d.specialType = code;
      sample->show(d, true);
      // The sample is not a card of the board, so the badge with its key would mean nothing.
      if (engine::Node* key = sample->node()->find("keyBg")) key->setActive(false);
      if (engine::Node* shadow = sample->node()->find("shadow")) shadow->setActive(false);
    }
  }
}

void EditorScene::refreshPickers() {
  const EditorDocument& doc = board().document();
  // A picked pile position takes precedence over a selected card: its data replaces the card's in
  // shown below. With neither, shown stays empty and the buttons are unlit and disabled.
  const std::optional<int32_t> pile = board().selectedDraw();
  std::optional<CardData> shown;
  if (doc.hasKey(board().selected())) shown = doc.card(board().selected()).data;
  if (pile) {
    // A pile position shows its value in the same terms: a card, a wild kind, or random.
    CardData d;
    const int32_t value = doc.drawValue(*pile).value_or(0);
    // Fixed pile cards are stored from 1, while the suit and rank helpers count from 0: value 1 is
    // card number 0. A value outside 1 to CARD_COUNT is a wild kind or, failing that, random,
    // which lights the Normal kind with suit 0.
    if (value >= 1 && value <= CARD_COUNT) {
      d.color = suitOfNumber(value - 1);
      d.point = rankOfNumber(value - 1);
    } else {
      d.color = 0;
      d.specialType = value == DrawValue::Wild      ? CardSpecial::Wild
                      : value == DrawValue::RedWild ? CardSpecial::Red_Wild
                      : value == DrawValue::BlackWild ? CardSpecial::Black_Wild
                                                      : CardSpecial::Normal;
    }
    shown = d;
  }
  const bool any = shown.has_value();
  const int32_t code = any ? shown->specialType : 0;
  const bool pileCard = pile.has_value();
  // The lit button tells the present value and the enabled ones tell what may be picked; the two
  // are independent. A pile card can take any suit but 0, while for a board card its kind decides
  // whether suit and rank matter.
  for (size_t s = 0; s < suitButtons_.size(); ++s)
    showPick(suitButtons_[s], any && shown->color == static_cast<int32_t>(s),
             any && (pileCard ? s != 0 : suitMatters(code)));
  for (size_t r = 0; r < rankButtons_.size(); ++r)
    showPick(rankButtons_[r], any && shown->point == static_cast<int32_t>(r), any && (pileCard || rankMatters(code)));
  const std::vector<int32_t>& all = editorKindCodes();
  for (size_t i = 0; i < codeButtons_.size() && i < all.size(); ++i) {
    const int32_t c = all[i];
    // A pile position can hold only these four kinds, so the other codes are disabled while one is
    // picked.
    const bool pileKind = c == CardSpecial::Normal || c == CardSpecial::Wild || c == CardSpecial::Red_Wild ||
                          c == CardSpecial::Black_Wild;
    showPick(codeButtons_[i], any && code == c, any && (!pileCard || pileKind));
  }
}

// ----- the pile

void EditorScene::bindPilePanel() {
  const std::string panel = "panel/pilePanel/";
  // Makes the handler for one step of size. The present size is read at the click, so repeated
  // clicks add up, and a size the board refuses leaves its reason in the status line.
  auto resize = [this](int32_t by) {
    return [this, by] {
      if (!board().setDrawCardSize(board().document().drawCardSize + by)) showStatus(board().refusal(), true);
      refresh();
    };
  };
  button(panel + "sizeDown", resize(-1));
  button(panel + "sizeUp", resize(+1));
  field(panel + "sizeField", [this](const std::string& text) {
    if (const auto n = fieldWhole(text); n && !board().setDrawCardSize(*n)) showStatus(board().refusal(), true);
    refresh();
  });
  auto step = [this](int32_t by) {
    return [this, by] {
      const int32_t top = board().document().drawCardSize - 1;
      // With no position picked, either button starts at the card drawn first. In a pile of 20 the
      // last position is 19: up gives 19 + 0 + 1 = 20, clamped to 19, and down gives 19 + 1 - 1 =
      // 19. From 19, down then goes to 18.
      const int32_t at = board().selectedDraw().value_or(top + (by > 0 ? 0 : 1)) + by;
      board().selectDraw(std::clamp(at, 0, top));
      refresh();
    };
  };
  button(panel + "posDown", step(-1));
  button(panel + "posUp", step(+1));
  field(panel + "posField", [this](const std::string& text) {
    if (const auto p = fieldWhole(text)) board().selectDraw(*p);
    refresh();
  });
  // Makes the handler that sets the picked position's value; nullopt makes the position random
  // again.
  auto value = [this](std::optional<int32_t> v) {
    return [this, v] {
      const auto p = board().selectedDraw();
      if (!p) {
        showStatus("Pick a pile card first (click it, or set its position)", true);
        return;
      }
      board().setDrawValue(*p, v);
      refresh();
    };
  };
  button(panel + "randomBtn", value(std::nullopt));
  button(panel + "wildBtn", value(DrawValue::Wild));
  button(panel + "redWildBtn", value(DrawValue::RedWild));
  button(panel + "blackWildBtn", value(DrawValue::BlackWild));
  // Only digits can be typed, so neither field can hold a minus sign or a fraction.
  for (const char* name : {"sizeField", "posField"})
    if (auto* f = node()->find<engine::InputField>(panel + name))
      f->characterFilter = [](char32_t c) { return c >= '0' && c <= '9'; };
}

void EditorScene::refreshPilePanel() {
  engine::Node* panel = node()->find("panel/pilePanel");
  if (!panel) return;
  const EditorDocument& doc = board().document();
  setField(panel, "sizeField", std::to_string(doc.drawCardSize));
  const auto p = board().selectedDraw();
  setField(panel, "posField", p ? std::to_string(*p) : "");
  // draws holds just the positions with a fixed value. With 20 cards, three of them fixed and
  // position 19 picked, the text reads "position 19, drawn first; 3 fixed".
  std::string info = std::to_string(doc.draws.size()) + " fixed";
  if (p) info = "position " + std::to_string(*p) + (*p == doc.drawCardSize - 1 ? ", drawn first" : "") + "; " + info;
  setText(panel, "pileInfo", info);
}

// ----- the checks

void EditorScene::refreshChecks() {
  const uint64_t revision = board().history().revision();
  // refresh() also runs when only the selection changed; the revision is the same then, and the
  // checks under way are left alone. shownRevision_ starts with all bits set, so the first refresh
  // gets past this test.
  if (revision == shownRevision_) return;
  shownRevision_ = revision;
  // An edit cancels the verdict under way; a new one starts a moment after the last edit.
  verdicts_->cancel();
  // Scheduled before the board is parsed, whatever the outcome; the timer parses again and gives
  // up if the board is still no level.
  scheduleVerdict();
  engine::Node* panel = node()->find("panel/checkPanel");
  if (!panel) return;
  // The board goes through its file text and the parser, so what is reported here is what the
  // parser would say of the board written out as a file.
  const std::string text = levelFileText(board().document().toMapData());
  if (const ParseResult<MapData> parsed = parseMapData(text, "the board"); !parsed) {
    // A verdict on an earlier board must not outlast it, so verdictText() is empty while the board
    // does not parse.
    verdict_.reset();
    setText(panel, "verdict", "Not a level yet");
    setText(panel, "faults", parsed.error);
    return;
  }
  setText(panel, "verdict", "Checking...");
  setText(panel, "faults", "");
}

void EditorScene::scheduleVerdict() {
  engine::Scheduler& scheduler = engine::Scheduler::global();
  // Each edit restarts the wait: after edits at 0 and 0.3 seconds, a single check starts at 0.8.
  if (verdictTimer_) scheduler.cancel(verdictTimer_);
  verdictTimer_ = scheduler.after(node(), VERDICT_DELAY, [this] {
    // Cleared first, since 0 means no timer is waiting; otherwise the next edit would cancel one
    // that has already fired.
    verdictTimer_ = 0;
    const MapData map = board().document().toMapData();
    if (!parseMapData(levelFileText(map), "the board")) return;
    // Taken together with the map, with no edit in between, because update() relies on this number
    // to tell whether the verdict still fits the board.
    judgedRevision_ = board().history().revision();
    verdicts_->request(map, judgedRevision_);
  });
}

std::string EditorScene::verdictText() const {
  if (!verdict_) return "";
  const EditorVerdict& v = *verdict_;
  const bool won = v.check.proof.won();
  std::string out = std::string(won ? "<color=#2E7D32>" : "<color=#D8343A>") + proofText(v.check.proof) + "</color>\n";
  out += "Win rate " + percent(v.rating.winRate) + " (" + percent(v.rating.low) + " to " + percent(v.rating.high) +
         ") over " + std::to_string(v.rating.deals) + " deals\n";
  // Both ends belong to the band, so a win rate equal to either limit counts as inside.
  const bool inBand = v.rating.winRate >= v.band.low && v.rating.winRate <= v.band.high;
  out += "Level " + std::to_string(v.level) + "'s band " + percent(v.band.low) + " to " + percent(v.band.high) +
         (inBand ? ": inside" : ": outside");
  return out;
}

// Expects a verdict for the board as it now stands; update() has compared the revisions before
// calling. The verdict is stored before the panel is looked up, because verdictText() reads the
// stored one.
void EditorScene::showVerdict(const EditorVerdict& v) {
  verdict_ = v;
  engine::Node* panel = node()->find("panel/checkPanel");
  if (!panel) return;
  setText(panel, "verdict", verdictText());
  const std::vector<std::string>& faults = v.check.faults;
  // The checker names cards by their keys in the file, which count from 0.
  std::string text = faults.empty() ? "<color=#2E7D32>No faults: levelgen check --file accepts it</color>"
                                    : "Faults (file keys, from 0):";
  // Of 11 faults the first eight are listed, followed by "... and 3 more". A fault that names card
  // 4 means the card the editor labels 5, as the editor's keys start at 1.
  for (size_t i = 0; i < faults.size() && i < FAULTS_SHOWN; ++i) text += "\n" + faults[i];
  if (faults.size() > FAULTS_SHOWN) text += "\n... and " + std::to_string(faults.size() - FAULTS_SHOWN) + " more";
  setText(panel, "faults", text);
}
