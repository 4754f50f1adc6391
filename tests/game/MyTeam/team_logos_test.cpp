// The team logos: the packaged list names every logo sprite, in name order,
// the starting five among them; the picker shows them all and hands the
// chosen name on; a name that is not listed shows no logo.
#include "game/MyTeam/team_logos.h"

#include <algorithm>
#include <filesystem>

#include "game/MyTeam/choose_logo.h"
#include "game/MyTeam/team_ui.h"
#include "team_page_fixture.h"

namespace {

using team_test::TeamPageFixture;

// The comparison is exact both ways: a drawing missing from the list fails it, and so does a
// listed name without a drawing. A name is the file's stem, so "teamlogo_board_sky.svg" would have
// to be listed as "teamlogo_board_sky".
TEST(TeamLogosList, NamesEveryLogoSpriteInNameOrder) {
  std::vector<std::string> art;
  for (const auto& entry : std::filesystem::directory_iterator(std::string(PG_SOURCE_ASSETS) + "/art/team/teamlogo"))
    if (entry.path().extension() == ".svg") art.push_back(entry.path().stem().string());
  // A directory is walked in no particular order, so the stems are sorted before they can stand
  // for name order.
  std::sort(art.begin(), art.end());
  HeadlessApp app;
  const std::vector<std::string> listed = TeamLogos::names();
  EXPECT_EQ(listed, art);
  EXPECT_GE(listed.size(), 24u);
  for (const std::string& starter : TeamLogos::starters())
    EXPECT_TRUE(TeamLogos::listed(starter)) << starter;
}

// A listed name gets "team/teamlogo/" put before it; anything else gives an empty sprite, even the
// full sprite path of a listed logo, because the lookup takes names and not paths.
TEST(TeamLogosList, OnlyAListedNameIsASprite) {
  HeadlessApp app;
  const struct {
    const char* name;
    const char* sprite;
  } cases[] = {{"teamlogo_pattern_bee01", "team/teamlogo/teamlogo_pattern_bee01"},
               {"teamlogo_pattern_bee99", ""},
               {"../../ui/coin", ""},
               {"team/teamlogo/teamlogo_pattern_bee01", ""},
               {"", ""}};
  for (const auto& c : cases) EXPECT_EQ(TeamLogos::sprite(c.name), c.sprite) << c.name;
  // One image goes through both calls, so a listed logo must also bring back an image that an
  // unknown name has just switched off.
  engine::Image image;
  TeamUi::showLogo(&image, "ui/coin");
  EXPECT_FALSE(image.active()) << "an unknown logo shows none";
  TeamUi::showLogo(&image, "teamlogo_board_golden");
  EXPECT_TRUE(image.active());
  EXPECT_EQ(image.sprite(), "team/teamlogo/teamlogo_board_golden");
}

TEST_F(TeamPageFixture, ThePickerShowsEveryLogoAndHandsTheTappedOneOn) {
  openTeamPage(10);
  std::string chosen;
  ChooseLogo* picker = ChooseLogo::open([&](const std::string& name) { chosen = name; });
  ASSERT_NE(picker, nullptr);
  app.advance(0.5f);
  engine::Node* cells = app.find("Scene/Canvas/ChooseLogo/bg/list/content");
  ASSERT_NE(cells, nullptr);
  const std::vector<std::string> names = TeamLogos::names();
  // The count is asserted first because the loop below reads one child for each name.
  ASSERT_EQ(cells->childCount(), names.size());
  for (size_t i = 0; i < names.size(); ++i) EXPECT_EQ(cells->child(i)->name(), names[i]) << "in name order";
  // Tapping the second cell tells a picker that hands on the tapped name from one that hands on
  // the first.
  ASSERT_TRUE(app.tap("Scene/Canvas/ChooseLogo/bg/list/content/" + names[1]));
  EXPECT_EQ(chosen, names[1]);
  app.advance(0.5f);
  EXPECT_EQ(popup("ChooseLogo"), nullptr) << "closed";
}

}  // namespace
