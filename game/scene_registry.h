#pragma once
// Every scene of the game, registered by name with the app's scene manager,
// and every behaviour its templates may name.
namespace engine {
class Resources;
class SceneManager;
}

void registerGameScenes(engine::SceneManager& scenes);
// The behaviours templates name, of the frame and of the screens, and every
// feature with the session's feature host.
void registerGameComponents(engine::Resources& resources);
