#pragma once
// Who a request comes from. Behind a reverse proxy every connection comes
// from the proxy, so for peers named as trusted proxies the client is read
// from "X-Forwarded-For" instead: the right-most address there that is not a
// trusted proxy itself (the ones to its left are the client's own claims).
// Any other peer's forwarded header is ignored, so a client cannot pick the
// address its limits are counted under.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class TrustedProxies {
 public:
  // "ADDR[/BITS],..." (IPv4 or IPv6); nullopt when an entry is malformed.
  static std::optional<TrustedProxies> parse(std::string_view list);

  bool empty() const { return networks_.empty(); }
  bool trusts(std::string_view address) const;
  // The client's address for a connection from `peer` carrying `forwardedFor`
  // (the header's text, empty when absent).
  std::string clientOf(const std::string& peer, std::string_view forwardedFor) const;

 private:
  struct Network {
    std::array<uint8_t, 16> bytes{};  // IPv4 as IPv4-mapped IPv6
    int bits = 128;
  };
  std::vector<Network> networks_;
};

// The key an address's limits are counted under: an IPv4 address itself, an
// IPv6 address's /64 network (one subscriber's usual share), "" when `address`
// is not an address.
std::string addressKey(std::string_view address);
