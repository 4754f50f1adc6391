/*
 * Looks the home screen up in the shared run state, keeping no pointer of its own.
 */
#include "game/frame/home_screen.h"

#include "game/state/run_values.h"

HomeScreen* HomeScreen::current() { return RunState::values.homeScreen; }
