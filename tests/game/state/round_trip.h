#pragma once
// The serializer's round trip of one record: written and read back, it must
// come out equal and without a reported problem.
#include <gtest/gtest.h>

#include <string>

#include "game/state/nrbf_serializer.h"

template <class T>
void expectRoundTrip(const T& record, const std::string& what) {
  auto decoded = nrbf::deserialize<T>(nrbf::serialize(record));
  ASSERT_TRUE(decoded.value) << what << ": " << decoded.error;
  EXPECT_EQ(*decoded.value, record) << what;
  EXPECT_TRUE(decoded.problems.empty()) << what;
}
