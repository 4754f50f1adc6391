// A level built from scratch through the editor's own input: a grid, a
// circle, single cards with a wild, ice and a hammer, a pile of 24 with a wild
// drawn first. Saved, the level designer's checker accepts it, the game
// plays it, and opened again it is the same board.
#include <gtest/gtest.h>

#include "engine/core/files.h"
#include "game/table/editor/editor_history.h"
#include "game/table/rules/card_kinds.h"
#include "support/child_process.h"
#include "support/scratch_dir.h"
#include "editor_fixture.h"

namespace {

using testing_support::ChildProcess;
using testing_support::ScratchDir;

constexpr const char* CREATE = "panel/createPanel/";
constexpr const char* CARD_PANEL = "panel/cardPanel/";

class EditorScript : public editor_test::EditorFixture {
 protected:
  // The fields come as a list of pairs so that they are typed in the order given.
  void fill(const std::vector<std::pair<const char*, const char*>>& fields) {
    for (const auto& [name, value] : fields) type(std::string(CREATE) + name, value);
  }
  // Adding a card selects it, so both fields and the code button act on the new one. The button is
  // found by number, as CardSpecial and CardCode values share one grid.
  void single(const char* x, const char* y, int32_t code) {
    ASSERT_TRUE(press(std::string(CARD_PANEL) + "addBtn"));
    type(std::string(CARD_PANEL) + "InputPositionX", x);
    type(std::string(CARD_PANEL) + "InputPositionY", y);
    ASSERT_TRUE(press("panel/pickers/codeGrid/code" + std::to_string(code)));
  }
};

TEST_F(EditorScript, ALevelBuiltThroughTheEditorIsCheckedPlayedAndReopened) {
  board().newBoard(60);
  open();
  // Two rows of three give six preview cards, which join the board only with Insert. The y typed
  // before each Insert, 250 here and -150 for the circle, keeps the two groups apart.
  fill({{"rowsField", "2"}, {"colsField", "3"}, {"rowIntervalField", "1.2"}, {"colIntervalField", "0.6"},
        {"rotationField", "0"}, {"rotationIntervalField", "0"}, {"upDownField", "0"}, {"rightLeftField", "0"}});
  ASSERT_TRUE(press(std::string(CREATE) + "createBtn"));
  EXPECT_EQ(editor().previewCardNodeList.size(), 6u);
  type(std::string(CREATE) + "yField", "250");
  ASSERT_TRUE(press(std::string(CREATE) + "insertBtn"));
  // Six cards 60 degrees apart close the circle, 6 x 60 = 360, and bring the board to 6 + 6 = 12.
  fill({{"radiusField", "130"}, {"startField", "0"}, {"intervalField", "60"}, {"countField", "6"}});
  ASSERT_TRUE(press(std::string(CREATE) + "circleBtn1"));
  type(std::string(CREATE) + "yField", "-150");
  ASSERT_TRUE(press(std::string(CREATE) + "insertBtn"));
  ASSERT_EQ(board().document().count(), 12);
  single("-250", "0", CardSpecial::Wild);
  single("250", "0", CardCode::Ice);
  single("-250", "200", CardCode::Hammer);
  // The pile's entries run from 0 to 23 and are drawn from the end, so entry 23 comes first.
  type("panel/pilePanel/sizeField", "24");
  ASSERT_TRUE(press("panel/pilePanel/posUp"));
  EXPECT_EQ(board().selectedDraw(), 23) << "the card drawn first";
  ASSERT_TRUE(press("panel/pilePanel/wildBtn"));
  EXPECT_EQ(editor().drawCardNodeList[23]->imageSrc, "card/wild");
  // No path has been chosen, so the save forms one from the level number given to newBoard: 60
  // becomes maps/map60.json in the data folder.
  key(SDLK_s, KMOD_CTRL);
  const std::string path = engine::Files::dataPath("maps/map60.json");
  ASSERT_EQ(board().filePath(), path) << editor().status();
  EXPECT_FALSE(board().dirty());

  ChildProcess check(PG_LEVELGEN, {"check", "--file", path});
  const std::string checked = check.rest();
  EXPECT_EQ(check.wait(), 0) << checked;

  ScratchDir data;
  // The fixed seed makes the run repeatable, and a data folder of its own keeps the game's
  // progress apart from the editor's. Only stdout is read, so the summary holds nothing from
  // stderr.
  ChildProcess play(PG_PATIENCE, {"--headless", "--level-file", path, "--autoplay", "--seed", "3", "--data-dir",
                                  data.path()}, ChildProcess::Output::StdoutOnly);
  const std::string summary = play.rest();
  EXPECT_EQ(play.wait(), 0) << summary;
  EXPECT_NE(summary.find("\"level\":60"), std::string::npos) << summary;

  // This has to be a copy, taken before the file is opened again: a reference would compare the
  // board with itself.
  const EditorDocument built = board().document();
  type("panel/filePanel/pathMask/pathField", path);
  ASSERT_TRUE(press("panel/filePanel/openBtn"));
  EXPECT_FALSE(app.find("Scene/Canvas/prompt")->active()) << "saved: nothing to ask";
  EXPECT_TRUE(board().document() == built);
  EXPECT_EQ(editor().gameCardNodeList.size(), 15u);
  // Entries 0 to 11 are the grid and the circle, so the first single card, the wild, is entry 12;
  // the ice and the hammer make it 15.
  EXPECT_EQ(editor().gameCardNodeList[12]->imageSrc, "card/wild");
}

}  // namespace
