/*
 * Exercises resource lookup and the building of node trees from JSON templates, against files each
 * test writes into temporary folders. A relative name is searched through the roots in order, and
 * the result comes back as text, a sprite size, a sound clip or a node tree. Failures are reported
 * as a null or empty result plus a log line, so many tests read the log's line count or last line.
 * Most tests use the fixture's own Resources; the native size test has to go through the global
 * one.
 */
#include "engine/resources.h"

#include <gtest/gtest.h>

#include "engine/audio.h"
#include "engine/core/log.h"
#include "engine/widgets.h"
#include "support/temp_assets.h"

namespace engine {
namespace {

// Carries one number, so a test can see that a template's component entry reached the registered
// factory with its fields.
class Tagged : public Component {
 public:
  explicit Tagged(int value) : value(value) {}
  int value;
};

class ResourcesTest : public ::testing::Test {
 protected:
  // The order of the roots matters: first is searched before second. Quiet mode hides the errors
  // the tests provoke on purpose, but lines are still counted and kept for lastLine().
  void SetUp() override {
    log::setQuiet(true);
    res.setRoots({first.root(), second.root()});
    res.registerComponent("Tagged", [](const nlohmann::ordered_json& p) {
      return std::make_unique<Tagged>(p.value("value", 0));
    });
  }
  // The quiet flag belongs to the log and not to the fixture, so it would carry over into later
  // tests if left on.
  void TearDown() override { log::setQuiet(false); }
  TempAssets first;
  TempAssets second;
  Resources res;
};

TEST_F(ResourcesTest, TheFirstRootThatHasAFileWins) {
  first.write("Maps/map1.json", "first");
  second.write("Maps/map1.json", "second");
  second.write("Maps/map2.txt", "only second");
  // locate() takes the full file name, while text() is given the name without its extension and
  // finds both a .json and a .txt file.
  EXPECT_EQ(res.locate("Maps/map1.json"), first.root() + "/Maps/map1.json");
  EXPECT_EQ(res.text("Maps/map1"), "first");
  EXPECT_EQ(res.text("Maps/map2"), "only second");
  EXPECT_EQ(res.locate("Maps/none.json"), "");
}

TEST_F(ResourcesTest, AMissingResourceIsEmptyAndLoggedOnce) {
  uint64_t before = log::lineCount();
  EXPECT_EQ(res.text("Maps/none"), std::nullopt);
  EXPECT_EQ(res.text("Maps/none"), std::nullopt);
  EXPECT_EQ(res.spriteSize("ui/none"), Vec2(0, 0));
  EXPECT_EQ(res.sound("Audios/none"), nullptr);
  EXPECT_EQ(res.instantiate("Prefabs/none"), nullptr);
  EXPECT_EQ(res.instantiate("Prefabs/none"), nullptr);
  // Six calls but four lines: the text, the sprite, the sound and the template are each reported
  // once, and the repeated text() and instantiate() calls add nothing.
  EXPECT_EQ(log::lineCount(), before + 4);
}

// A mono 16-bit PCM WAV of `samples` silent samples at 8 kHz.
std::string silentWav(uint32_t samples) {
  // Writes the lowest byte first, as WAV headers require: le(8000, 4) gives the bytes 40 1F 00 00
  // in hex.
  auto le = [](uint32_t v, int bytes) {
    std::string out;
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
    return out;
  };
  // Two bytes per sample, so 4000 samples make 8000 bytes of data. The RIFF size counts what
  // follows it, 36 header bytes plus the data, here 8036; the byte rate is 8000 * 2 = 16000.
  uint32_t data = samples * 2;
  return "RIFF" + le(36 + data, 4) + "WAVEfmt " + le(16, 4) + le(1, 2) + le(1, 2) + le(8000, 4) + le(16000, 4) +
         le(2, 2) + le(16, 2) + "data" + le(data, 4) + std::string(data, '\0');
}

TEST_F(ResourcesTest, AClipStaysValidAfterTheCacheIsCleared) {
  first.write("Audios/flip.wav", silentWav(4000));
  const SoundClip* clip = res.sound("Audios/flip");
  ASSERT_NE(clip, nullptr);
  EXPECT_EQ(res.sound("Audios/flip"), clip);
  res.clearCache();
  // The pointer was taken before the clear and is read after it, so clearing the cache must not
  // free clips already handed out. 4000 samples at 8000 per second last 0.5 seconds.
  EXPECT_NEAR(clip->seconds, 0.5f, 1e-3);
  EXPECT_EQ(clip->name, "Audios/flip");
}

TEST_F(ResourcesTest, SpriteSizesAreHalfThePixels) {
  first.writePng("sprites/card/fang_1.png", 188, 284, Color::white());
  EXPECT_EQ(res.spriteSize("card/fang_1"), Vec2(94, 142));
}

TEST_F(ResourcesTest, ATemplateBuildsTypedNodesWithTheirFields) {
  // One template touches most of the supported fields, so a field that is renamed or no longer
  // read fails below. The root has no "name" on purpose.
  first.write("templates/Prefabs/popup.json", R"({
    "type": "Image", "sprite": "ui/panel", "size": [600, 700], "pos": [0, 40], "slice": 24,
    "color": "#FF000080", "alpha": 0.5, "scale": [2, 3], "rotation": 10,
    "components": [{"type": "Tagged", "value": 7}],
    "children": [
      {"name": "title", "type": "Text", "text": "Hello", "fontSize": 40, "bold": true, "align": "left", "outline": true},
      {"name": "closeBtn", "type": "Button", "pressScale": 0.8, "interactable": false, "pivot": [1, 1]},
      {"name": "hidden", "active": false, "touch": true, "groupAlpha": 0.25},
      {"name": "list", "type": "ScrollView", "axis": "horizontal", "content": "content",
       "children": [{"name": "content", "size": [1000, 100]}]},
      {"name": "bar", "type": "Image", "fill": 0.25, "fillMethod": "radial"},
      {"name": "clip", "type": "Mask"},
      {"name": "entry", "type": "InputField", "size": [300, 50]}
    ]})");
  auto root = res.instantiate("Prefabs/popup");
  ASSERT_NE(root, nullptr);
  auto* image = dynamic_cast<Image*>(root.get());
  ASSERT_NE(image, nullptr);
  // With no "name" in the template, the root takes the last part of its path: "Prefabs/popup"
  // gives "popup".
  EXPECT_EQ(root->name(), "popup");
  EXPECT_EQ(image->sprite(), "ui/panel");
  EXPECT_EQ(image->size(), Vec2(600, 700));
  EXPECT_EQ(image->position(), Vec2(0, 40));
  EXPECT_EQ(image->sliceBorder(), 24);
  // The colour's own alpha byte (80 hex, about 0.502) and the "alpha" field are not multiplied,
  // which would give about 0.25.
  EXPECT_EQ(image->color(), Color(1, 0, 0, 0.5f));
  EXPECT_EQ(image->scale(), Vec2(2, 3));
  EXPECT_EQ(image->rotation(), 10);
  ASSERT_NE(root->getComponent<Tagged>(), nullptr);
  EXPECT_EQ(root->getComponent<Tagged>()->value, 7);

