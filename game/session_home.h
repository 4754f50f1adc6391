#pragma once
// What the session's player does with whatever the home screen puts in
// front of the map: a tutorial step (tap where it points), a reward popup
// (claim it), the streak popup, the rating request and the video offers (not
// now), the profile (its name confirmed), the spin wheel (every spin it
// offers: the video spin when a video is ready, else give up), a ripe harvest
// (collect it, with the bonus video when one is ready), the mission page (its
// claims run by themselves, then it is closed), a sticker pack (open it,
// collect it), and a pager left off the map page (back to the map). One tap
// per call, through the app's input, only on a button that has finished
// popping in.
namespace engine {
class App;
class Node;
}

class SessionHome {
 public:
  // Taps what waits for the player, if anything; true when something is in
  // front of the map (tapped, or still on its way in).
  static bool act(engine::App& app);
  // The start button is lifted above a tutorial step: the player may start
  // although the screen's input blocker is up.
  static bool startInvited();
  // Taps the button once it has popped in; false while it has not (or is hidden).
  static bool tapWhenReady(engine::App& app, engine::Node* button);
  // Answers `child` when it is a popup the player knows (a reward, a sticker
  // pack, a preview, ...); true when it is one (tapped, or still on its way in).
  static bool popup(engine::App& app, engine::Node& child);

 private:
  static bool tutorial(engine::App& app, engine::Node& canvas);
  static bool wheel(engine::App& app, engine::Node& child);
  static bool harvest(engine::App& app, engine::Node& canvas);
};
