#pragma once
// Screenshots drawn for review by the screen tests: into $PG_SCREENSHOT_DIR
// when it is set (PG_SCREENSHOT_DIR=docs refreshes the README's), else into
// the test's own scratch folder.
#include <string>

#include "support/headless_app.h"

namespace testing_support {

// The folder review shots go to.
std::string reviewShotFolder(const std::string& scratchFolder);
// One more second, then the screen as "<folder>/<name>.png".
bool takeReviewShot(HeadlessApp& app, const std::string& scratchFolder, const std::string& name);

}  // namespace testing_support