  auto* title = root->find<Text>("title");
  ASSERT_NE(title, nullptr);
  EXPECT_EQ(title->text(), "Hello");
  EXPECT_EQ(title->fontSize(), 40);
  EXPECT_TRUE(title->bold());
  EXPECT_TRUE(title->outline());
  EXPECT_EQ(title->align(), TextAlign::Left);
  auto* close = root->find<Button>("closeBtn");
  ASSERT_NE(close, nullptr);
  EXPECT_EQ(close->pressScale(), 0.8f);
  EXPECT_FALSE(close->interactable());
  // Being switched off for interaction does not stop a button from taking taps; the two are
  // separate states.
  EXPECT_TRUE(close->takesTaps());
  EXPECT_EQ(close->pivot(), Vec2(1, 1));
  Node* hidden = root->find("hidden");
  EXPECT_FALSE(hidden->active());
  EXPECT_TRUE(hidden->takesTaps());
  EXPECT_EQ(hidden->groupAlpha(), 0.25f);
  auto* list = root->find<ScrollView>("list");
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(list->axis(), ScrollView::Axis::Horizontal);
  // The "content" name is looked up from the scroll view itself, so it can only be resolved once
  // the view's children exist.
  EXPECT_EQ(list->content(), root->find("list/content"));
  auto* bar = root->find<Image>("bar");
  EXPECT_EQ(bar->fillAmount(), 0.25f);
  EXPECT_EQ(bar->fillMethod(), FillMethod::Radial360);
  EXPECT_NE(root->find<Mask>("clip"), nullptr);
  auto* entry = root->find<InputField>("entry");
  ASSERT_NE(entry, nullptr);
  // The template describes no label: the field makes its own and gives it its full size.
  EXPECT_EQ(entry->label()->size(), Vec2(300, 50));
}

TEST_F(ResourcesTest, NativeSizeComesFromTheSprite) {
  // Images measure their sprites through the process-wide resources.
  first.writePng("sprites/test/wide.png", 240, 96, Color::white());
  Resources::global().setRoots({first.root()});
  // build() takes JSON already parsed, and the last part of the context, "button", names the node.
  // The 240 x 96 picture gives 120 x 48 units.
  auto node = Resources::global().build(
      nlohmann::ordered_json::parse(R"({"type": "Button", "sprite": "test/wide", "nativeSize": true})"), "test/button");
  ASSERT_NE(node, nullptr);
  EXPECT_EQ(node->name(), "button");
  EXPECT_EQ(node->size(), Vec2(120, 48));
}

TEST_F(ResourcesTest, MalformedTemplatesGiveNullAndAReason) {
  struct Case {
    const char* json;
    const char* reason;
  };
  // Each reason is only a fragment of the logged message. A fault in a child fails the whole
  // template, and "/a:" shows that the message carries the path to the faulty node.
  const Case cases[] = {
      {R"({"pos": "left"})", "\"pos\" must be [x, y]"},
      {R"({"type": "Sprite"})", "unknown node type \"Sprite\""},
      {R"({"children": [{"name": "a", "size": [1]}]})", "/a: \"size\" must be [x, y]"},
      {R"({"color": "red"})", "\"color\" must be"},
      {R"({"type": "Text", "align": "middle"})", "\"align\" must be"},
      {R"({"type": "ScrollView", "content": "nowhere"})", "scroll content \"nowhere\""},
      {R"({"components": [{"value": 1}]})", "needs a \"type\""},
      {R"([1, 2])", "JSON object"},
  };
  int index = 0;
  for (const auto& c : cases) {
    std::string context = "case" + std::to_string(index++);
    EXPECT_EQ(res.build(nlohmann::ordered_json::parse(c.json), context), nullptr) << c.json;
    EXPECT_NE(log::lastLine().find(c.reason), std::string::npos) << log::lastLine();
  }
  // Broken syntax can only be met when a file is read, so this case goes through instantiate()
  // instead of build().
  first.write("templates/bad.json", "{ not json");
  EXPECT_EQ(res.instantiate("bad"), nullptr);
}

// A node that uses another template stands for its root, with its own fields on top.
TEST_F(ResourcesTest, ATemplateUsesAnotherWithItsOwnFieldsOnTop) {
  first.write("templates/Pages/card.json", R"({"type": "Image", "pos": [1, 2], "size": [50, 60],
      "children": [{"name": "Text", "type": "Text", "text": "inside"}]})");
  first.write("templates/Frame.json", R"({"children": [
      {"use": "Pages/card", "pos": [10, 20]},
      {"use": "Pages/card", "name": "second", "active": false}]})");
  auto frame = res.instantiate("Frame");
  ASSERT_NE(frame, nullptr);
  Node* card = frame->find("card");
  ASSERT_NE(dynamic_cast<Image*>(card), nullptr) << "named after the used template, of its type";
  // The position is overridden by the using node, while the size it leaves out stays that of the
  // used template.
  EXPECT_EQ(card->position(), Vec2(10, 20));
  EXPECT_EQ(card->size(), Vec2(50, 60));
  EXPECT_EQ(frame->find<Text>("card/Text")->text(), "inside");
  ASSERT_NE(frame->find("second"), nullptr);
  EXPECT_FALSE(frame->find("second")->active());
  EXPECT_EQ(frame->find("second")->position(), Vec2(1, 2));
}

