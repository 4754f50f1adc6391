#pragma once
// The project's server (the teams and the cloud save) and which addresses of
// it the clients talk to. Tokens, the team's login identity and the cloud's
// passwords travel in the requests, so they go out encrypted (https, whose
// certificate the HTTP layer checks) or not off this machine at all (plain
// http to a loopback address, the server scripts/run starts beside the game).
#include <optional>
#include <string>
#include <string_view>

// The preference holding the server's base URL (its path is "/social_app").
inline constexpr const char* SERVER_ADDRESS_KEY = "server_address";

// The base URL for this run (the command line's --server-address) instead of the preference.
void setServerAddress(std::optional<std::string> address);
// The base URL for this run, or else the preference's, without a trailing "/".
std::string configuredServerAddress();

enum class TeamAddress {
  Usable,
  Missing,      // none configured
  PlainRemote,  // http to another machine: refused
  Unsupported,  // not an http or https URL
};

TeamAddress checkTeamAddress(const std::string& address);
// The log line for an address that is not usable.
std::string teamAddressProblem(TeamAddress check);

// `text` percent-encoded as a URL query value (letters, digits and "-._~" stay).
std::string queryValue(std::string_view text);
