/*
 * Keeps the claims as one JSON array in a string preference, read afresh on each call and written
 * back whole. claimFor adds an entry, settle takes it out, and pending finds one that an earlier
 * request left behind. No copy is held between calls.
 */
#include "game/features/codes/code_claims.h"

#include <sys/random.h>

#include <cstdio>
#include <random>

#include <nlohmann/json.hpp>

#include "engine/core/prefs.h"

namespace {

using Json = nlohmann::ordered_json;

Json stored() {
  // Parsing runs without exceptions: damaged text gives a discarded value, which is no array and
  // so reads as no claims.
  Json claims = Json::parse(engine::Prefs::global().getString(CodeClaims::PREF, "[]"), nullptr, false);
  return claims.is_array() ? claims : Json::array();
}

void store(const Json& claims) {
  if (claims.empty()) engine::Prefs::global().deleteKey(CodeClaims::PREF);
  else engine::Prefs::global().setString(CodeClaims::PREF, claims.dump());
}

std::optional<CodeClaims::Claim> claimOf(const Json& entry) {
  if (!entry.is_object()) return std::nullopt;
  auto text = [&](const char* name) { return entry.contains(name) && entry[name].is_string() ? entry[name].get<std::string>() : ""; };
  CodeClaims::Claim claim{text("account"), text("code"), text("claim")};
  // An entry needs an account and a claim id to count; an empty code is let through.
  if (claim.account.empty() || claim.claim.empty()) return std::nullopt;
  return claim;
}

// 128 random bits as 32 hex digits.
std::string newClaimId() {
  unsigned char bytes[16];
  // If getrandom fails or fills only part of the buffer, all 16 bytes are drawn again from
  // random_device.
  if (::getrandom(bytes, sizeof bytes, 0) != static_cast<ssize_t>(sizeof bytes)) {
    std::random_device device;
    for (unsigned char& b : bytes) b = static_cast<unsigned char>(device());
  }
  std::string id;
  char hex[3];
  for (unsigned char b : bytes) {
    std::snprintf(hex, sizeof hex, "%02x", b);
    id += hex;
  }
  return id;
}

}  // namespace

std::optional<CodeClaims::Claim> CodeClaims::pending(const std::string& account) {
  for (const Json& entry : stored())
    if (auto claim = claimOf(entry); claim && claim->account == account) return claim;
  return std::nullopt;
}

CodeClaims::Claim CodeClaims::claimFor(const std::string& account, const std::string& code) {
  Json claims = stored();
  for (const Json& entry : claims)
    if (auto claim = claimOf(entry); claim && claim->account == account && claim->code == code) return *claim;
  Claim claim{account, code, newClaimId()};
  claims.push_back({{"account", claim.account}, {"code", claim.code}, {"claim", claim.claim}});
  store(claims);
  return claim;
}

void CodeClaims::settle(const Claim& claim) {
  Json kept = Json::array();
  for (const Json& entry : stored()) {
    auto other = claimOf(entry);
    // Matches by account and claim id, not by code. Entries that claimOf cannot read are dropped
    // here as well.
    if (other && (other->account != claim.account || other->claim != claim.claim)) kept.push_back(entry);
  }
  store(kept);
}
