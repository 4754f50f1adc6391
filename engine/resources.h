#pragma once
// Resources by the game's names, looked up in the asset folders of
// AssetRoots in order (the generated build/assets first, then the committed
// assets/):
//   sprite "card/fang_3"      -> sprites/card/fang_3.png (the 2x art), and at
//                                one pixel per canvas unit or less
//                                sprites1x/card/fang_3.png beside it if the
//                                build drew one
//   sound "Audios/flip"       -> Audios/flip.wav
//   text "Maps/map12"         -> Maps/map12.json (or .txt, or the bare name)
//   template "Prefabs/grade"  -> templates/Prefabs/grade.json, or
//                                templates/<folder>/Prefabs/grade.json for a
//                                folder added with addTemplateFolder (a
//                                feature's own templates); a node of one
//                                template may "use" another
// Everything is cached for the run. A missing resource is logged once and
// gives an empty result, never a crash.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/node.h"

namespace engine {

struct SpriteInfo;  // defined by the renderer (texture + pixel size)
class Renderer;
struct SoundClip;   // defined by the audio layer

// Builds a component named in a template: {"type": "ButtonTran", ...params}.
using ComponentFactory = std::function<std::unique_ptr<Component>(const nlohmann::ordered_json& params)>;

class Resources {
 public:
  static Resources& global();
  Resources();
  ~Resources();
  Resources(const Resources&) = delete;
  Resources& operator=(const Resources&) = delete;

  void setRoots(std::vector<std::string> roots);
  const std::vector<std::string>& roots() const;
  // Full path of the first existing file for a relative asset path, or "".
  std::string locate(const std::string& relativePath) const;

  std::optional<std::string> text(const std::string& name);
  const SpriteInfo* sprite(const std::string& name);
  // Sprite size in canvas units (pixels / 2), or (0, 0) when missing.
  Vec2 spriteSize(const std::string& name);
  // The clip stays valid for the whole run, even across clearCache().
  const SoundClip* sound(const std::string& name);

  // Builds a node tree from a template; null (logged once) when missing or malformed.
  std::unique_ptr<Node> instantiate(const std::string& templateName);
  // Builds a node tree from template JSON already in memory.
  std::unique_ptr<Node> build(const nlohmann::ordered_json& tree, const std::string& context);
  void registerComponent(const std::string& type, ComponentFactory factory);
  // Templates are also looked up in templates/<folder>/ (after templates/
  // itself and the folders added before).
  void addTemplateFolder(const std::string& folder);

  // Loads every resource named (scene preloads); unknown kinds are ignored.
  void warm(const std::string& name);
  void clearCache();
  // The renderer is going away: its textures are freed (sprites load again
  // into the next one). Called by the renderer itself.
  void releaseTextures();
  // Frees the renderer's sprites that no frame since `frame` drew (a scene
  // change left them behind); they load again when something shows them.
  void releaseSpritesUndrawnSince(const Renderer* renderer, uint64_t frame);
  // The sound device is closing: the clips keep their lengths (pointers to
  // them stay valid) but lose their mixer chunks.
  void releaseSoundChunks();

 private:
  std::optional<nlohmann::ordered_json> loadTemplate(const std::string& name);
  std::unique_ptr<SpriteInfo> loadSprite(Renderer& renderer, const std::string& name, const std::string& path);

  // The template's file under the roots and the template folders, or "".
  std::string locateTemplate(const std::string& name) const;

  std::map<std::string, ComponentFactory> factories_;
  std::vector<std::string> templateFolders_;
  std::map<std::string, std::optional<nlohmann::ordered_json>> templates_;
  std::map<std::string, std::unique_ptr<SpriteInfo>> sprites_;  // null = missing
  std::map<std::string, Vec2> spriteSizes_;
  std::map<std::string, std::unique_ptr<SoundClip>> sounds_;   // null = missing
  // Clips dropped from the cache stay alive: sound players keep pointers to them.
  std::vector<std::unique_ptr<SoundClip>> retiredSounds_;
};

}  // namespace engine
