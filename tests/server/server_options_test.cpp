// The server's command line.
#include "server/server_options.h"

#include <gtest/gtest.h>

namespace {

TEST(ServerOptions, ReadsEveryOption) {
  // The clock offset starts with a dash and must still be taken as a value, not as the next
  // option, while --stop-with-parent takes no value. Port 0 is accepted.
  auto result = parseServerOptions({"--db", "sqlite:/tmp/t.db", "--listen", "0.0.0.0:0", "--threads", "8",
                                    "--access-log", "off", "--clock-offset", "-14400", "--stop-with-parent"});
  ASSERT_TRUE(result.options) << result.error;
  EXPECT_EQ(result.options->db, "sqlite:/tmp/t.db");
  EXPECT_EQ(result.options->host, "0.0.0.0");
  EXPECT_EQ(result.options->port, 0);
  EXPECT_EQ(result.options->threads, 8u);
  EXPECT_EQ(result.options->accessLog, "off");
  EXPECT_EQ(result.options->clockOffsetSeconds, -14400);
  EXPECT_TRUE(result.options->stopWithParent);
}

TEST(ServerOptions, DefaultsToLoopback) {
  auto result = parseServerOptions({"--db", "postgresql://u@h/d"});
  ASSERT_TRUE(result.options);
  EXPECT_EQ(result.options->host, "127.0.0.1");
  EXPECT_EQ(result.options->port, 8131);
  EXPECT_EQ(result.options->accessLog, "-");
}

TEST(ServerOptions, RefusesBadArguments) {
  // Each list breaks one rule: no database, an option without its value, an address without a
  // port, a port above 65535, no threads, a fraction for whole seconds, and an unknown option.
  const std::vector<std::vector<std::string>> bad = {
      {},
      {"--db"},
      {"--db", "sqlite:x", "--listen", "nohost"},
      {"--db", "sqlite:x", "--listen", "h:70000"},
      {"--db", "sqlite:x", "--threads", "0"},
      {"--db", "sqlite:x", "--clock-offset", "1.5"},
      {"--db", "sqlite:x", "--what"},
  };
  for (const auto& args : bad) EXPECT_FALSE(parseServerOptions(args).options) << ::testing::PrintToString(args);
  // Help is accepted without --db, which is otherwise required.
  EXPECT_TRUE(parseServerOptions({"--help"}).options->help);
  // The brackets separate the colons of an IPv6 address from the one before the port, and are not
  // kept in the host.
  EXPECT_EQ(parseServerOptions({"--db", "sqlite:x", "--listen", "[::1]:9"}).options->host, "::1");
}

}  // namespace
