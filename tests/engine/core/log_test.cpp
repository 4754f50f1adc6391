/*
 * Checks the prefix of each level, the quiet switch, and the line count and last line the log
 * keeps. All of that state is shared by the process, so the tests put the switch back and compare
 * counts with one taken at their start, not with fixed numbers.
 */
#include "engine/core/log.h"

#include <gtest/gtest.h>

namespace {

using engine::log::lastLine;
using engine::log::lineCount;

TEST(Log, EachLevelWritesOnePrefixedLineToStandardError) {
  struct Case {
    void (*write)(std::string_view);
    const char* expected;
  };
  const Case cases[] = {
      {engine::log::info, "[info] loaded map1\n"},
      {engine::log::warning, "[warning] loaded map1\n"},
      {engine::log::error, "[error] loaded map1\n"},
  };
  bool wasQuiet = engine::log::quiet();
  // Output must reach standard error here, whatever setting was left by the code that ran before.
  engine::log::setQuiet(false);
  for (const Case& c : cases) {
    testing::internal::CaptureStderr();
    c.write("loaded map1");
    EXPECT_EQ(testing::internal::GetCapturedStderr(), c.expected);
  }
  engine::log::setQuiet(wasQuiet);
}

TEST(Log, ScopedQuietRestoresThePreviousSetting) {
  for (bool before : {false, true}) {
    engine::log::setQuiet(before);
    {
      engine::log::ScopedQuiet quiet;
      EXPECT_TRUE(engine::log::quiet());
    }
    EXPECT_EQ(engine::log::quiet(), before);
  }
  engine::log::setQuiet(false);
}

TEST(Log, QuietStillCountsAndKeepsTheLastLine) {
  engine::log::ScopedQuiet quiet;
  uint64_t before = lineCount();
  testing::internal::CaptureStderr();
  engine::log::warning("prefs.json unreadable");
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
  EXPECT_EQ(lineCount(), before + 1);
  // The kept line has its prefix but not the newline that is written to standard error.
  EXPECT_EQ(lastLine(), "[warning] prefs.json unreadable");
}

TEST(Log, ErrorOnceLogsTheFirstTimeAKeyIsSeen) {
  engine::log::ScopedQuiet quiet;
  uint64_t before = lineCount();
  // Seen keys outlast the test, so they carry a "log_test." prefix that keeps them apart from keys
  // used elsewhere in the process.
  engine::log::errorOnce("log_test.sprite:a", "missing sprite a");
  engine::log::errorOnce("log_test.sprite:a", "missing sprite a");
  EXPECT_EQ(lineCount(), before + 1);
  engine::log::errorOnce("log_test.sprite:b", "missing sprite b");
  EXPECT_EQ(lineCount(), before + 2);
  EXPECT_EQ(lastLine(), "[error] missing sprite b");
}

}  // namespace
