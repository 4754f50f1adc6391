#pragma once
// Every scene of the game, registered by name with the app's scene manager.
namespace engine {
class SceneManager;
}

void registerGameScenes(engine::SceneManager& scenes);
