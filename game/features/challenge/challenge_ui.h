#pragma once
// Small pieces the challenge screens share: a button wired to a handler that
// is dropped with its owner, a popup body popping in at the screen's scale,
// and the toast a page or level that cannot be read shows.
#include <functional>
#include <string>

#include "engine/node.h"

namespace challenge_ui {

void onClick(engine::Node* button, engine::Node* owner, std::function<void()> handler);
// "bg" pops in, at the adaptation factor on screens narrower than 9:16.
void popBody(engine::Node* popup);
void showUnreadable();
// The text broken into lines of at most `perLine` characters at its spaces (the labels do not wrap).
std::string wrapped(const std::string& text, size_t perLine);

}  // namespace challenge_ui
