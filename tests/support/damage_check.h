#pragma once
// Checks a frame drawn from its damage against the same frame drawn whole.
#include <string>

#include "engine/app.h"

// The screen as the frames so far left it must equal one whole redraw of the
// same tree; `when` names the moment in the failure. Nothing moves between
// the two (no update runs), so any difference is the damage's fault.
void expectDamageEqualsWholeRedraw(engine::App& app, const std::string& when);
