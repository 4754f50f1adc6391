#pragma once
// The application: window or headless surface, the frame loop and the clock.
// One frame: input, HTTP completions, scheduler and tweens, component
// updates, render, end-of-frame (destroyed nodes freed, queued scene switch).
// step() and the windowed run() both go through frame(), so a frame means the
// same thing in a test and on screen. Game time is an integer count of
// microseconds advanced in fixed steps; the windowed loop sleeps while the
// screen is still (see FramePacer) and a frame draws only what changed.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/math.h"
#include "engine/frame_pacer.h"
#include "engine/input.h"
#include "engine/node.h"
#include "engine/renderer_choice.h"
#include "engine/scene.h"

namespace engine {

class Renderer;

struct AppConfig {
  bool headless = false;
  int windowWidth = 405;   // pixels
  int windowHeight = 720;
  std::string title = "Patience Garden";
  bool debug = false;      // magenta boxes for missing sprites, developer keys
  bool silentAudio = false;
  // Headless frames skip drawing (tests run many frames nobody sees); a
  // screenshot always draws. Benchmarks turn this on to measure the frame.
  bool renderHeadless = false;
  RendererMode renderer = RendererMode::Auto;  // the window's (see chooseRenderer)
};

class App {
 public:
  static constexpr int64_t FIXED_STEP_MICROS = FramePacer::STEP_MICROS;  // 1/60 s
  static constexpr float REFERENCE_WIDTH = 720;
  static constexpr float REFERENCE_HEIGHT = 1280;

  explicit App(AppConfig config);
  ~App();
  // The app that is running (one per process at a time); asserts there is one.
  static App& current();
  static bool exists();

  // One frame of dt seconds (rounded to whole microseconds), drawn unless headless.
  void step(float dt);
  // Headless: runs whole fixed steps covering `seconds` of game time.
  void advance(float seconds);
  void advanceFrames(int frames);
  // Windowed loop until the window closes; returns the exit code.
  int run();
  void quit();
  // Asked when the window is closed: false keeps the app running (a screen
  // with unsaved work asks the player first). Empty: the window closes.
  void setCloseGuard(std::function<bool()> guard) { closeGuard_ = std::move(guard); }

  // A component that counts time in its update (a pause, an emitter's delay)
  // asks for the next frame, which a still screen would not run otherwise.
  // Does nothing without an app.
  static void requestFrame();
  // What the windowed loop needs to know after its frames: whether the next
  // one must come, and when the next timer is due. Starts the next count.
  FramePacer::After takePacing();

  int64_t gameTimeMicros() const { return timeMicros_; }
  double gameTime() const { return static_cast<double>(timeMicros_) / 1e6; }
  uint64_t frameCount() const { return frames_; }

  // The canvas: its height is always 1280 units; its width follows the window
  // (720 at 9:16). (0, 0) is the centre, y up.
  Vec2 canvasSize() const;
  // The screen adaptation factor: below 1 on screens narrower than 9:16.
  float adaptationFactor() const;
  Vec2 windowSize() const;
  // Counts the window's size changes: screens that laid themselves out for
  // the canvas compare it with the count they saw and lay out again.
  uint64_t resizeCount() const { return resizes_; }
  // The window now has this size in pixels (a resize; tests call it on a
  // headless app, whose surface takes the new size).
  void resizeWindow(int width, int height);

  Node& root() { return *root_; }                // everything drawn
  Node& persistentRoot() { return *persistent_; }  // survives scene changes
  SceneManager& scenes() { return scenes_; }
  Input& input() { return input_; }
  Renderer& renderer() { return *renderer_; }
  const AppConfig& config() const { return config_; }

  // Headless helpers (tests): tap by canvas point or by node path under root().
  // A tap is a press and a release at the point, dispatched at once. Tapping a
  // path taps the centre of that node's rect like a finger would: whatever is
  // on top there gets it. It returns true only when the node itself did
  // (false when the path is unknown or something covers the node).
  void tap(Vec2 canvasPoint);
  bool tap(const std::string& nodePath);
  // Draws the current tree and writes it as a PNG of the window's pixel size.
  bool screenshot(const std::string& pngPath);
  // Window pixels (points) to canvas units.
  Vec2 windowToCanvas(Vec2 windowPoint) const;

 private:
  void pollEvents();
  // Update, draw (when `draw`), end of frame: the one order every frame keeps.
  void frame(int64_t micros, bool draw);
  void update(int64_t micros);
  // Draws what changed; false when nothing did.
  bool drawFrame();
  void endFrame();

  AppConfig config_;
  std::unique_ptr<Node> root_;
  Node* persistent_ = nullptr;
  SceneManager scenes_;
  Input input_;
  std::unique_ptr<Renderer> renderer_;
  int64_t timeMicros_ = 0;
  uint64_t frames_ = 0;
  bool quit_ = false;
  std::function<bool()> closeGuard_;
  void* window_ = nullptr;  // SDL_Window*
  int windowWidth_ = 0;
  int windowHeight_ = 0;
  uint64_t resizes_ = 0;
  bool videoReady_ = false;
  bool changedLastFrame_ = true;  // the last drawn frame changed the screen
  bool frameWanted_ = true;     // asked for since takePacing()
  uint64_t changesSeen_ = 0;    // Node::changes() at takePacing()
  uint64_t sweptSwitches_ = 0;    // the scene switches whose undrawn pictures were freed
};

}  // namespace engine
