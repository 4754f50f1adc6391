/*
 * Checks the node tree: lifetime, component callbacks, path lookup, sibling order, reparenting and
 * world placement. Most tests hang nodes under the fixture's root, attach probes that write to one
 * shared log, and compare that log with the expected order of calls. Destroying a node works in
 * two steps: destroy() notifies the components and empties the refs at once, and the static
 * flushDestroyed() frees the memory later. The geometry tests compare placements and hits with
 * values worked out by hand.
 */
#include "engine/node.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace engine {
namespace {

// Records what happens to it, and may run an action on update.
class Probe : public Component {
 public:
  // All probes of a test write to the same list through this pointer, so the log shows the order
  // of calls across nodes. The tag tells them apart.
  Probe(std::vector<std::string>* log, std::string tag) : log_(log), tag_(std::move(tag)) {}
  void start() override { log_->push_back(tag_ + ".start"); }
  void update(float) override {
    log_->push_back(tag_ + ".update");
    // The line is logged before the action runs, so whatever the action causes, such as a destroy,
    // comes after it in the log.
    if (onUpdate) onUpdate();
  }
  void onDestroy() override {
    log_->push_back(tag_ + ".destroy");
    if (onDestroyed) onDestroyed();
  }
  void onEnable() override { log_->push_back(tag_ + ".enable"); }
  void onDisable() override { log_->push_back(tag_ + ".disable"); }
  std::function<void()> onUpdate;
  std::function<void()> onDestroyed;

