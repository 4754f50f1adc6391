#pragma once
// Small helpers the team screens share: finding their parts by path,
// wiring buttons (bound to the screen, so a late click after it closed does
// nothing), and drawing what the server sent as plain text within its cap.
#include <cstddef>
#include <functional>
#include <string>

#include "engine/node.h"

namespace engine {
class Image;
class ScrollView;
class Text;
}  // namespace engine

namespace TeamUi {

// The longest server texts a screen draws, in characters.
inline constexpr size_t TEAM_NAME_CAP = 24;
inline constexpr size_t DESCRIPTION_CAP = 120;
inline constexpr size_t PLAYER_NAME_CAP = 16;

// Runs `fn` when the button at `path` under `root` ("": root itself) is clicked, while `root` lives.
void onClick(engine::Node* root, const std::string& path, std::function<void()> fn);
void setText(engine::Node* root, const std::string& path, const std::string& text);
void setActive(engine::Node* root, const std::string& path, bool active);
// `text` from the server, cut to `cap` characters and drawn as typed (no colour tags).
void setServerText(engine::Text* label, const std::string& text, size_t cap);
void setServerText(engine::Node* root, const std::string& path, const std::string& text, size_t cap);
// `text` cut to its first `cap` characters (whole UTF-8 sequences only).
std::string cut(const std::string& text, size_t cap);
// `text` cut to `cap` characters and broken into lines of at most `width` at spaces.
std::string wrapped(const std::string& text, size_t cap, size_t width);
// Lays the list's cards out from the top, `columns` to a row `step` apart
// (x, y), sizes its content to hold them and scrolls to the top.
void stackList(engine::ScrollView* list, engine::Vec2 step, int columns = 1);
// Destroys the cards of a list.
void clearList(engine::ScrollView* list);
// Shows the listed team logo `name` on `image`; hides the image for any other name.
void showLogo(engine::Image* image, const std::string& name);

}  // namespace TeamUi
