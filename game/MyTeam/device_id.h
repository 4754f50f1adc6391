#pragma once
// The platform's unique device identifier, as this desktop build provides it:
// 128 random bits from the system's secure source, made once and kept in
// the preference store of the data folder ("device_id", 32 hex digits).
// Together with the game's prefix it is the team login identity, so it works
// as a bearer secret: it is never logged.
#include <string>

std::string deviceUniqueIdentifier();
// The team login identity: the game's prefix, "_" and the device identifier.
std::string teamLoginIdentity();
