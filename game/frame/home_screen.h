#pragma once
// The home screen as the features see it: its canvas, the feature buttons it
// built from the host, its start button, its tutorial and its balances. The
// home screen's controller implements it; features reach it through
// HomeScreen::current() or the argument of their entry checks.
#include <cstdint>
#include <string>

#include "engine/core/math.h"
#include "engine/node.h"

class HomeTutorial;

class HomeScreen {
 public:
  virtual ~HomeScreen() = default;
  // The home screen's Canvas (its popups go there).
  virtual engine::Node* canvasNode() = 0;
  // A feature's home button by its name ("taskBtn"), or null.
  virtual engine::Node* featureButton(const std::string& name) = 0;
  virtual engine::Node* startButton() = 0;
  virtual HomeTutorial& tutorial() = 0;
  // The coin counter and the start button's lives or price, read again.
  virtual void refreshBalances() = 0;
  // The coin counter shows `coins` (a payout's flight counting up to the balance).
  virtual void showCoins(int32_t coins) = 0;
  // Where the coin counter stands, in the canvas's space (where coin flights land).
  virtual engine::Vec2 coinCounter() = 0;
  // The player's name and avatar, read again.
  virtual void refreshProfile() = 0;
  // The free sticker pack "package/startPasterPack"; false when it could not open.
  virtual bool showFreePack() = 0;
  // Leaves for another scene through the home screen's fade.
  virtual void changeScene(const std::string& scene) = 0;
  // The home screen that is up, or null.
  static HomeScreen* current();
};
