/*
 * Turns a JSON tree into a tree of nodes. build() clears the last error and hands the root to
 * buildNode(), which merges in a used template if there is one, makes the node, applies the common
 * fields and then those of its kind, builds the children by recursion and attaches components
 * last. A field of the wrong shape stops the build: the message goes into error_, and false or
 * null passes up until build() returns null. Unknown fields and unregistered component types are
 * logged and skipped instead.
 */
#include "engine/template_builder.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <set>

#include "engine/core/log.h"
#include "engine/widgets.h"

namespace engine {

namespace {

using Json = nlohmann::ordered_json;

// These sets only decide which fields are logged as unknown; the reading is done in buildNode()
// and its helpers. A newly read field must be added here or in KIND_KEYS, or it is applied and
// still reported as ignored.
const std::set<std::string, std::less<>> COMMON_KEYS = {
    "name", "type", "pos", "size", "scale", "rotation", "pivot", "color", "alpha",
    "groupAlpha", "active", "touch", "components", "children", "use"};
// Includes nested deeper than this are a mistake (a template that uses itself through others).
constexpr size_t MAX_USE_DEPTH = 16;
// Needs an entry for each type makeNode() accepts, even an empty one: buildNode() uses the result
// of the lookup without testing it.
const std::map<std::string, std::set<std::string, std::less<>>, std::less<>> KIND_KEYS = {
    {"Node", {}},
    {"Image", {"sprite", "nativeSize", "slice", "fill", "fillMethod"}},
    {"Button", {"sprite", "nativeSize", "slice", "fill", "fillMethod", "pressScale", "interactable"}},
    {"Text", {"text", "fontSize", "bold", "align", "outline", "rich"}},
    {"ScrollView", {"axis", "content"}},
    {"InputField", {"mode"}},
    {"Mask", {}},
};

// Null for an unknown type, which buildNode() turns into an error with the node's path.
std::unique_ptr<Node> makeNode(const std::string& type, const std::string& name) {
  if (type == "Node") return std::make_unique<Node>(name);
  if (type == "Image") return std::make_unique<Image>(name);
  if (type == "Button") return std::make_unique<Button>(name);
  if (type == "Text") return std::make_unique<Text>(name);
  if (type == "ScrollView") return std::make_unique<ScrollView>(name);
  if (type == "InputField") return std::make_unique<InputField>(name);
  if (type == "Mask") return std::make_unique<Mask>(name);
  return nullptr;
}

// Accepts "#FF8800" and "#FF880080" but not the short form "#F80". The cast matters because
// isxdigit is undefined for negative char values.
bool isHexColor(const std::string& text) {
  if ((text.size() != 7 && text.size() != 9) || text[0] != '#') return false;
  for (size_t i = 1; i < text.size(); ++i)
    if (!std::isxdigit(static_cast<unsigned char>(text[i]))) return false;
  return true;
}

// Exactly two numbers: [1, 2, 3] and [1, "2"] both give nullopt.
std::optional<Vec2> readVec2(const Json& value) {
  if (!value.is_array() || value.size() != 2 || !value[0].is_number() || !value[1].is_number())
    return std::nullopt;
  return Vec2{value[0].get<float>(), value[1].get<float>()};
}

// One field read: absent is fine, present with the wrong shape is an error.
class Fields {
 public:
  // Keeps references only, so the JSON, the path and the error must outlive this object. It is
  // meant as a local in the function that reads the fields.
  Fields(const Json& json, const std::string& path, std::optional<std::string>& error)
      : json_(json), path_(path), error_(error) {}

  // apply runs only after the type check has passed, so a setter never sees a value of the wrong
  // type. Returning false from the lambda makes read() write the message.
  bool number(const char* key, const std::function<void(float)>& apply) {
    return read(key, "a number", [&](const Json& v) {
      if (!v.is_number()) return false;
      apply(v.get<float>());
      return true;
    });
  }
  bool boolean(const char* key, const std::function<void(bool)>& apply) {
    return read(key, "true or false", [&](const Json& v) {
      if (!v.is_boolean()) return false;
      apply(v.get<bool>());
      return true;
    });
  }
  bool string(const char* key, const std::function<void(const std::string&)>& apply) {
    return read(key, "a string", [&](const Json& v) {
      if (!v.is_string()) return false;
      apply(v.get<std::string>());
      return true;
    });
  }
  bool vec2(const char* key, const std::function<void(Vec2)>& apply) {
    return read(key, "[x, y]", [&](const Json& v) {
      auto p = readVec2(v);
      if (p) apply(*p);
      return p.has_value();
    });
  }
  // One of a few words, by the enum value each stands for.
  template <class E>
  bool choice(const char* key, std::initializer_list<std::pair<const char*, E>> options,
              const std::function<void(E)>& apply) {
    // Joins the words for the message, as in "left" or "center" or "right". The match is exact, so
    // "Left" is refused.
    std::string expected;
    for (const auto& [word, value] : options) expected += (expected.empty() ? "" : " or ") + std::string("\"") + word + "\"";
    return read(key, expected, [&](const Json& v) {
      if (!v.is_string()) return false;
      for (const auto& [word, value] : options) {
        if (v.get<std::string>() == word) {
          apply(value);
          return true;
        }
      }
      return false;
    });
  }

