/*
 * Exercises the object tree from outside: component lookups, finding by name, sibling order,
 * cloning, destruction, weak handles and transform geometry. Much of it guards remembered state: a
 * lookup result, a handle's token or a hierarchy version must follow each change at once.
 * Destruction comes in two forms that the tests keep apart: destroy() hides a component from
 * lookups immediately but removes it during a later step, while destroyImmediate() removes its
 * target within the call. GameObject::create takes no engine, so the TestEngine is made first in
 * each test.
 */
#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/testing/TestEngine.h"

#include "engine/core/TransformFrame.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace engine {
namespace {

using testing::TestEngine;

class Base : public Behaviour {};
class Derived : public Base {
 public:
  int value = 0;
  Ref<GameObject> target;
  // The copied member still refers to the original's target. Resolving it through the map swaps in
  // the copy's counterpart when the target lies inside the cloned tree.
  void onCloned(const CloneMap& map) override { target = map.resolve(target); }
};

// A behaviour whose Behaviour part does not start the object.
struct Payload {
  virtual ~Payload() = default;
  long data[3] = {1, 2, 3};
};
// Payload comes first and has its own virtual table and data, so the Behaviour part usually sits
// at another address than the object. A lookup that reused the raw address without converting it
// would hand out a pointer into Payload.
class Mixed : public Payload, public Derived {};

TEST(Scene, BehaviourLookupsSkipPlainComponentsAndPointAtEachCopysOwn) {
  TestEngine t;
  auto& o = GameObject::create("O");
  auto& mixed = o.addComponent<Mixed>();
  auto& base = o.addComponent<Base>();
  // The object's Transform is a plain component.
  EXPECT_EQ(o.getComponents<Behaviour>(), (std::vector<Behaviour*>{static_cast<Behaviour*>(&mixed), &base}));
  EXPECT_EQ(o.getComponent<Behaviour>(), static_cast<Behaviour*>(&mixed));
  GameObject& copy = o.clone();
  const std::vector<Behaviour*> copied = copy.getComponents<Behaviour>();
  ASSERT_EQ(copied.size(), 2U);
  EXPECT_EQ(copied[0], static_cast<Behaviour*>(copy.getComponent<Mixed>()));
  // Mixed is also a Base, so the copy's list of Base holds two entries in the order they were
  // attached; the last is the copy of the plain Base.
  EXPECT_EQ(copied[1], copy.getComponents<Base>().back());
  EXPECT_NE(copied[1], &base);
}

TEST(Scene, ComponentLookupsFindDerivedTypesAlongTheTree) {
  TestEngine t;
  auto& root = GameObject::create("Root");
  auto& mid = GameObject::create("Mid", &root);
  auto& leaf = GameObject::create("Leaf", &mid);
  auto& d = leaf.addComponent<Derived>();
  EXPECT_EQ(root.getComponentInChildren<Base>(), &d);
  EXPECT_EQ(leaf.getComponentInParent<Derived>(), &d);
  // A search through the parents begins at the component's own object, so the leaf's own Transform
  // wins over Mid's.
  EXPECT_EQ(d.getComponentInParent<Transform>(), &leaf.transform());
  EXPECT_EQ(t.engine().findObjectOfType<Base>(), &d);
  // Leaf itself stays active, but an inactive ancestor is enough to hide it from searches unless
  // they pass true to include inactive objects.
  mid.setActive(false);
  EXPECT_EQ(root.getComponentInChildren<Base>(), nullptr);
  EXPECT_EQ(root.getComponentInChildren<Base>(true), &d);
  EXPECT_EQ(t.engine().findObjectOfType<Base>(), nullptr);
  EXPECT_EQ(t.engine().findObjectOfType<Base>(true), &d);
}

TEST(Scene, FindByNameAndPath) {
  TestEngine t;
  auto& root = GameObject::create("Canvas");
  auto& panel = GameObject::create("Panel", &root);
  auto& label = GameObject::create("Label", &panel);
  EXPECT_EQ(t.engine().find("Label"), &label);
  // A bare name is found at any depth, and a path given to the engine starts at a root. findChild
  // takes its path relative to the object, so "Canvas" is left out there.
  EXPECT_EQ(t.engine().find("Canvas/Panel/Label"), &label);
  EXPECT_EQ(root.findChild("Panel/Label"), &label);
  EXPECT_EQ(t.engine().find("Canvas/Nope"), nullptr);
  EXPECT_EQ(label.path(), "Canvas/Panel/Label");
}

TEST(Scene, SiblingOrder) {
  TestEngine t;
  auto& p = GameObject::create("P");
  auto& a = GameObject::create("a", &p);
  auto& b = GameObject::create("b", &p);
  auto& c = GameObject::create("c", &p);
  // The order goes from a, b, c to c, a, b and then, with a sent last, to c, b, a.
  c.setAsFirstSibling();
  EXPECT_EQ(p.child(0), &c);
  a.setAsLastSibling();
  EXPECT_EQ(p.child(2), &a);
  // An index past the end is clamped to the last place: with three children, 99 becomes 2.
  b.setSiblingIndex(99);
  EXPECT_EQ(b.siblingIndex(), 2u);
  b.setParent(nullptr);
  EXPECT_EQ(p.childCount(), 2u);
  // An object that loses its parent joins the end of the root list.
  EXPECT_EQ(t.engine().roots().back().get(), &b);
}

TEST(Scene, CloneCopiesTreeAndRemapsInnerReferences) {
  TestEngine t;
  auto& row = GameObject::create("Row");
  auto& label = GameObject::create("Label", &row);
  // Switched off before cloning to show that the copy takes over the child's own active flag.
  label.setActive(false);
  auto& d = row.addComponent<Derived>();
  d.value = 7;
  d.target = label;
  auto& list = GameObject::create("List");
  GameObject& copy = row.clone(&list);
  auto* cd = copy.getComponent<Derived>();
  ASSERT_NE(cd, nullptr);
  EXPECT_EQ(cd->value, 7);
  // The copy's target is its own Label; without the remapping in onCloned it would still point
  // into the original row.
  EXPECT_EQ(cd->target.get(), copy.findChild("Label"));
  EXPECT_FALSE(copy.findChild("Label")->activeSelf());
  EXPECT_TRUE(cd->isActiveAndEnabled());
}

TEST(Scene, DestroyChildrenAndComponents) {
  TestEngine t;
  auto& p = GameObject::create("P");
  GameObject::create("a", &p);
  GameObject::create("b", &p);
  auto& d = p.addComponent<Derived>();
  Ref<Derived> ref = d;
  p.destroyChildren();
  destroy(d);
  // The lookup already skips the component here, though the object goes away only in the step
  // below.
  EXPECT_EQ(p.getComponent<Derived>(), nullptr);  // absent as soon as requested
  t.step();
  EXPECT_EQ(p.childCount(), 0u);
  EXPECT_FALSE(ref);
}

// A handle keeps its object's liveness token however it is copied, moved or
// assigned: once the object is gone it reads empty, even after the tokens of
// other dead objects have been reused for new ones.
TEST(Scene, HandlesReadEmptyOnceTheirObjectIsGoneHoweverTheyWereCopied) {
  TestEngine t;
  auto& kept = GameObject::create("Kept");
  auto& gone = GameObject::create("Gone");
  Ref<GameObject> copied = gone;
  Ref<GameObject> assigned = kept;
  assigned = copied;
  Ref<GameObject> moved = std::move(copied);
  // Moving from a handle empties it, while the handle moved into still refers to the object.
  EXPECT_FALSE(copied);
  Ref<GameObject> self = kept;
  // Self-assignment must not let go of the token that the handle still needs; self is checked
  // again after the churn below.
  self = self;
  std::vector<Ref<GameObject>> many(3, moved);
  t.engine().destroyImmediate(gone);
  // Each round frees a token and asks for a new one, so a stale handle that failed to keep hold of
  // its own would soon appear to refer to a new object.
  for (int round = 0; round < 300; ++round) {
    auto& made = GameObject::create("Made");
    Ref<GameObject> brief = made;
    t.engine().destroyImmediate(made);
  }
  EXPECT_FALSE(assigned);
  EXPECT_FALSE(moved);
  for (const auto& ref : many) EXPECT_FALSE(ref);
  EXPECT_EQ(self.get(), &kept);
  many.front() = self;
  EXPECT_EQ(many.front().get(), &kept);
  self.reset();
  // reset() empties only the handle it is called on; the copy in the vector keeps its object.
  EXPECT_EQ(many.front().get(), &kept);
}

// Lookups by type are remembered per object; each change of the component
// list or of a component's state must show in the next lookup.
TEST(Scene, ComponentLookupsFollowAddedRemovedAndDestroyedComponents) {
  TestEngine t;
  auto& p = GameObject::create("P");
  auto& child = GameObject::create("Child", &p);
  // Asking before anything is attached lets an empty result be remembered, which the addComponent
  // below must then replace.
  EXPECT_EQ(p.getComponent<Base>(), nullptr);
  EXPECT_TRUE(p.getComponentsInChildren<Base>().empty());

  auto& first = p.addComponent<Base>();
  EXPECT_EQ(p.getComponent<Base>(), &first);
  EXPECT_EQ(p.getComponent<Derived>(), nullptr);
  auto& derived = p.addComponent<Derived>();
  EXPECT_EQ(p.getComponent<Derived>(), &derived);
  // A lookup by base type also returns derived components, in the order they were attached.
  EXPECT_EQ(p.getComponents<Base>(), (std::vector<Base*>{&first, &derived}));

  // Waiting to be destroyed: absent at once, the next of its type found.
  destroy(first);
  EXPECT_EQ(p.getComponent<Base>(), &derived);
  t.step();
  // The same answer must hold after the step, when the first component has really left the list.
  EXPECT_EQ(p.getComponent<Base>(), &derived);
  t.engine().destroyImmediate(derived);
  EXPECT_EQ(p.getComponent<Base>(), nullptr);
  EXPECT_EQ(p.getComponent<Derived>(), nullptr);

  // Added again, on the object and on a child found by a subtree search.
  auto& again = p.addComponent<Derived>();
  auto& below = child.addComponent<Derived>();
  EXPECT_EQ(p.getComponent<Base>(), &again);
  EXPECT_EQ(p.getComponentsInChildren<Derived>(), (std::vector<Derived*>{&again, &below}));
  GameObject& copy = p.clone();
  EXPECT_NE(copy.getComponent<Derived>(), nullptr);
  // The copy must find its own component, not a result remembered for the original.
  EXPECT_NE(copy.getComponent<Derived>(), &again);
  destroy(below);
  EXPECT_EQ(p.getComponentsInChildren<Derived>(), (std::vector<Derived*>{&again}));
  // The child's own component is waiting to be destroyed, so the search passes over it and goes on
  // to the parent.
  EXPECT_EQ(child.getComponentInParent<Base>(), &again);

  // A walk over the only component of a type still reaches one that its
  // visit attaches.
  std::vector<Base*> visited;
  p.forEachComponentOfType<Base>([&](Base& b, const Component&) {
    visited.push_back(&b);
    // Adding only on the first visit keeps the walk finite, since each component added during it
    // would be visited as well. Returning true asks for the walk to continue.
    if (visited.size() == 1) p.addComponent<Base>();
    return true;
  });
  ASSERT_EQ(visited.size(), 2U);
  EXPECT_EQ(visited.front(), &again);
  // The only one of its type waiting to be destroyed: none is found.
  destroy(*visited.back());
  destroy(again);
  // No step comes in between: both components are still waiting to be removed, and the lookups
  // must already skip them.
  EXPECT_EQ(p.getComponent<Derived>(), nullptr);
  EXPECT_EQ(p.getComponent<Base>(), nullptr);
}

// A search of a subtree may be kept while the hierarchy version of its root
// stays: every change of what the subtree holds, at any depth, must move it
// (on the root and on the object changed), and nothing else may.
TEST(Scene, HierarchyVersionMovesWithEveryChangeOfWhatASubtreeHolds) {
  TestEngine t;
  auto& root = GameObject::create("Root");
  auto& mid = GameObject::create("Mid", &root);
  auto& leaf = GameObject::create("Leaf", &mid);
  auto& other = GameObject::create("Other");
  auto& base = leaf.addComponent<Base>();
  // Filled in by the "child created" row and used by later rows, so the order of the table
  // matters.
  GameObject* made = nullptr;
  // The rows run in sequence on one tree, each building on the last. The second child gives the
  // reordering something to change, and "Other" must move under the leaf before the last row
  // destroys it there.
  const std::vector<std::pair<const char*, std::function<void()>>> changes{
      {"component attached", [&] { leaf.addComponent<Derived>(); }},
      {"component marked for destruction", [&] { destroy(base); }},
      {"marked component removed at the frame's end", [&] { t.step(); }},
      {"child created", [&] { made = &GameObject::create("Made", &leaf); }},
      {"second child created", [&] { GameObject::create("Second", &leaf); }},
      {"child moved behind its sibling", [&] { made->setAsLastSibling(); }},
      {"child moved out of the tree", [&] { made->setParent(&other); }},
      {"object moved into the tree", [&] { other.setParent(&leaf); }},
      {"child destroyed at once", [&] { t.engine().destroyImmediate(other); }},
  };
  for (const auto& [what, change] : changes) {
    // Both versions are read afresh for each row, so a change noted at the leaf but not passed up
    // to the root fails under that row's name.
    const std::uint64_t rootBefore = root.hierarchyVersion();
    const std::uint64_t leafBefore = leaf.hierarchyVersion();
    change();
    EXPECT_NE(root.hierarchyVersion(), rootBefore) << what;
    EXPECT_NE(leaf.hierarchyVersion(), leafBefore) << what;
  }

  // Activation, names, positions and steps without destruction leave it.
  const std::uint64_t kept = root.hierarchyVersion();
  mid.setActive(false);
  mid.setActive(true);
  leaf.setName("Renamed");
  leaf.transform().setAnchoredPosition({5, 5});
  // Nothing is waiting to be destroyed by now, so this step has nothing to remove and must leave
  // the version alone.
  t.step();
  EXPECT_EQ(root.hierarchyVersion(), kept);
  // A change beside the subtree leaves it too.
  auto& sibling = GameObject::create("Sibling");
  sibling.addComponent<Base>();
  EXPECT_EQ(root.hierarchyVersion(), kept);
}

TEST(Transform, AnchorsPivotAndWorldPositions) {
  TestEngine t;
  auto& canvas = GameObject::create("Canvas");
  canvas.transform().setSize({1080, 1920});
  auto& panel = GameObject::create("Panel", &canvas);
  panel.transform().stretch(40, 100, 40, 100);
  // The margins take 80 from the width of 1080 and 200 from the height of 1920, leaving 1000 by
  // 1720. The origin lies at the panel's centre, so the rectangle starts at -500, -860.
  EXPECT_EQ(panel.transform().rect(), (Rect{-500, -860, 1000, 1720}));
  auto& button = GameObject::create("Button", &panel);
  button.transform().setAnchors({1, 1}, {1, 1});
  button.transform().setPivot({1, 1});
  button.transform().setSize({200, 80});
  button.transform().setAnchoredPosition({-10, -10});
  // The panel's top right corner is at (500, 860) and the offset puts the button's pivot at (490,
  // 850). That pivot is the button's own top right corner, so its rectangle starts at 490 - 200 =
  // 290 and 850 - 80 = 770.
  EXPECT_EQ(button.transform().worldRect(), (Rect{290, 770, 200, 80}));

  panel.transform().setLocalScale({2, 2, 1});
  // position() gives the pivot in world space, so doubling the panel's scale turns (490, 850) into
  // (980, 1700).
  EXPECT_EQ(button.transform().position(), (Vec3{980, 1700, 0}));
  // Takes a world position, so the parent's scale has to be undone to find the local one.
  button.transform().setPosition({0, 0, 0});
  EXPECT_EQ(button.transform().position(), (Vec3{0, 0, 0}));

  panel.transform().setLocalScale({1, 1, 1});
  panel.transform().setLocalRotationZ(90);
  const Vec3 p = button.transform().localToWorld({0, 0, 0});
  const Vec3 back = button.transform().worldToLocal(p);
  // Turning there and back goes through floating-point sines and cosines, so the result is
  // compared with a tolerance.
  EXPECT_NEAR(back.x, 0, 1e-3);
  EXPECT_NEAR(back.y, 0, 1e-3);
}

// A walk down the tree that keeps each parent's frame finds the same
// rectangles as each transform finds by itself.
TEST(Transform, FramesFoundDownTheTreeGiveTheSameRectangles) {
  TestEngine t;
  auto& canvas = GameObject::create("Canvas");
  canvas.transform().setSize({1080, 1920});
  canvas.transform().setAnchoredPosition({540, 960});
  auto& panel = GameObject::create("Panel", &canvas);
  panel.transform().stretch(40, 100, 60, 120);
  // Uneven scaling here and a rotated card with a corner pivot below make each parent's frame
  // matter to its children; with plain offsets, an error in combining frames could go unseen.
  panel.transform().setLocalScale({0.5f, 2, 1});
  auto& card = GameObject::create("Card", &panel);
  card.transform().setAnchors({0, 1}, {0.5f, 1});
  card.transform().setPivot({0, 1});
  card.transform().setSizeDelta({-20, 300});
  card.transform().setAnchoredPosition({15, -25});
  card.transform().setLocalRotationZ(30);
  auto& icon = GameObject::create("Icon", &card);
  icon.transform().setSize({64, 48});
  icon.transform().setAnchoredPosition({-7, 11});
  icon.transform().setLocalScale({1.5f, 0.75f, 1});
  auto near = [](const Rect& a, const Rect& b) {
    return std::abs(a.x - b.x) < 1e-2f && std::abs(a.y - b.y) < 1e-2f && std::abs(a.width - b.width) < 1e-2f &&
           std::abs(a.height - b.height) < 1e-2f;
  };
  // The canvas has no parent, so its frame is computed from a null one.
  const TransformFrame* above = nullptr;
  // above points into this array, so the frames must stay in place during the walk; there is one
  // slot for each of the four objects.
  TransformFrame frames[4];
  int i = 0;
  // Parents come before their children, because each frame is built from the one computed just
  // before it.
  for (GameObject* o : {&canvas, &panel, &card, &icon}) {
    SCOPED_TRACE(o->name());
    frames[i] = frameIn(o->transform(), above);
    EXPECT_TRUE(near(frames[i].rect, o->transform().rect()));
    EXPECT_TRUE(near(frames[i].worldRect(), o->transform().worldRect()))
        << frames[i].worldRect().x << "," << frames[i].worldRect().y << " vs " << o->transform().worldRect().x << ","
        << o->transform().worldRect().y;
    above = &frames[i++];
  }
}

}  // namespace
}  // namespace engine
