#include "support/LogProbe.h"

#include "engine/scene/Behaviour.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Text.h"
#include "engine/scene/World.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace lm {
namespace {

// Records its callbacks into a shared log as "name:Callback".
class Probe final : public ComponentOf<Probe, Behaviour> {
 public:
  static constexpr std::string_view kKind = "Probe";
  // Not owned. The tests declare the vector before the World, so it is destroyed after it and can
  // still take callbacks sent while the world is torn down.
  std::vector<std::string>* log = nullptr;

 protected:
  void Awake() override { Note("Awake"); }
  void OnEnable() override { Note("OnEnable"); }
  void OnDisable() override { Note("OnDisable"); }
  void Start() override { Note("Start"); }
  void Update() override { Note("Update"); }
  void OnDestroy() override { Note("OnDestroy"); }

 private:
  void Note(const char* what) {
    if (log) log->push_back(sceneObject()->name() + ":" + what);
  }
};

// The log is attached after AddComponent() returns, so a callback that ran inside that call would
// go unrecorded.
Probe& AddProbe(SceneObject& o, std::vector<std::string>& log) {
  Probe& p = o.AddComponent<Probe>();
  p.log = &log;
  return p;
}

TEST(SceneTree, FindsByExactNamesIncludingInactiveChildren) {
  World world;
  SceneObject& root = world.CreateRoot("Root");
  SceneObject& list = root.CreateChild("Scroll View").CreateChild("pnl_list (3)");
  list.CreateChild("Text");
  root.child(0)->SetActive(false);
  root.CreateChild("Scroll View");  // a second of the same name is never reached

  EXPECT_EQ(root.Find("Scroll View/pnl_list (3)/Text"), list.child(0));
  EXPECT_EQ(root.Find(""), &root);
  // Each ".." climbs one parent: from pnl_list (3) to Scroll View, then to Root.
  EXPECT_EQ(list.Find("../.."), &root);
  // A leading slash starts at the top of the tree and leaves out the root's name, while
  // World::FindPath() and Path() include it.
  EXPECT_EQ(list.Find("/Scroll View"), root.child(0));
  EXPECT_EQ(root.Find("scroll view"), nullptr);
  EXPECT_EQ(root.Find("Scroll View/missing/Text"), nullptr);
  EXPECT_EQ(world.FindPath("Root/Scroll View/pnl_list (3)"), &list);
  EXPECT_EQ(list.Path(), "Root/Scroll View/pnl_list (3)");
}

TEST(SceneTree, RootLookupSeesOnlyActiveRootsAndActivityIsInherited) {
  World world;
  SceneObject& hidden = world.CreateRoot("Overlay");
  hidden.SetActive(false);
  SceneObject& shown = world.CreateRoot("Overlay");
  // The two lookups differ on the same pair of roots: FindActiveRoot() passes over the hidden one,
  // FindRoot() takes the first created whatever its state.
  EXPECT_EQ(world.FindActiveRoot("Overlay"), &shown);
  EXPECT_EQ(world.FindRoot("Overlay"), &hidden);

  SceneObject& leaf = hidden.CreateChild("a").CreateChild("b");
  EXPECT_TRUE(leaf.activeSelf());
  EXPECT_FALSE(leaf.activeInHierarchy());
  hidden.SetActive(true);
  EXPECT_TRUE(leaf.activeInHierarchy());
}

TEST(SceneTree, LifecycleRunsInTheDocumentedOrder) {
  std::vector<std::string> log;
  World world;
  auto tree = std::make_unique<SceneObject>("A");
  AddProbe(*tree, log);
  SceneObject& b = tree->CreateChild("B");
  AddProbe(b, log);
  b.SetActive(false);
  AddProbe(tree->CreateChild("C"), log);
  EXPECT_TRUE(log.empty()) << "no callbacks outside a world";

  world.AddRoot(std::move(tree));
  // Entering the world wakes and enables one object before going on to the next, parent first. B
  // is inactive and gets nothing yet.
  EXPECT_EQ(log, (std::vector<std::string>{"A:Awake", "A:OnEnable", "C:Awake", "C:OnEnable"}));
  log.clear();
  // The first call runs both Starts before any Update; the second runs Updates alone, since Start
  // comes once.
  world.UpdateBehaviours();
  world.UpdateBehaviours();
  EXPECT_EQ(log, (std::vector<std::string>{"A:Start", "C:Start", "A:Update", "C:Update",
                                           "A:Update", "C:Update"}));
  log.clear();
  // Activation delivers the Awake that B missed, and at once. Toggling the component afterwards
  // repeats neither Awake nor Start; Start would need another UpdateBehaviours().
  b.SetActive(true);
  b.GetComponent<Probe>()->SetEnabled(false);
  b.GetComponent<Probe>()->SetEnabled(true);
  EXPECT_EQ(log, (std::vector<std::string>{"B:Awake", "B:OnEnable", "B:OnDisable", "B:OnEnable"}));
}

TEST(SceneTree, DestroyWaitsForTheEndOfTheFrame) {
  std::vector<std::string> log;
  World world;
  SceneObject& root = world.CreateRoot("Root");
  SceneObject& doomed = root.CreateChild("doomed");
  AddProbe(doomed.CreateChild("inner"), log);
  ObjectRef ref = doomed.ref();
  // Drops whatever the setup recorded, so the list below holds the destruction alone.
  log.clear();

  doomed.Destroy();
  EXPECT_EQ(root.Find("doomed"), &doomed) << "still there during the frame";
  world.FlushDestroyed();
  EXPECT_EQ(root.Find("doomed"), nullptr);
  EXPECT_EQ(ref.get(), nullptr);
  // The probe sits on a child of the destroyed object, so this also shows that the subtree goes
  // with it, disabled before it is destroyed.
  EXPECT_EQ(log, (std::vector<std::string>{"inner:OnDisable", "inner:OnDestroy"}));
}

// The frame keeps its list of behaviours between frames; every change between two frames must
// reach the next one, in pre-order.
TEST(SceneTree, UpdatesFollowEveryChangeBetweenFrames) {
  std::vector<std::string> log;
  World world;
  SceneObject& root = world.CreateRoot("R");
  Probe& a = AddProbe(root.CreateChild("A"), log);
  SceneObject& b = root.CreateChild("B");
  AddProbe(b, log);
  world.UpdateBehaviours();
  log.clear();
  auto frame = [&] {
    log.clear();
    world.UpdateBehaviours();
    return log;
  };
  using Log = std::vector<std::string>;
  EXPECT_EQ(frame(), (Log{"A:Update", "B:Update"}));

  b.SetActive(false);
  a.SetEnabled(false);
  SceneObject& c = root.CreateChild("C");
  AddProbe(c, log);
  EXPECT_EQ(frame(), (Log{"C:Start", "C:Update"})) << "inactive, disabled and added";
  EXPECT_EQ(frame(), (Log{"C:Update"}));

  b.SetActive(true);
  a.SetEnabled(true);
  b.SetSiblingIndex(0);
  EXPECT_EQ(frame(), (Log{"B:Update", "A:Update", "C:Update"})) << "back, and in the new order";

  c.Destroy();
  world.FlushDestroyed();
  EXPECT_EQ(frame(), (Log{"B:Update", "A:Update"})) << "a freed behaviour is never reached";
}

TEST(SceneTree, CloneCopiesTheSubtreeAsLastChildKeepingLocalValues) {
  World world;
  SceneObject& parent = world.CreateRoot("List");
  SceneObject& slot = parent.CreateChild("slot");
  parent.CreateChild("footer");
  slot.rectTransform().SetAnchoredPosition({5, 7});
  slot.rectTransform().SetLocalScale({2, 2, 1});
  slot.SetTag("EditorOnly");
  Text& label = slot.CreateChild("label").AddComponent<Text>();
  label.SetText("hello");
  slot.child(0)->SetActive(false);

  SceneObject* copy = slot.Clone(&parent);
  ASSERT_NE(copy, nullptr);
  // Index 2 comes after slot at 0 and footer at 1: the copy goes to the end, not next to its
  // source.
  EXPECT_EQ(parent.child(2), copy);
  EXPECT_EQ(copy->name(), "slot");
  EXPECT_EQ(copy->tag(), "EditorOnly");
  EXPECT_EQ(copy->rectTransform().anchoredPosition(), (Vec2{5, 7}));
  EXPECT_EQ(copy->rectTransform().localScale(), (Vec3{2, 2, 1}));
  SceneObject* copiedLabel = copy->Find("label");
  ASSERT_NE(copiedLabel, nullptr);
  EXPECT_FALSE(copiedLabel->activeSelf());
  EXPECT_EQ(copiedLabel->GetComponent<Text>()->text(), "hello");
  EXPECT_NE(copiedLabel->GetComponent<Text>(), &label);
}

TEST(SceneTree, GetComponentAllIsDepthFirstPreOrderIncludingInactive) {
  auto root = std::make_unique<SceneObject>("r");
  root->AddComponent<Text>().SetText("r");
  SceneObject& a = root->CreateChild("a");
  a.SetActive(false);
  a.CreateChild("a1").AddComponent<Text>().SetText("a1");
  // Added after a1's Text on purpose: the result still lists a before a1, because the order
  // follows the tree and not the time of adding.
  a.AddComponent<Text>().SetText("a");
  root->CreateChild("b").AddComponent<Text>().SetText("b");
  std::string order;
  for (Text* t : root->GetComponentAll<Text>()) order += t->text() + " ";
  EXPECT_EQ(order, "r a a1 b ");
}

TEST(SceneTree, SetParentKeepsTheWorldPosition) {
  World world;
  SceneObject& a = world.CreateRoot("a");
  a.rectTransform().SetAnchoredPosition({100, 0});
  SceneObject& b = world.CreateRoot("b");
  b.rectTransform().SetAnchoredPosition({-50, 20});
  b.rectTransform().SetLocalScale({2, 2, 1});
  SceneObject& moving = a.CreateChild("moving");
  moving.rectTransform().SetAnchoredPosition({10, 10});
  Vec2 before = moving.rectTransform().position();

  moving.SetParent(&b);
  EXPECT_EQ(moving.parent(), &b);
  Vec2 after = moving.rectTransform().position();
  EXPECT_NEAR(after.x, before.x, 1e-3);
  EXPECT_NEAR(after.y, before.y, 1e-3);
  // The new parent scales by 2, so the local scale becomes 0.5 and the product stays 1.
  EXPECT_NEAR(moving.rectTransform().lossyScale().x, 1, 1e-5);

  // With false the local values are carried over untouched, so the 0.5 from the previous move
  // remains under a parent that no longer doubles it.
  moving.SetParent(&a, false);
  EXPECT_EQ(moving.rectTransform().localScale().x, 0.5f) << "local values kept";
}

TEST(SceneTree, TreesCannotGrowPastTheDepthBound) {
  test::LogProbe log;
  World world;
  SceneObject* deepest = &world.CreateRoot("r");
  // Counts from 2 because the root is level 1; deepest ends on the last level allowed.
  for (int level = 2; level <= SceneObject::kMaxDepth; ++level) deepest = &deepest->CreateChild("n");
  EXPECT_THROW(deepest->CreateChild("one too many"), std::length_error);
  EXPECT_EQ(deepest->childCount(), 0u);

  // A template of three levels fits three levels below the bound, not two.
  auto slot = std::make_unique<SceneObject>("slot");
  slot->CreateChild("a").CreateChild("b");
  // Three steps above level 64 is level 61, so the copy fills levels 62, 63 and 64. Its child(0)
  // is on level 62, where the same template would need level 65.
  SceneObject* roomy = deepest->parent()->parent()->parent();
  EXPECT_NE(slot->Clone(roomy), nullptr);
  try {
    slot->Clone(roomy->child(0));
    ADD_FAILURE() << "cloned past the bound";
  } catch (const std::length_error& e) {
    EXPECT_NE(std::string(e.what()).find("deeper than 64 levels"), std::string::npos) << e.what();
  }
  // The one child is the next link of the original chain.
  EXPECT_EQ(roomy->child(0)->childCount(), 1u) << "nothing was added";

  // Moving a subtree under a deep object is refused the same way, and nothing moves.
  SceneObject& other = world.CreateRoot("other");
  SceneObject& moving = other.CreateChild("m");
  moving.CreateChild("m1");
  // The target is on level 63, so m would fit on 64 but m1 would land on 65. Unlike CreateChild()
  // and Clone(), SetParent() reports this on the log instead of throwing.
  moving.SetParent(deepest->parent());
  EXPECT_EQ(moving.parent(), &other);
  EXPECT_TRUE(log.Contains("SceneObject: m under r/n/"));
}

}  // namespace
}  // namespace lm
