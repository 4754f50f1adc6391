#pragma once
// The server's own error lines on standard error ("[error] ..."), apart from
// the access log. Never given a token, an identity or a request body.
#include <string_view>

void logServerError(std::string_view message);
