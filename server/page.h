#pragma once
// Paged lists: "pageNo" 0 and 1 both mean the first page; "limit" is 1 to
// MAX_PAGE_SIZE entries (a larger one is refused, not cut).
#include <cstdint>

#include "game/MyTeam/protocol/team_json.h"
#include "server/api.h"

inline constexpr int64_t MAX_PAGE_SIZE = 100;

struct Page {
  int64_t limit = 20;
  int64_t offset = 0;
  int64_t number = 1;  // 1-based
};

Page pageOf(const ApiRequest& request);
// The "data" of a paged answer: PageData with `list`.
MyTeam::Json pageJson(const Page& page, int64_t totalCount, MyTeam::Json list);
