#pragma once
// Passwords are kept only as salted scrypt hashes (OpenSSL), written
// "scrypt$N$r$p$<salt>$<key>" in hex so the cost can grow later and the old
// hashes still verify. A check compares in constant time, and a name that
// has no account costs one hash all the same, so a wrong name and a wrong
// password take alike time. Each hash needs 16 MB:
// only a few run at once, the other requests wait their turn.
#include <string>
#include <string_view>

// Throws std::runtime_error when the system has no secure random bytes or no memory for the hash.
std::string hashPassword(std::string_view password);
// True when `password` is the one `stored` was made from; false for a stored text that is no hash of ours.
bool verifyPassword(std::string_view password, std::string_view stored);
// Spends the time of one verification, for a name without an account.
void verifyNobody(std::string_view password);
