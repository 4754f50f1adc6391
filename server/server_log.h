#pragma once
// The server's own lines on standard error ("[error] ...", "[note] ..."), apart from
// the access log. Never given a token, an identity or a request body.
#include <string_view>

void logServerError(std::string_view message);
// A line that says something is well again ("[note] ...").
void logServerNote(std::string_view message);
