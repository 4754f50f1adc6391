/*
 * Turns a request's paging parameters into a limit and an offset, and wraps one page of results
 * with its totals.
 */
#include "server/page.h"

#include <algorithm>

#include "server/request_input.h"

namespace {
constexpr int64_t MAX_PAGE_NUMBER = 1'000'000;
constexpr int64_t DEFAULT_PAGE_SIZE = 20;
}  // namespace

Page pageOf(const ApiRequest& request) {
  Page page;
  page.limit = queryNumber(request, "limit", 1, MAX_PAGE_SIZE, DEFAULT_PAGE_SIZE);
  // Raising 0 to 1 keeps the offset from going negative; page 3 with limit 20 skips 40 entries.
  page.number = std::max<int64_t>(1, queryNumber(request, "pageNo", 0, MAX_PAGE_NUMBER, 1));
  page.offset = (page.number - 1) * page.limit;
  return page;
}

MyTeam::Json pageJson(const Page& page, int64_t totalCount, MyTeam::Json list) {
  MyTeam::PageData data;
  data.totalCount = static_cast<int32_t>(std::min<int64_t>(totalCount, INT32_MAX));
  data.pageSize = static_cast<int32_t>(page.limit);
  // Rounds up: 41 entries at 20 a page give (41 + 19) / 20 = 3 pages, and no entries give 0.
  data.totalPage = static_cast<int32_t>((data.totalCount + page.limit - 1) / page.limit);
  data.currPage = static_cast<int32_t>(page.number);
  data.list = std::move(list);
  return data;
}