TEST_F(ResourcesTest, AUseThatIsMissingOrCircularGivesNullAndAReason) {
  struct Case {
    const char* file;
    const char* json;
    const char* reason;
  };
  const Case cases[] = {
      {"templates/a.json", R"({"children": [{"use": "nowhere"}]})", "no template \"nowhere\" to use"},
      {"templates/b.json", R"({"use": 3})", "\"use\" must name a template"},
      {"templates/c.json", R"({"children": [{"use": "d"}]})", "includes itself"},
  };
  // Written before the loop so that c finds d, which uses c again and closes the circle.
  first.write("templates/d.json", R"({"children": [{"use": "c"}]})");
  for (const Case& c : cases) {
    first.write(c.file, c.json);
    // "templates/" is 10 characters long, so the one at index 10 is the template's name:
    // "templates/a.json" gives "a".
    const std::string name = std::string(c.file).substr(10, 1);
    EXPECT_EQ(res.instantiate(name), nullptr) << c.json;
    EXPECT_NE(log::lastLine().find(c.reason), std::string::npos) << log::lastLine();
  }
}

// A feature's templates live in a folder of its own, under the names the game opens them by.
TEST_F(ResourcesTest, TemplatesAreFoundInTheFoldersAdded) {
  second.write("templates/garden/Prefabs/harvest.json", R"({"name": "garden"})");
  EXPECT_EQ(res.instantiate("Prefabs/harvest"), nullptr);
  // Cleared before the name is looked up again, so that an earlier result cannot answer for the
  // new search; the same holds for the second clear below.
  res.clearCache();
  res.addTemplateFolder("garden");
  auto node = res.instantiate("Prefabs/harvest");
  ASSERT_NE(node, nullptr);
  EXPECT_EQ(node->name(), "garden");
  first.write("templates/Prefabs/harvest.json", R"({"name": "common"})");
  res.clearCache();
  EXPECT_EQ(res.instantiate("Prefabs/harvest")->name(), "common") << "templates/ itself comes first";
}

TEST_F(ResourcesTest, AnUnregisteredComponentIsSkippedNotFatal) {
  // Unlike an entry with no "type" at all, which fails the template, a type nobody registered
  // drops just that component and keeps the node.
  auto node = res.build(nlohmann::ordered_json::parse(R"({"components": [{"type": "Nobody"}]})"), "t2");
  ASSERT_NE(node, nullptr);
  EXPECT_TRUE(node->components().empty());
}

}  // namespace
}  // namespace engine
