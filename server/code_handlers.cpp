// The redemption of a redeem code by the signed-in cloud account: one write
// transaction takes the use and stores the redemption, and the answer
// carries the reward the game then credits.
#include "game/services/cloud_protocol.h"
#include "server/handlers.h"
#include "server/redeem_codes.h"
#include "server/request_input.h"

namespace handlers {

Reply redeem(Call& call) {
  namespace protocol = CloudProtocol;
  const MyTeam::Json body = bodyJson(call.request);
  auto text = [&](const char* name) {
    auto it = body.find(name);
    if (it == body.end() || !it->is_string()) refuse(code::BAD_REQUEST, std::string(name) + " must be a text");
    return it->get<std::string>();
  };
  const std::string ids = text(protocol::CODE);
  const std::string claim = text(protocol::CLAIM);
  // A code no table can hold is simply not there.
  if (!codeProblem(ids).empty()) refuse(code::NOT_FOUND, "not found");
  if (!protocol::validClaimId(claim)) refuse(code::BAD_REQUEST, "a claim id is 1 to 64 letters, digits, \"_\" or \"-\"");
  Redemption redemption = call.database.write(
      [&](db::Connection& c) { return redeemCode(c, call.cloud.accountId, ids, claim, call.now); });
  return success(MyTeam::Json{{protocol::CODE, redemption.ids}, {protocol::REWARD, std::move(redemption.reward)}});
}

}  // namespace handlers