 private:
  std::vector<std::string>* log_;
  std::string tag_;
};

class NodeTest : public ::testing::Test {
 protected:
  // Destroyed nodes stay allocated until a flush, so this keeps one test's leftovers out of the
  // next test's live counts.
  void TearDown() override { Node::flushDestroyed(); }
  Node root{"root"};
  std::vector<std::string> log;
};

TEST_F(NodeTest, DestroyEmptiesTheRefsOfTheSubtreeAtOnceAndFreesAtFlush) {
  // The count includes the fixture's root and is shared by all nodes, so the test compares
  // differences rather than totals.
  size_t before = Node::liveCount();
  Node* popup = root.add<Node>("popup");
  Node* bg = popup->add<Node>("bg");
  NodeRef popupRef = popup;
  NodeRef bgRef = bg;
  EXPECT_EQ(Node::liveCount(), before + 2);
  popup->destroy();
  EXPECT_FALSE(popupRef);
  EXPECT_FALSE(bgRef);
  EXPECT_EQ(root.childCount(), 0u);
  EXPECT_TRUE(popup->isDestroyed());  // memory still valid until the flush
  EXPECT_EQ(Node::liveCount(), before + 2);
  popup->destroy();  // idempotent
  Node::flushDestroyed();
  EXPECT_EQ(Node::liveCount(), before);
  // A ref made from a null pointer is simply empty.
  EXPECT_EQ(NodeRef(nullptr).get(), nullptr);
}

TEST_F(NodeTest, OnDestroyRunsParentFirstWhileTheRefsStillWork) {
  Node* popup = root.add<Node>("popup");
  Node* bg = popup->add<Node>("bg");
  NodeRef bgRef = bg;
  auto* parentProbe = popup->addComponent<Probe>(&log, "popup");
  bg->addComponent<Probe>(&log, "bg");
  // This runs inside the popup's own onDestroy, before bg is told. Cleanup code in a parent can
  // therefore still use refs to its children.
  parentProbe->onDestroyed = [&] { log.push_back(bgRef ? "bg reachable" : "bg gone"); };
  popup->destroy();
  EXPECT_EQ(log, (std::vector<std::string>{"popup.destroy", "bg reachable", "bg.destroy"}));
}

TEST_F(NodeTest, DestroyCalledFromOnDestroyNotifiesEveryNodeOnce) {
  Node* popup = root.add<Node>("popup");
  Node* first = popup->add<Node>("first");
  popup->add<Node>("second")->addComponent<Probe>(&log, "second");
  first->addComponent<Probe>(&log, "first");
  // first is destroyed from inside its parent's destroy, so both calls reach it, yet it must log
  // only one line.
  popup->addComponent<Probe>(&log, "popup")->onDestroyed = [first] { first->destroy(); };
  popup->destroy();
  EXPECT_EQ(log, (std::vector<std::string>{"popup.destroy", "first.destroy", "second.destroy"}));
  // Both children stay attached to the dying popup, even the one destroyed by hand.
  EXPECT_EQ(popup->childCount(), 2u);
}

TEST_F(NodeTest, DestroyInsideAComponentUpdateIsSafe) {
  Node* a = root.add<Node>("a");
  Node* b = root.add<Node>("b");
  a->add<Node>("child")->addComponent<Probe>(&log, "child");
  auto* probeA = a->addComponent<Probe>(&log, "a");
  b->addComponent<Probe>(&log, "b");
  // a removes itself and its child while the tree walk is inside a's component. The memory lasts
  // until the flush, so the walk can return and go on to b.
  probeA->onUpdate = [a] { a->destroy(); };
  size_t before = Node::liveCount();
  root.updateTree(0.1f);
  // a's child is not updated after a died; b still is.
  EXPECT_EQ(log, (std::vector<std::string>{"a.start", "a.update", "a.destroy", "child.destroy", "b.start", "b.update"}));
  Node::flushDestroyed();
  EXPECT_EQ(Node::liveCount(), before - 2);
}

TEST_F(NodeTest, ComponentsStartOnceAndChildrenAddedDuringAPassWaitAFrame) {
  Node* a = root.add<Node>("a");
  auto* probe = a->addComponent<Probe>(&log, "a");
  probe->onUpdate = [&] {
    // The child count guard adds the late node only once, in the first pass. The second pass then
    // gives it both its start and its first update.
    if (root.childCount() == 1) root.add<Node>("late")->addComponent<Probe>(&log, "late");
  };
  root.updateTree(0.1f);
  EXPECT_EQ(log, (std::vector<std::string>{"a.start", "a.update"}));
  log.clear();
  root.updateTree(0.1f);
  EXPECT_EQ(log, (std::vector<std::string>{"a.update", "late.start", "late.update"}));
}

TEST_F(NodeTest, AwakeRunsAsAComponentIsAttachedBeforeItsNodeIsInTheTree) {
  struct Early : Component {
    explicit Early(std::vector<std::string>* log) : log(log) {}
    // awake runs inside addComponent, when the node has no parent yet, so a component must leave
    // anything that needs the tree to start().
    void awake() override { log->push_back(std::string("awake, in the tree: ") + (node()->parent() ? "yes" : "no")); }
    void start() override { log->push_back("start"); }
    std::vector<std::string>* log;
  };
  auto built = std::make_unique<Node>("popup");
  built->addComponent<Early>(&log);
  EXPECT_EQ(log, std::vector<std::string>{"awake, in the tree: no"});
  root.addChild(std::move(built));
  root.updateTree(0.1f);
  root.updateTree(0.1f);
  EXPECT_EQ(log, (std::vector<std::string>{"awake, in the tree: no", "start"}));
}

TEST_F(NodeTest, InactiveNodesAreNotUpdatedAndToggleEnableDisable) {
  Node* panel = root.add<Node>("panel");
  Node* item = panel->add<Node>("item");
  Node* hidden = panel->add<Node>("hidden");
  item->addComponent<Probe>(&log, "item");
  hidden->addComponent<Probe>(&log, "hidden");
  // hidden is already off by its own flag, so switching the panel off and on changes nothing for
  // it and it logs neither call.
  hidden->setActive(false);
  log.clear();
  panel->setActive(false);
  EXPECT_EQ(log, std::vector<std::string>{"item.disable"});
  root.updateTree(0.1f);
  EXPECT_EQ(log.size(), 1u);
  EXPECT_FALSE(item->activeInHierarchy());
  panel->setActive(true);
  // The second call finds the panel already active and must not send another enable.
  panel->setActive(true);
  EXPECT_EQ(log, (std::vector<std::string>{"item.disable", "item.enable"}));
}

TEST_F(NodeTest, FindByPathMatchesExactNamesSegmentBySegment) {
  Node* top = root.add<Node>("topBg");
  Node* coin = top->add<Node>("coinBg");
  Node* first = coin->add<Node>("Image");
  // With two siblings of the same name, the path finds the first one.
  coin->add<Node>("Image");
  top->add<Node>("coinBg2");
  struct Case {
    const char* path;
    Node* expected;
  };
  // Paths start below the node that is searched. An empty path, a doubled slash or a trailing
  // slash gives an empty segment, which matches nothing.
  const Case cases[] = {
      {"topBg", top},   {"topBg/coinBg", coin}, {"topBg/coinBg/Image", first},
      {"coinBg", nullptr}, {"topBg/coin", nullptr}, {"topBg//coinBg", nullptr},
      {"", nullptr},    {"topBg/", nullptr},    {"topBg/coinBg/Image/x", nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    EXPECT_EQ(root.find(c.path), c.expected);
  }
  EXPECT_EQ(first->path(), "topBg/coinBg/Image");
  EXPECT_EQ(root.find(coin->path()), coin);
  // A path leaves out the top node's name, as in topBg/coinBg/Image above, except when it is asked
  // of the top node itself.
  EXPECT_EQ(root.path(), "root");
}

TEST_F(NodeTest, SiblingOrderOperations) {
  std::vector<Node*> kids;
  for (const char* n : {"a", "b", "c", "d"}) kids.push_back(root.add<Node>(n));
  auto order = [&] {
    std::string s;
    for (const auto& c : root.children()) s += c->name();
    return s;
  };
  // kids keeps the order of creation, so kids[1] stays b however the siblings move.
  kids[0]->setAsLastSibling();
  EXPECT_EQ(order(), "bcda");
  kids[3]->setAsFirstSibling();
  EXPECT_EQ(order(), "dbca");
  // The index counts after the node is taken out: dbca without b is dca, and b at index 2 gives
  // dcba.
  kids[1]->setSiblingIndex(2);
  EXPECT_EQ(order(), "dcba");
  // Indexes out of range are clamped: 99 puts b last and -5 puts it first.
  kids[1]->setSiblingIndex(99);
  EXPECT_EQ(order(), "dcab");
  kids[1]->setSiblingIndex(-5);
  EXPECT_EQ(order(), "bdca");
  EXPECT_EQ(kids[2]->siblingIndex(), 2);
  // A node without a parent reports index 0.
  EXPECT_EQ(root.siblingIndex(), 0);
}

TEST_F(NodeTest, SetParentMovesOwnershipAndRefusesCycles) {
  Node* a = root.add<Node>("a");
  Node* b = a->add<Node>("b");
  b->setParent(&root);
  EXPECT_EQ(b->parent(), &root);
  EXPECT_EQ(root.childCount(), 2u);
  b->add<Node>("c");
  // The refused call leaves b where it was. Carrying it out would cut b and c off from the root as
  // a loop that own each other.
  b->setParent(b->find("c"));  // a node cannot move under its own child
  EXPECT_EQ(b->parent(), &root);
}

TEST_F(NodeTest, MarkPersistentMovesUnderThePersistentParent) {
  Node* persistent = root.add<Node>("Persistent");
  Node* scene = root.add<Node>("Scene");
  Node* music = scene->add<Node>("music");
  Node::setPersistentParent(persistent);
  music->markPersistent();
  EXPECT_EQ(music->parent(), persistent);
  // The persistent parent is a static setting, so it is cleared before the fixture's tree goes
  // away and leaves it dangling.
  Node::setPersistentParent(nullptr);
}

TEST_F(NodeTest, ChildOfADestroyedNodeDiesWithIt) {
  Node* a = root.add<Node>("a");
  a->destroy();
  // a is destroyed but not yet flushed, so adding to it still works. The new node counts as
  // destroyed from the start and its ref is empty.
  NodeRef late = a->add<Node>("late");
  EXPECT_FALSE(late);
}

// One parent and child placement with the child's expected world values. The child has no scale or
// tilt of its own, so expectedScale comes from the parent alone.
struct TransformCase {
  const char* name;
  Vec2 parentPos;
  float parentRot;
  Vec2 parentScale;
  Vec2 parentTilt;
  Vec2 childPos;
  float childRot;
  Vec2 expectedPos;
  float expectedRot;
  Vec2 expectedScale;
};

TEST_F(NodeTest, WorldTransformComposesPositionRotationScaleAndTilt) {
  // The child's offset is scaled, then turned, then moved: (10, 5) times 2 is (20, 10), and half a
  // turn makes it (-20, -10). Rotations add up, 90 + 30 = 120. A tilt of 60 about y narrows x by
  // cos 60, so 10 becomes 5.
  const TransformCase cases[] = {
      {"plain", {10, 20}, 0, {1, 1}, {}, {5, 5}, 0, {15, 25}, 0, {1, 1}},
      {"rotated", {0, 0}, 90, {1, 1}, {}, {10, 0}, 30, {0, 10}, 120, {1, 1}},
      {"scaled", {100, 0}, 0, {2, 3}, {}, {10, 10}, 0, {120, 30}, 0, {2, 3}},
      {"rotated and scaled", {0, 0}, 180, {2, 2}, {}, {10, 5}, 0, {-20, -10}, 180, {2, 2}},
      {"tilted about y", {0, 0}, 0, {1, 1}, {0, 60}, {10, 10}, 0, {5, 10}, 0, {0.5f, 1}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Node parent("parent");
    parent.setPosition(c.parentPos);
    parent.setRotation(c.parentRot);
    parent.setScale(c.parentScale);
    parent.setTilt(c.parentTilt);
    Node* child = parent.add<Node>("child");
    child->setPosition(c.childPos);
    child->setRotation(c.childRot);
    Node::WorldPlacement w = child->worldPlacement();
    EXPECT_NEAR(w.position.x, c.expectedPos.x, 1e-3);
    EXPECT_NEAR(w.position.y, c.expectedPos.y, 1e-3);
    EXPECT_NEAR(w.rotation, c.expectedRot, 1e-4);
    EXPECT_NEAR(w.scale.x, c.expectedScale.x, 1e-5);
    EXPECT_NEAR(w.scale.y, c.expectedScale.y, 1e-5);
    // toLocal must undo toWorld for a point off both axes, in every case above.
    Vec2 back = child->toLocal(child->toWorld({3, -4}));
    EXPECT_NEAR(back.x, 3, 1e-3);
    EXPECT_NEAR(back.y, -4, 1e-3);
  }
}

TEST_F(NodeTest, ChildrenArePlacedFromTheParentsCentreWhateverItsPivot) {
  Node* panel = root.add<Node>("panel");
  panel->setSize({200, 100});
  panel->setPivot({0, 0});  // bottom-left corner at the position
  Node* label = panel->add<Node>("label");
  // With its pivot at the corner, the 200 by 100 panel has its centre at (100, 50), and a child at
  // position zero sits there.
  EXPECT_EQ(label->worldPosition(), Vec2(100, 50));
  label->setWorldPosition({0, 0});
  EXPECT_EQ(label->position(), Vec2(-100, -50));
}

TEST_F(NodeTest, ContainsWorldPointUnderRotationAndScale) {
  Node* parent = root.add<Node>("parent");
  parent->setRotation(90);
  parent->setScale(2);
  Node* button = parent->add<Node>("button");
  button->setPosition(50, 0);  // world centre (0, 100)
  button->setSize({40, 20});   // world extent 40 x 80 after scale, turned upright
  struct Case {
    Vec2 point;
    bool inside;
  };
  // The button spans x -20 to 20 and y 60 to 140 in the world, so 15 and 135 are just inside and
  // 25 and 145 just outside.
  const Case cases[] = {
      {{0, 100}, true},  {{15, 100}, true},  {{25, 100}, false},
      {{0, 135}, true},  {{0, 145}, false},  {{0, 0}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.point.x << "," << c.point.y);
    EXPECT_EQ(button->containsWorldPoint(c.point), c.inside);
  }
  // The cosine of 90 shrinks the height to nothing, so even the centre point no longer hits.
  button->setTilt({90, 0});  // edge-on: nothing to hit
  EXPECT_FALSE(button->containsWorldPoint({0, 100}));
}

TEST_F(NodeTest, ContainsRespectsThePivot) {
  Node* n = root.add<Node>("n");
  n->setSize({100, 50});
  n->setPivot({0, 1});  // top-left at the position
  // The node covers x 0 to 100 and y -50 to 0, so each of the two misses is wrong on one axis
  // only.
  EXPECT_TRUE(n->containsWorldPoint({10, -10}));
  EXPECT_FALSE(n->containsWorldPoint({-10, -10}));
  EXPECT_FALSE(n->containsWorldPoint({10, 10}));
}

}  // namespace
}  // namespace engine
