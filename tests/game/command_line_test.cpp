/*
 * Checks how the program's arguments become options. Parsing gives either a set of options or an
 * error text that names the argument at fault, so the tests assert that options exist before they
 * read through them. An option that was not given stays empty, which keeps it apart from one given
 * a value. A missing assets folder gets through parsing and is reported by a second step,
 * commandLinePathProblem, which works on the parsed options.
 */
#include "game/command_line.h"

#include <gtest/gtest.h>

#include "support/scratch_dir.h"

namespace {

using testing_support::ScratchDir;

// The value options looked at here are optionals, so "not given" can be told from any number or
// text. The switches are plain false, and the renderer falls back to Auto.
TEST(CommandLine, NoArgumentsGiveTheDefaults) {
  CommandLineResult r = parseCommandLine({});
  ASSERT_TRUE(r.options);
  EXPECT_FALSE(r.options->headless);
  EXPECT_FALSE(r.options->debug);
  EXPECT_FALSE(r.options->scene);
  EXPECT_FALSE(r.options->windowWidth);
  EXPECT_FALSE(r.options->frames);
  EXPECT_FALSE(r.options->serverAddress);
  EXPECT_FALSE(r.options->levelFile);
  EXPECT_FALSE(r.options->balloons);
  EXPECT_EQ(r.options->renderer, engine::RendererMode::Auto);
}

TEST(CommandLine, ReadsEveryOption) {
  // The arguments go in as one line, so each value must be taken by its own option and none may be
  // read as the next option. The seed is 2^64 - 1, the largest unsigned 64-bit number, and would
  // not fit a signed type.
  CommandLineResult r = parseCommandLine({"--data-dir", "/tmp/d", "--assets", "/a", "--window", "720x1280",
                                          "--seed", "18446744073709551615", "--headless", "--scene", "Demo",
                                          "--level", "5", "--autoplay", "--boosters", "--coins", "2500",
                                          "--screenshot", "out.png", "--frames", "120", "--debug", "--dump-save",
                                          "game_data.fun", "--server-address", "http://127.0.0.1:8131/social_app",
                                          "--help", "--level-file", "levels/ice.json", "--balloons", "--session",
                                          "30", "--challenge", "4", "--region", "gb", "--ad-fill", "0.25", "--renderer", "software",
                                          "--editor-save", "out.json"});
  // Asserted and not just expected, as the reference below must not be taken from an empty
  // optional.
  ASSERT_TRUE(r.options) << r.error;
  const CommandLine& o = *r.options;
  EXPECT_EQ(o.dataDir, "/tmp/d");
  EXPECT_EQ(o.assetsDir, "/a");
  EXPECT_EQ(o.windowWidth, 720);
  EXPECT_EQ(o.windowHeight, 1280);
  EXPECT_EQ(o.seed, UINT64_MAX);
  EXPECT_TRUE(o.headless);
  EXPECT_EQ(o.scene, "Demo");
  EXPECT_EQ(o.level, 5);
  EXPECT_TRUE(o.autoplay);
  EXPECT_TRUE(o.boosters);
  EXPECT_EQ(o.coins, 2500);
  EXPECT_EQ(o.screenshot, "out.png");
  EXPECT_EQ(o.frames, 120);
  EXPECT_TRUE(o.debug);
  EXPECT_EQ(o.dumpSave, "game_data.fun");
  EXPECT_EQ(o.serverAddress, "http://127.0.0.1:8131/social_app");
  EXPECT_TRUE(o.help);
  EXPECT_EQ(o.levelFile, "levels/ice.json");
  EXPECT_TRUE(o.balloons);
  EXPECT_EQ(o.session, 30);
  EXPECT_EQ(o.challenge, 4);
  // Given as "gb" above: the region is stored in capitals, so code that compares it needs one
  // spelling only.
  EXPECT_EQ(o.region, "GB");
  // 0.25 has an exact binary form, so comparing the floats for equality is sound here.
  EXPECT_EQ(o.adFill, 0.25f);
  EXPECT_EQ(o.renderer, engine::RendererMode::Software);
  EXPECT_EQ(o.editorSave, "out.json");
}

TEST(CommandLine, RefusesBadArguments) {
  struct Case {
    std::vector<std::string> args;
    // Text the error must contain, so that the message tells the player which argument to correct.
    const char* mentions;
  };
  // Besides missing and empty values these cover the edges of each format. "3x" has a valid start
  // but trailing text, "0x100" is a window of width 0, "99999999999" is beyond 32 bits, and the
  // clock refuses month 13 and a time without seconds. "nan" needs its own case: it compares false
  // with both 0 and 1, so a test for "below 0 or above 1" would let it pass.
  const Case cases[] = {
      {{"--bogus"}, "--bogus"},
      {{"level", "3"}, "level"},
      {{"--level"}, "--level"},
      {{"--level", "0"}, "--level"},
      {{"--level", "-2"}, "--level"},
      {{"--level", "3x"}, "--level"},
      {{"--frames", ""}, "--frames"},
      {{"--frames", "99999999999"}, "--frames"},
      {{"--seed", "-1"}, "--seed"},
      {{"--window", "720"}, "--window"},
      {{"--window", "0x100"}, "--window"},
      {{"--window", "100x"}, "--window"},
      {{"--window", "100000x100"}, "--window"},
      {{"--scene", ""}, "--scene"},
      {{"--server-address", ""}, "--server-address"},
      {{"--screenshot"}, "--screenshot"},
      {{"--level-file"}, "--level-file"},
      {{"--level-file", ""}, "--level-file"},
      {{"--editor-save", ""}, "--editor-save"},
      {{"--session", "0"}, "--session"},
      {{"--challenge", "0"}, "--challenge"},
      {{"--region", "GBR"}, "--region"},
      {{"--region", "G1"}, "--region"},
      {{"--coins", "-5"}, "--coins"},
      {{"--coins", "many"}, "--coins"},
      {{"--clock", "2026-13-01"}, "--clock"},
      {{"--clock", "2026-03-02 10:00"}, "--clock"},
      {{"--clock", "tomorrow"}, "--clock"},
      {{"--ad-fill", "1.5"}, "--ad-fill"},
      {{"--ad-fill", "-0.1"}, "--ad-fill"},
      {{"--ad-fill", "half"}, "--ad-fill"},
      {{"--ad-fill", "nan"}, "--ad-fill"},
      {{"--renderer", "opengl"}, "--renderer"},
      {{"--renderer"}, "--renderer"},
  };
  // A refused command line must leave no options at all, even where only one argument is wrong.
  for (const Case& c : cases) {
    CommandLineResult r = parseCommandLine(c.args);
    EXPECT_FALSE(r.options) << c.args[0];
    EXPECT_NE(r.error.find(c.mentions), std::string::npos) << r.error;
  }
}

// The session clock's start: a date is its midnight, local time.
TEST(CommandLine, ClockTakesADateOrADateAndTime) {
  struct Case {
    const char* text;
    engine::DateTime expected;
  };
  // Date and time may be joined by a "T" or a space. 29 February 2024 is a real day because 2024
  // is a leap year, so the day check has to know the year.
  const Case cases[] = {
      {"2026-03-02", engine::DateTime::fromDate(2026, 3, 2)},
      {"2026-03-02T10:30:05", engine::DateTime::fromDate(2026, 3, 2, 10, 30, 5)},
      {"2024-02-29 23:59:59", engine::DateTime::fromDate(2024, 2, 29, 23, 59, 59)},
  };
  for (const Case& c : cases) {
    CommandLineResult r = parseCommandLine({"--clock", c.text});
    ASSERT_TRUE(r.options) << r.error;
    EXPECT_EQ(r.options->clock, c.expected) << c.text;
  }
}

// Each case must parse first, since the folder is looked at afterwards. /dev/null exists but is no
// directory, so testing for existence alone would not be enough. Without --assets there is nothing
// to report.
TEST(CommandLine, AnAssetsFolderThatIsNotThereIsAProblem) {
  ScratchDir dir;
  struct Case {
    std::vector<std::string> args;
    bool problem;
  };
  const Case cases[] = {{{}, false},
                        {{"--assets", dir.path()}, false},
                        {{"--assets", dir / "missing"}, true},
                        {{"--assets", "/dev/null"}, true}};
  for (const Case& c : cases) {
    CommandLineResult r = parseCommandLine(c.args);
    ASSERT_TRUE(r.options) << r.error;
    auto problem = commandLinePathProblem(*r.options);
    // The first case has no arguments, so its label must not reach for args[1].
    EXPECT_EQ(problem.has_value(), c.problem) << (c.args.empty() ? "" : c.args[1]);
    if (problem) {
      EXPECT_NE(problem->find("--assets"), std::string::npos) << *problem;
    }
  }
}

// An option added to this list must also be named in the usage text, or its line here fails.
TEST(CommandLine, UsageNamesEveryOption) {
  std::string usage = commandLineUsage();
  for (const char* option : {"--data-dir", "--assets", "--window", "--seed", "--headless", "--scene", "--level",
                             "--autoplay", "--boosters", "--coins", "--screenshot", "--frames", "--debug",
                             "--dump-save", "--help", "--level-file", "--balloons", "--session", "--challenge", "--region",
                             "--clock", "--ad-fill", "--renderer", "--editor-save"})
    EXPECT_NE(usage.find(option), std::string::npos) << option;
}

}  // namespace
