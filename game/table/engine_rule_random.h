#pragma once
// The table's rules drawing from an engine stream: the game uses the
// process-wide rules stream, tests and tools a seeded stream of their own.
#include "engine/core/random.h"
#include "game/table/rules/rule_random.h"

class EngineRuleRandom final : public RuleRandom {
 public:
  explicit EngineRuleRandom(engine::Random& stream) : stream_(&stream) {}
  int32_t range(int32_t a, int32_t b) override { return stream_->range(a, b); }

 private:
  engine::Random* stream_;
};
