/*
 * Checks an address's scheme and characters before SDL hands it to the system browser; openUrl()
 * logs each refusal and returns false.
 */
#include "engine/open_url.h"

#include <SDL.h>

#include "engine/app.h"
#include "engine/core/log.h"

namespace engine {

bool isWebAddress(const std::string& url) {
  if (url.rfind("https://", 0) != 0 && url.rfind("http://", 0) != 0) return false;
  // Without the unsigned cast, UTF-8 bytes could read as negative chars and be refused as control
  // characters.
  for (char c : url)
    if (static_cast<unsigned char>(c) <= ' ') return false;  // no spaces or control characters
  return true;
}

bool openUrl(const std::string& url) {
  if (!isWebAddress(url)) {
    log::warning("open url: not a web address: \"" + url + "\"");
    return false;
  }
  if (App::exists() && App::current().config().headless) {
    log::info("open url: no browser when headless: " + url);
    return false;
  }
  if (SDL_OpenURL(url.c_str()) != 0) {
    log::warning(std::string("open url: ") + SDL_GetError());
    return false;
  }
  return true;
}

}  // namespace engine
