/*
 * Checks which window size wins: one asked for on the command line, else the remembered one, else
 * the default, 405 wide.
 */
#include "game/window_prefs.h"

#include <gtest/gtest.h>

#include "engine/core/prefs.h"
#include "support/headless_app.h"

namespace {

TEST(WindowPrefs, TheWindowOpensAtItsLastSizeUnlessAskedOtherwise) {
  HeadlessApp app;
  CommandLine windowed;
  EXPECT_EQ(WindowPrefs::choose(windowed).width, 405) << "a first start: 9:16";
  WindowPrefs::remember(app.app());  // the headless surface is 720 x 1280
  const WindowSize last = WindowPrefs::choose(windowed);
  EXPECT_EQ(last.width, 720);
  EXPECT_EQ(last.height, 1280);
  CommandLine asked;
  asked.windowWidth = 1000;
  asked.windowHeight = 600;
  EXPECT_EQ(WindowPrefs::choose(asked).width, 1000);
  // Only the width is overwritten; the remembered height stays, and still the choice goes back to
  // the default width.
  engine::Prefs::global().setInt(WindowPrefs::WIDTH_KEY, 5);  // a damaged preference
  EXPECT_EQ(WindowPrefs::choose(windowed).width, 405);
}

}  // namespace
