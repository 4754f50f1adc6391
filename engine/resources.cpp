/*
 * Finds assets by name through AssetRoots, loads them on first use and keeps them in maps keyed by
 * name. Misses are kept too, as null sprites and sounds, empty templates and zero sizes, so a
 * missing file is not searched for again while its entry stays. Template JSON passes through
 * loadTemplate() to TemplateBuilder, which calls back into the same cache for included templates.
 * Sprites are tied to the renderer that made them, while sound clips are retired instead of freed
 * when the cache is cleared.
 */
#include "engine/resources.h"

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "engine/core/asset_roots.h"
#include "engine/audio.h"
#include "engine/core/files.h"
#include "engine/core/log.h"
#include "engine/render.h"
#include "engine/template_builder.h"

namespace engine {

namespace {

// "Prefabs/grade" gives "grade"; a name without a slash comes back whole.
std::string lastSegment(const std::string& name) {
  size_t slash = name.find_last_of('/');
  return slash == std::string::npos ? name : name.substr(slash + 1);
}

bool hasExtension(const std::string& name) { return std::filesystem::path(name).has_extension(); }

// Width and height from a PNG's header, without decoding the image.
std::optional<Vec2> pngPixelSize(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  unsigned char header[24] = {};
  // The 24 bytes are the signature (8), the first chunk's length (4) and type (4), then width and
  // height (4 each). A shorter file fails the read and has no size.
  if (!in.read(reinterpret_cast<char*>(header), sizeof header)) return std::nullopt;
  static constexpr unsigned char SIGNATURE[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  if (!std::equal(SIGNATURE, SIGNATURE + 8, header) || std::string(header + 12, header + 16) != "IHDR")
    return std::nullopt;
  // PNG numbers are big-endian: bytes 0, 0, 1, 128 give 384. Each byte is widened before the shift
  // so that the top one cannot run into an int's sign bit.
  auto be32 = [&](int at) {
    return (uint32_t{header[at]} << 24) | (uint32_t{header[at + 1]} << 16) | (uint32_t{header[at + 2]} << 8) |
           uint32_t{header[at + 3]};
  };
  return Vec2{static_cast<float>(be32(16)), static_cast<float>(be32(20))};
}

}  // namespace

Resources& Resources::global() {
  static Resources resources;
  return resources;
}

// Both are defined here because the header only forward-declares SpriteInfo and SoundClip, and
// unique_ptr needs the complete types to delete them.
Resources::Resources() = default;
Resources::~Resources() = default;

void Resources::setRoots(std::vector<std::string> roots) {
  // Unchanged roots keep the clips and sprites others point to.
  if (AssetRoots::global().setRoots(std::move(roots))) clearCache();
}

const std::vector<std::string>& Resources::roots() const { return AssetRoots::global().roots(); }

std::string Resources::locate(const std::string& relativePath) const { return AssetRoots::global().locate(relativePath); }

std::optional<std::string> Resources::text(const std::string& name) { return AssetRoots::global().text(name); }

const SpriteInfo* Resources::sprite(const std::string& name) {
  Renderer* renderer = Renderer::current();
  if (auto it = sprites_.find(name); it != sprites_.end()) {
    if (!it->second) return nullptr;
    // A sprite made by another renderer does not count as a hit. It is loaded again into the same
    // slot, which frees the old SpriteInfo, so pointers to it must not be kept across a change of
    // renderer.
    if (it->second->owner == renderer) return it->second.get();
  }
  if (!renderer) return nullptr;  // nothing to make a texture in yet
  std::string path = locate("sprites/" + name + ".png");
  if (path.empty()) log::errorOnce("sprite:" + name, "resources: no sprite \"" + name + "\"");
  auto& slot = sprites_[name];
  slot = path.empty() ? nullptr : loadSprite(*renderer, name, path);
  if (slot) spriteSizes_[name] = slot->size();
  return slot.get();
}

// The half-size drawing is a quarter of the pixels to decode and sharper than
// the 2x art filtered down. It is taken only from the folder the 2x art came
// from, so a root that overrides a sprite is never undone by another's copy.
std::unique_ptr<SpriteInfo> Resources::loadSprite(Renderer& renderer, const std::string& name,
                                                  const std::string& path) {
  // spriteSize() is in canvas units, so doubling it gives back the pixels of the 2x art. Art of
  // 200x120 passes 200x120 here even when the half-size file is the one loaded.
  const Vec2 fullPixels = spriteSize(name) * 2;
  if (renderer.spriteScale() <= 1) {
    const std::string suffix = "sprites/" + name + ".png";
    // "assets/sprites/card/fang_3.png" leaves "assets/". A path that does not end in the suffix
    // leaves an empty root, and then the 2x art is used.
    const std::string root = path.ends_with(suffix) ? path.substr(0, path.size() - suffix.size()) : "";
    const std::string half = root + "sprites1x/" + name + ".png";
    std::error_code ec;
    if (!root.empty() && std::filesystem::is_regular_file(half, ec)) return renderer.loadSprite(half, fullPixels);
  }
  return renderer.loadSprite(path, fullPixels);
}

Vec2 Resources::spriteSize(const std::string& name) {
  if (auto it = spriteSizes_.find(name); it != spriteSizes_.end()) return it->second;
  std::string path = locate("sprites/" + name + ".png");
  std::optional<Vec2> pixels = path.empty() ? std::nullopt : pngPixelSize(path);
  if (!pixels) log::errorOnce("sprite:" + name, "resources: no sprite \"" + name + "\"");
  // Two art pixels make one canvas unit, so 201 pixels are 100.5 units. Only the file's header is
  // read, so sizes are known before any renderer exists.
  Vec2 size = pixels ? *pixels / 2 : Vec2{};
  spriteSizes_[name] = size;
  return size;
}

const SoundClip* Resources::sound(const std::string& name) {
  auto it = sounds_.find(name);
  // A cached entry is final if it is a known miss, still has its chunk, or the audio is silent. A
  // clip that lost its chunk in releaseSoundChunks() goes on to be loaded again.
  if (it != sounds_.end() && (!it->second || it->second->chunk || Audio::global().silent())) return it->second.get();
  // Any dot in the last part of the name counts as an extension: "Audios/flip" gets ".wav", but
  // "Audios/flip.v2" is looked up as it stands.
  std::string path = locate(hasExtension(name) ? name : name + ".wav");
  if (path.empty()) {
    log::errorOnce("sound:" + name, "resources: no sound \"" + name + "\"");
    sounds_[name] = nullptr;
    return nullptr;
  }
  auto clip = Audio::global().load(path);
  if (clip) clip->name = name;
  if (it != sounds_.end() && clip) {
    // Reopened device: the cached clip takes the new chunk, so pointers to it stay valid.
    std::swap(it->second->chunk, clip->chunk);
    return it->second.get();
  }
  auto& slot = sounds_[name];
  slot = std::move(clip);
  return slot.get();
}

std::optional<nlohmann::ordered_json> Resources::loadTemplate(const std::string& name) {
  // The tree is returned by value, so a caller may change its copy without touching the cached
  // one.
  if (auto it = templates_.find(name); it != templates_.end()) return it->second;
  std::optional<nlohmann::ordered_json> tree;
  std::string path = locateTemplate(name);
  if (path.empty()) {
    log::errorOnce("template:" + name, "resources: no template \"" + name + "\"");
  } else {
    std::string error;
    auto bytes = Files::readAll(path, &error);
    if (!bytes) {
      log::errorOnce("template:" + name, "resources: cannot read template " + path + ": " + error);
    } else {
      // With exceptions turned off, malformed JSON comes back as a discarded value, which is
      // tested below.
      auto parsed = nlohmann::ordered_json::parse(*bytes, nullptr, false);
      if (parsed.is_discarded())
        log::errorOnce("template:" + name, "resources: template " + path + " is not valid JSON");
      else
        tree = std::move(parsed);
    }
  }
  // Failures are stored as well, so a missing or broken template is not read again until
  // clearCache().
  templates_[name] = tree;
  return tree;
}

std::unique_ptr<Node> Resources::instantiate(const std::string& templateName) {
  auto tree = loadTemplate(templateName);
  if (!tree) return nullptr;
  return build(*tree, templateName);
}

std::unique_ptr<Node> Resources::build(const nlohmann::ordered_json& tree, const std::string& context) {
  std::string error;
  auto include = [this](const std::string& name) { return loadTemplate(name); };
  auto node = TemplateBuilder(factories_, context, include).build(tree, lastSegment(context), error);
  if (!node) log::errorOnce("template-build:" + context, "resources: template " + context + ": " + error);
  return node;
}

// Registering a type a second time replaces its factory.
void Resources::registerComponent(const std::string& type, ComponentFactory factory) {
  factories_[type] = std::move(factory);
}

void Resources::addTemplateFolder(const std::string& folder) {
  if (std::find(templateFolders_.begin(), templateFolders_.end(), folder) == templateFolders_.end())
    templateFolders_.push_back(folder);
}

std::string Resources::locateTemplate(const std::string& name) const {
  if (std::string path = locate("templates/" + name + ".json"); !path.empty()) return path;
  // Folder order comes before root order: each folder is tried under all the roots before the next
  // folder.
  for (const std::string& folder : templateFolders_)
    if (std::string path = locate("templates/" + folder + "/" + name + ".json"); !path.empty()) return path;
  return "";
}

void Resources::warm(const std::string& name) {
  // The first kind that matches wins, so a name with both a sprite and a sound warms only the
  // sprite.
  if (!locate("sprites/" + name + ".png").empty()) {
    // Without a current renderer sprite() loads nothing, but the size is cached all the same.
    spriteSize(name);
    sprite(name);
  } else if (!locateTemplate(name).empty()) {
    loadTemplate(name);
  } else if (!locate(name + ".wav").empty()) {
    sound(name);
  } else if (!locate(name + ".json").empty() || !locate(name + ".txt").empty()) {
    text(name);
  }
}

void Resources::clearCache() {
  AssetRoots::global().clearTexts();
  templates_.clear();
  sprites_.clear();
  spriteSizes_.clear();
  for (auto& [name, clip] : sounds_)
    if (clip) retiredSounds_.push_back(std::move(clip));
  sounds_.clear();
}

// spriteSizes_ stays, so sizes can still be asked for while there is no renderer.
void Resources::releaseTextures() { sprites_.clear(); }

void Resources::releaseSpritesUndrawnSince(const Renderer* renderer, uint64_t frame) {
  std::erase_if(sprites_, [&](const auto& entry) {
    const auto& sprite = entry.second;
    // Known misses and other renderers' sprites are kept. With frame 10, a sprite last drawn in 9
    // goes and one drawn in 10 stays.
    return sprite && sprite->owner == renderer && sprite->lastDrawn < frame;
  });
}

void Resources::releaseSoundChunks() {
  for (auto& [name, clip] : sounds_)
    if (clip) Audio::global().free(*clip);
  // Retired clips can still hold chunks. They need no null check because clearCache() moves only
  // non-null clips here.
  for (auto& clip : retiredSounds_) Audio::global().free(*clip);
}

}  // namespace engine
