// Tokens are 256 random bits in hex; the stored hashes are SHA-256.
#include "server/secrets.h"

#include <set>

#include <gtest/gtest.h>

namespace {

TEST(Secrets, HashesWithSha256) {
  EXPECT_EQ(sha256Hex(""), "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
  EXPECT_EQ(sha256Hex("abc"), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
}

TEST(Secrets, TokensAreFreshAndWellFormed) {
  std::set<std::string> seen;
  for (int i = 0; i < 100; ++i) {
    std::string token = newToken();
    EXPECT_TRUE(looksLikeToken(token)) << token;
    // insert reports false for a token already in the set, so a repeat fails.
    EXPECT_TRUE(seen.insert(token).second);
  }
  // At four bits a digit, 256 bits make exactly 64 digits. The cases are empty, one digit short,
  // upper case, and a last character outside hex.
  EXPECT_FALSE(looksLikeToken(""));
  EXPECT_FALSE(looksLikeToken(std::string(63, 'a')));
  EXPECT_FALSE(looksLikeToken(std::string(64, 'A')));
  EXPECT_FALSE(looksLikeToken(std::string(63, 'a') + "g"));
}

}  // namespace
