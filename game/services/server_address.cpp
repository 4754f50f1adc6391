/*
 * Decides which server address is in force and whether clients may use it. configuredServerAddress
 * picks the address, checkTeamAddress sorts it by scheme and host, and teamAddressProblem turns
 * the verdict into a log line. queryValue stands apart and encodes text for a URL.
 */
#include "game/services/server_address.h"

#include <algorithm>
#include <cctype>

#include "engine/core/prefs.h"
#include "game/state/run_values.h"

namespace {

// The unsigned char parameter matters: std::tolower is undefined for negative values other than
// EOF.
std::string lowered(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
  return text;
}

// The host of "scheme://host[:port][/path]", without its port; "" when there is none.
std::string hostOf(const std::string& rest) {
  // For "localhost:8080/social_app" this leaves "localhost:8080", and the last return cuts it to
  // "localhost".
  std::string authority = rest.substr(0, rest.find_first_of("/?#"));
  if (authority.find('@') != std::string::npos) return "";  // a user name in the URL: never ours
  // An IPv6 host contains colons, so it is cut at its bracket instead: "[::1]:8080" gives "[::1]".
  // Without a closing bracket there is no host.
  if (!authority.empty() && authority.front() == '[') {
    const size_t end = authority.find(']');
    return end == std::string::npos ? "" : authority.substr(0, end + 1);
  }
  return authority.substr(0, authority.find(':'));
}

bool loopback(const std::string& host) {
  if (host == "localhost" || host == "[::1]") return true;
  // 127.0.0.0/8, written as four decimal parts.
  if (host.rfind("127.", 0) != 0) return false;
  int parts = 2;  // "127" and the part after its dot
  for (char c : host.substr(4)) {
    if (c == '.') ++parts;
    else if (!std::isdigit(static_cast<unsigned char>(c))) return false;
  }
  // "127.0.0." also counts four parts; the check for a final dot turns it away.
  return parts == 4 && host.back() != '.';
}

}  // namespace

void setServerAddress(std::optional<std::string> address) { RunState::values.serverAddress = std::move(address); }

// An address set for this run wins even when it is empty, which then checks as Missing rather than
// falling back to the preference.
std::string configuredServerAddress() {
  const std::optional<std::string>& forThisRun = RunState::values.serverAddress;
  std::string address = forThisRun ? *forThisRun : engine::Prefs::global().getString(SERVER_ADDRESS_KEY);
  while (!address.empty() && address.back() == '/') address.pop_back();
  return address;
}

TeamAddress checkTeamAddress(const std::string& address) {
  if (address.empty()) return TeamAddress::Missing;
  const std::string url = lowered(address);
  if (url.rfind("https://", 0) == 0) return hostOf(url.substr(8)).empty() ? TeamAddress::Unsupported : TeamAddress::Usable;
  if (url.rfind("http://", 0) != 0) return TeamAddress::Unsupported;
  const std::string host = hostOf(url.substr(7));
  if (host.empty()) return TeamAddress::Unsupported;
  return loopback(host) ? TeamAddress::Usable : TeamAddress::PlainRemote;
}

std::string teamAddressProblem(TeamAddress check) {
  switch (check) {
    case TeamAddress::Missing:
      return "team: no team server configured (preference \"server_address\"); teams are offline";
    case TeamAddress::PlainRemote:
      return "team: the team server address is plain http to another machine; use https (teams are offline)";
    case TeamAddress::Unsupported:
      return "team: the team server address is not an http or https URL; teams are offline";
    case TeamAddress::Usable:
      break;
  }
  return "";
}

// Works byte by byte, so a character of several bytes becomes several escapes. A space (0x20)
// becomes "%20": the high four bits pick '2' and the low four '0'. The bytes are read as unsigned
// to keep both indexes within 0 to 15.
std::string queryValue(std::string_view text) {
  static constexpr char DIGITS[] = "0123456789ABCDEF";
  std::string out;
  for (unsigned char c : text) {
    if (std::isalnum(c) || c == '-' || c == '.' || c == '_' || c == '~') {
      out += static_cast<char>(c);
    } else {
      out += '%';
      out += DIGITS[c >> 4];
      out += DIGITS[c & 0xF];
    }
  }
  return out;
}
