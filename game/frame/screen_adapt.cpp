/*
 * Looks the factor up in the app on each call, keeping no copy.
 */
#include "game/frame/screen_adapt.h"

#include "engine/app.h"

float ScreenAdapt::factor() { return engine::App::exists() ? engine::App::current().adaptationFactor() : 1.0f; }
