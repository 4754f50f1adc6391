#pragma once
// The claims of redeem codes sent and not yet settled, in the preference
// "CodeClaims": account, code and claim id. A claim is stored before its
// request leaves and cleared once its outcome is saved, so a claim whose yes
// was lost (a time-out, the app killed) is sent again with the same id and
// the server answers the same yes, not a second use.
#include <optional>
#include <string>

class CodeClaims {
 public:
  static constexpr const char* PREF = "CodeClaims";

  struct Claim {
    std::string account;
    std::string code;
    std::string claim;
  };

  // The first unsettled claim of `account`, if any.
  static std::optional<Claim> pending(const std::string& account);
  // The unsettled claim of `code` for `account`, or a new one, stored.
  static Claim claimFor(const std::string& account, const std::string& code);
  static void settle(const Claim& claim);
};