 private:
  // True means "carry on": the field is absent or was accepted. Callers chain these reads with &&,
  // so the first bad field ends the chain and its message is the one kept, for example:
  // Panel/Icon: "size" must be [x, y].
  bool read(const char* key, const std::string& expected, const std::function<bool(const Json&)>& apply) {
    auto it = json_.find(key);
    if (it == json_.end() || apply(*it)) return true;
    error_ = path_ + ": \"" + key + "\" must be " + expected;
    return false;
  }

  const Json& json_;
  const std::string& path_;
  std::optional<std::string>& error_;
};

}  // namespace

TemplateBuilder::TemplateBuilder(const std::map<std::string, ComponentFactory>& factories, std::string context,
                                 Include include)
    : factories_(factories), context_(std::move(context)), include_(std::move(include)) {}

// The caller's error string is written only on failure and otherwise keeps what it held. The empty
// parent path makes the root's own name the first part of each path.
std::unique_ptr<Node> TemplateBuilder::build(const Json& tree, const std::string& rootName, std::string& error) {
  error_.reset();
  auto root = buildNode(tree, rootName, "");
  if (error_) {
    error = *error_;
    return nullptr;
  }
  return root;
}

// Returns false so that functions returning bool can end with "return fail(...)"; those returning
// a pointer or an optional call it and then return their own empty value.
bool TemplateBuilder::fail(const std::string& path, const std::string& message) {
  error_ = (path.empty() ? std::string("root") : path) + ": " + message;
  return false;
}

// Returns the used template's JSON with the includer's fields laid over it. When the name has no
// slash, rfind gives npos, and npos + 1 wraps to 0, so the whole name is kept; "ui/Badge" gives
// "Badge".
std::optional<Json> TemplateBuilder::expandUse(const Json& json, const std::string& path) {
  const Json& use = json["use"];
  if (!use.is_string()) {
    fail(path, "\"use\" must name a template");
    return std::nullopt;
  }
  const std::string name = use.get<std::string>();
  // using_ holds the includes open at this point, outermost first. If A uses B and B uses A, the
  // list is A, B when A comes up again, and the build stops there. Two siblings may use the same
  // template, as its name is removed after each. The depth limit reports the same message.
  if (std::find(using_.begin(), using_.end(), name) != using_.end() || using_.size() >= MAX_USE_DEPTH) {
    fail(path, "template \"" + name + "\" includes itself");
    return std::nullopt;
  }
  // With no include function set, a "use" fails as if the template did not exist.
  std::optional<Json> used = include_ ? include_(name) : std::nullopt;
  if (!used || !used->is_object()) {
    fail(path, "no template \"" + name + "\" to use");
    return std::nullopt;
  }
  // The includer's fields win; the root's name defaults to the used template's last segment.
  if (!used->contains("name")) (*used)["name"] = name.substr(name.rfind('/') + 1);
  // Fields are replaced whole, not merged: an includer's "children" takes the place of the
  // template's list. The includer's "use" is left out, as copying it would expand the same
  // template again, while a "use" of the template's own stays and is expanded next.
  for (const auto& [key, value] : json.items())
    if (key != "use") (*used)[key] = value;
  return used;
}

// The node under construction is owned by a local unique_ptr, so an early null return also
// destroys the children added so far. fallbackName applies when the JSON gives no "name".
std::unique_ptr<Node> TemplateBuilder::buildNode(const Json& json, const std::string& fallbackName,
                                                 const std::string& parentPath) {
  if (!json.is_object()) {
    fail(parentPath, "a node must be a JSON object");
    return nullptr;
  }
  if (json.contains("use")) {
    std::optional<Json> used = expandUse(json, parentPath.empty() ? fallbackName : parentPath);
    if (!used) return nullptr;
    // The name stays listed while the merged node and its whole subtree are built, which is what
    // lets expandUse() see a cycle. The pop comes before the result is looked at, so a failed
    // build leaves the list balanced too.
    using_.push_back(json["use"].get<std::string>());
    auto node = buildNode(*used, fallbackName, parentPath);
    using_.pop_back();
    return node;
  }
  std::string type = "Node";
  std::string name = fallbackName;
  // The node's name is not known yet, so errors in these two fields carry the parent's path.
  Fields fields(json, parentPath, error_);
  if (!fields.string("type", [&](const std::string& t) { type = t; }) ||
      !fields.string("name", [&](const std::string& n) { name = n; }))
    return nullptr;
  const std::string path = parentPath.empty() ? name : parentPath + "/" + name;
  auto node = makeNode(type, name);
  if (!node) {
    fail(path, "unknown node type \"" + type + "\"");
    return nullptr;
  }
  const auto& kindKeys = KIND_KEYS.find(type)->second;
  // The log key joins the template, path and field, so the same stray field in two places has two
  // keys.
  for (const auto& [key, value] : json.items()) {
    if (!COMMON_KEYS.contains(key) && !kindKeys.contains(key))
      log::errorOnce("template-key:" + context_ + ":" + path + ":" + key,
                     "template " + context_ + ": " + path + ": unknown field \"" + key + "\" ignored");
  }
  // The common fields must come first: applyKind() relies on the size being set already, as for an
  // input field's label.
  if (!applyCommon(*node, json, path) || !applyKind(*node, json, path)) return nullptr;

  if (auto it = json.find("children"); it != json.end()) {
    if (!it->is_array()) {
      fail(path, "\"children\" must be an array");
      return nullptr;
    }
    auto* field = dynamic_cast<InputField*>(node.get());
    // Children are added in array order, and one that fails ends the whole build.
    for (const auto& childJson : *it) {
      auto child = buildNode(childJson, "Node", path);
      if (!child) return nullptr;
      // A template's own "Text" child replaces the label an input field starts with.
      if (field && child->name() == "Text" && dynamic_cast<Text*>(child.get()) && field->label())
        node->removeChild(field->label());
      node->addChild(std::move(child));
    }
  }
  // The content is a path to a child, so it can be looked up only now that the children exist.
  // applyKind() has already checked that it is a string, so get() cannot throw here.
  if (auto* scroll = dynamic_cast<ScrollView*>(node.get())) {
    if (auto it = json.find("content"); it != json.end()) {
      Node* content = node->find(it->get<std::string>());
      if (!content) {
        fail(path, "scroll content \"" + it->get<std::string>() + "\" is not a child path");
        return nullptr;
      }
      scroll->setContent(content);
    }
  }
  // Last, so that a component is attached to a node with its fields and children in place. Since
  // children are built completely first, their components are attached before the parent's.
  if (!addComponents(*node, json, path)) return nullptr;
  return node;
}

// Works on a copy of the node's current colour, so "alpha" without "color" changes the alpha and
// keeps the rest.
bool TemplateBuilder::applyCommon(Node& node, const Json& json, const std::string& path) {
  Fields f(json, path, error_);
  Color color = node.color();
  bool ok = f.vec2("pos", [&](Vec2 v) { node.setPosition(v); }) &&
            f.vec2("size", [&](Vec2 v) { node.setSize(v); }) &&
            f.vec2("pivot", [&](Vec2 v) { node.setPivot(v); }) &&
            f.number("rotation", [&](float v) { node.setRotation(v); }) &&
            f.number("groupAlpha", [&](float v) { node.setGroupAlpha(v); }) &&
            f.boolean("touch", [&](bool v) { node.setTakesTaps(v); }) &&
            f.boolean("active", [&](bool v) { node.setActive(v); });
  if (!ok) return false;
  // Two shapes are allowed, a single number or a pair, so this is read by hand and not through
  // Fields.
  if (auto it = json.find("scale"); it != json.end()) {
    if (it->is_number())
      node.setScale(it->get<float>());
    else if (auto s = readVec2(*it))
      node.setScale(*s);
    else
      return fail(path, "\"scale\" must be a number or [sx, sy]");
  }
  if (auto it = json.find("color"); it != json.end()) {
    if (!it->is_string() || !isHexColor(it->get<std::string>()))
      return fail(path, "\"color\" must be \"#RRGGBB\" or \"#RRGGBBAA\"");
    color = Color::hex(it->get<std::string>());
  }
  // Read after "color" so that it wins over the alpha digits there: "#FF000080" with "alpha": 1
  // ends with an alpha of 1.
  if (!f.number("alpha", [&](float v) { color.a = v; })) return false;
  node.setColor(color);
  return true;
}

bool TemplateBuilder::applyKind(Node& node, const Json& json, const std::string& path) {
  Fields f(json, path, error_);
  // This branch does not return on success, so a node that is both an Image and a Button gets its
  // sprite fields here and its button fields below.
  if (auto* image = dynamic_cast<Image*>(&node)) {
    bool nativeSize = false;
    bool ok = f.string("sprite", [&](const std::string& s) { image->setSprite(s); }) &&
              f.boolean("nativeSize", [&](bool v) { nativeSize = v; }) &&
              f.number("slice", [&](float v) { image->setSliceBorder(v); }) &&
              f.number("fill", [&](float v) { image->setFillAmount(v); }) &&
              f.choice<FillMethod>("fillMethod",
                                   {{"horizontal", FillMethod::Horizontal},
                                    {"vertical", FillMethod::Vertical},
                                    {"radial", FillMethod::Radial360}},
                                   [&](FillMethod m) { image->setFillMethod(m); });
    if (!ok) return false;
    // Acted on only after the chain, when the sprite is set whatever the order of the JSON fields,
    // and after applyCommon() has applied any "size".
    if (nativeSize) image->setNativeSize();
  }
  if (auto* button = dynamic_cast<Button*>(&node)) {
    if (!f.number("pressScale", [&](float v) { button->setPressScale(v); }) ||
        !f.boolean("interactable", [&](bool v) { button->setInteractable(v); }))
      return false;
  }
  if (auto* text = dynamic_cast<Text*>(&node)) {
    return f.string("text", [&](const std::string& s) { text->setText(s); }) &&
           f.number("fontSize", [&](float v) { text->setFontSize(v); }) &&
           f.boolean("bold", [&](bool v) { text->setBold(v); }) &&
           f.boolean("outline", [&](bool v) { text->setOutline(v); }) &&
           f.boolean("rich", [&](bool v) { text->setRichText(v); }) &&
           f.choice<TextAlign>("align",
                               {{"left", TextAlign::Left}, {"center", TextAlign::Center}, {"right", TextAlign::Right}},
                               [&](TextAlign a) { text->setAlign(a); });
  }
  if (auto* scroll = dynamic_cast<ScrollView*>(&node)) {
    // "content" is only checked to be a string here, with nothing to apply: the child it names has
    // not been built yet.
    return f.choice<ScrollView::Axis>(
               "axis", {{"horizontal", ScrollView::Axis::Horizontal}, {"vertical", ScrollView::Axis::Vertical}},
               [&](ScrollView::Axis a) { scroll->setAxis(a); }) &&
           f.string("content", [](const std::string&) {});
  }
  if (auto* field = dynamic_cast<InputField*>(&node)) {
    // The label takes the field's size from the template.
    field->setText(field->text());
    return f.choice<InputField::Mode>("mode",
                                      {{"standard", InputField::Mode::Standard}, {"password", InputField::Mode::Password}},
                                      [&](InputField::Mode m) { field->setMode(m); });
  }
  return true;
}

// Attaches components in array order. An unregistered type is skipped and the rest go on, while a
// malformed entry or a factory that returns null fails the whole template.
bool TemplateBuilder::addComponents(Node& node, const Json& json, const std::string& path) {
  auto it = json.find("components");
  if (it == json.end()) return true;
  if (!it->is_array()) return fail(path, "\"components\" must be an array");
  for (const auto& params : *it) {
    if (!params.is_object() || !params.contains("type") || !params["type"].is_string())
      return fail(path, "each component needs a \"type\" name");
    const std::string type = params["type"].get<std::string>();
    auto factory = factories_.find(type);
    if (factory == factories_.end()) {
      // The key holds only the type, so a type missing from many templates shares one key.
      log::errorOnce("template-component:" + type,
                     "template " + context_ + ": " + path + ": no component type \"" + type + "\" registered, skipped");
      continue;
    }
    // The factory gets the whole object, "type" included, and does its own checking of the other
    // fields.
    auto component = factory->second(params);
    if (!component) return fail(path, "component \"" + type + "\" rejected its fields");
    node.attach(std::move(component));
  }
  return true;
}

}  // namespace engine
