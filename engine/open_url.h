#pragma once
// Opens a web page in the system browser. Only http:// and https:// addresses
// are opened, so a setting can never start a program or open a local file.
#include <string>

namespace engine {

// False (logged) for another scheme, without a display, or when the system refuses.
bool openUrl(const std::string& url);
bool isWebAddress(const std::string& url);

}  // namespace engine
