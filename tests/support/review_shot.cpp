/*
 * Advances the app a second and saves its screen in a folder taken from the environment; an empty
 * PG_SCREENSHOT_DIR counts as unset.
 */
#include "support/review_shot.h"

#include <cstdlib>

namespace testing_support {

std::string reviewShotFolder(const std::string& scratchFolder) {
  const char* dir = std::getenv("PG_SCREENSHOT_DIR");
  return dir && *dir ? dir : scratchFolder;
}

bool takeReviewShot(HeadlessApp& app, const std::string& scratchFolder, const std::string& name) {
  app.advance(1);
  return app.screenshot(reviewShotFolder(scratchFolder) + "/" + name + ".png");
}

}  // namespace testing_support
