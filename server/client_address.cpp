/*
 * Turns address text into 16 bytes so that IPv4 and IPv6 compare alike. parse() builds the network
 * list, trusts() tests an address against it, and clientOf() uses that test on the peer and then
 * on each forwarded hop from the right. addressKey() works apart from the list.
 */
#include "server/client_address.h"

#include <boost/asio/ip/address.hpp>
#include <charconv>

namespace {

using boost::asio::ip::address_v6;

// The address as IPv6 bytes (IPv4 mapped), or nullopt.
std::optional<address_v6::bytes_type> bytesOf(std::string_view text) {
  boost::system::error_code ec;
  auto address = boost::asio::ip::make_address(std::string(text), ec);
  if (ec) return std::nullopt;
  if (address.is_v4()) return boost::asio::ip::make_address_v6(boost::asio::ip::v4_mapped, address.to_v4()).to_bytes();
  return address.to_v6().to_bytes();
}

// Compares byte by byte, masking the last partial one: 20 bits take two whole bytes and then the
// mask 0xf0. With 0 bits any address matches.
bool sameNetwork(const address_v6::bytes_type& a, const std::array<uint8_t, 16>& b, int bits) {
  for (int i = 0; i < 16 && bits > 0; ++i, bits -= 8) {
    uint8_t mask = bits >= 8 ? 0xff : static_cast<uint8_t>(0xff << (8 - bits));
    if ((a[static_cast<size_t>(i)] & mask) != (b[static_cast<size_t>(i)] & mask)) return false;
  }
  return true;
}

std::string_view trimmedSpaces(std::string_view text) {
  size_t begin = text.find_first_not_of(" \t");
  if (begin == std::string_view::npos) return {};
  return text.substr(begin, text.find_last_not_of(" \t") - begin + 1);
}

}  // namespace

std::optional<TrustedProxies> TrustedProxies::parse(std::string_view list) {
  TrustedProxies proxies;
  while (!list.empty()) {
    size_t comma = list.find(',');
    std::string_view entry = trimmedSpaces(list.substr(0, comma));
    // A comma at the very end leaves an empty rest and is accepted, while an empty entry before a
    // comma fails in bytesOf().
    list = comma == std::string_view::npos ? std::string_view{} : list.substr(comma + 1);
    size_t slash = entry.find('/');
    auto bytes = bytesOf(entry.substr(0, slash));
    if (!bytes) return std::nullopt;
    // Judged from the written form, because the bytes are already mapped to IPv6 here.
    bool v4 = entry.substr(0, slash).find(':') == std::string_view::npos;
    Network network;
    std::copy(bytes->begin(), bytes->end(), network.bytes.begin());
    if (slash != std::string_view::npos) {
      std::string_view bitsText = entry.substr(slash + 1);
      int bits = -1;
      auto [end, ec] = std::from_chars(bitsText.data(), bitsText.data() + bitsText.size(), bits);
      // The number must fill the whole text, so "8x" and an empty length are refused.
      if (ec != std::errc() || end != bitsText.data() + bitsText.size() || bits < 0 || bits > (v4 ? 32 : 128))
        return std::nullopt;
      // The mapped form puts 96 fixed bits before the IPv4 address, so /8 becomes 104.
      network.bits = v4 ? 96 + bits : bits;
    }
    proxies.networks_.push_back(network);
  }
  return proxies;
}

bool TrustedProxies::trusts(std::string_view address) const {
  auto bytes = bytesOf(address);
  if (!bytes) return false;
  for (const Network& network : networks_)
    if (sameNetwork(*bytes, network.bytes, network.bits)) return true;
  return false;
}

std::string TrustedProxies::clientOf(const std::string& peer, std::string_view forwardedFor) const {
  if (forwardedFor.empty() || !trusts(peer)) return peer;
  std::string client = peer;
  // For "A, B, P" with only P a listed proxy, the client becomes P, then B, and the walk stops
  // before A. If every hop is listed, the left-most one is the answer.
  while (!forwardedFor.empty()) {
    size_t comma = forwardedFor.rfind(',');
    std::string_view entry = trimmedSpaces(comma == std::string_view::npos ? forwardedFor : forwardedFor.substr(comma + 1));
    forwardedFor = comma == std::string_view::npos ? std::string_view{} : forwardedFor.substr(0, comma);
    if (!bytesOf(entry)) break;  // garbage from here on: the last good hop stands
    client = std::string(entry);
    if (!trusts(entry)) break;
  }
  return client;
}

std::string addressKey(std::string_view text) {
  boost::system::error_code ec;
  auto address = boost::asio::ip::make_address(std::string(text), ec);
  if (ec) return "";
  // An IPv4 address written in mapped form gets the same key as its plain form.
  if (address.is_v6() && address.to_v6().is_v4_mapped())
    address = boost::asio::ip::make_address_v4(boost::asio::ip::v4_mapped, address.to_v6());
  if (address.is_v4()) return address.to_string();
  address_v6::bytes_type bytes = address.to_v6().to_bytes();
  std::fill(bytes.begin() + 8, bytes.end(), 0);
  return address_v6(bytes).to_string() + "/64";
}
