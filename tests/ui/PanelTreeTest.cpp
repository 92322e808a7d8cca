// Panel binding by path, field order, child lists, the tree walks and slot arrays.

#include <gtest/gtest.h>

#include "engine/scene/Image.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Text.h"
#include "engine/scene/World.h"
#include "support/LogProbe.h"
#include "ui/ChildLink.h"
#include "ui/ExtensionOfSceneObject.h"
#include "ui/PanelBase.h"

namespace lm {
namespace {

std::vector<std::string>* g_trace = nullptr;

class Traced : public PanelBase {
 public:
  std::string label;
  void OnStart() override { g_trace->push_back("start " + label); }
  void OnUpdate() override { g_trace->push_back("update " + label); }
  void OnOpened() override { g_trace->push_back("open " + label); }
};

class Leaf : public Traced {
 public:
  Leaf() { label = "leaf"; }
};

class PanelA : public Traced {
 public:
  PanelA() { label = "A"; }
  std::unique_ptr<Leaf> a1 = std::make_unique<Leaf>();

 protected:
  void Widgets(WidgetFields& w) override {
    w("a1", a1);
    Traced::Widgets(w);
  }
};

class BasePanel : public Traced {
 public:
  std::unique_ptr<Leaf> baseChild = std::make_unique<Leaf>();
  Text* baseText = nullptr;

 protected:
  void Widgets(WidgetFields& w) override {
    w("b/base", baseChild);
    w("b/base", baseText);
    Traced::Widgets(w);
  }
};

class RootPanel : public BasePanel {
 public:
  RootPanel() { label = "root"; }
  std::unique_ptr<PanelA> a = std::make_unique<PanelA>();
  std::unique_ptr<Leaf> b = std::make_unique<Leaf>();
  Text* self = nullptr;
  std::vector<std::unique_ptr<Leaf>> slots;
  std::vector<Text*> texts;
  std::vector<SceneObject*> objects;
  SceneObject* missing = nullptr;
  double unsupported = 1.5;

 protected:
  void Widgets(WidgetFields& w) override {
    w("a", a);
    w("b", b);
    w("", self);
    w("list", slots);
    w("list", texts);
    w("list", objects);
    w("nope/none", missing);
    w("a", unsupported);
    BasePanel::Widgets(w);
  }
};

class PanelTreeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    g_trace = &trace;
    SceneObject& root = world.CreateRoot("Root");
    root.AddComponent<Text>();
    root.CreateChild("a").CreateChild("a1");
    SceneObject& b = root.CreateChild("b");
    b.CreateChild("base").AddComponent<Text>();
    SceneObject& list = root.CreateChild("list");
    for (int i = 0; i < 4; ++i) {
      SceneObject& slot = list.CreateChild("slot (" + std::to_string(i) + ")");
      if (i != 2) slot.AddComponent<Text>();
    }
    list.child(3)->SetActive(false);
    ExtensionOfSceneObject::SetWorld(&world);
  }
  void TearDown() override {
    ExtensionOfSceneObject::SetWorld(nullptr);
    g_trace = nullptr;
  }

  World world;
  std::vector<std::string> trace;
  test::LogProbe log;
};

TEST_F(PanelTreeTest, BindsByPathInFieldOrderAndReportsProblems) {
  RootPanel root;
  const auto problems = PanelBase::Util::ResetRoot(root, "Root");
  ASSERT_EQ(root.sceneObject(), world.FindRoot("Root"));
  EXPECT_EQ(root.a->sceneObject()->name(), "a");
  EXPECT_EQ(root.a->a1->sceneObject()->Path(), "Root/a/a1");
  EXPECT_EQ(root.self, root.sceneObject()->GetComponent<Text>());
  ASSERT_EQ(root.slots.size(), 4u);  // inactive children count
  EXPECT_EQ(root.slots[3]->sceneObject()->name(), "slot (3)");
  EXPECT_EQ(root.texts.size(), 3u);  // the child without a text is skipped
  EXPECT_EQ(root.objects.size(), 4u);
  EXPECT_EQ(root.baseText, root.baseChild->sceneObject()->GetComponent<Text>());
  EXPECT_EQ(root.missing, nullptr);
  EXPECT_EQ(root.unsupported, 1.5);
  ASSERT_EQ(problems.size(), 2u);
  EXPECT_NE(problems[0].find("\"nope/none\": not found"), std::string::npos) << problems[0];
  EXPECT_NE(problems[1].find("unsupported field type double"), std::string::npos) << problems[1];
  EXPECT_TRUE(log.Contains("unsupported field type double"));
}

TEST_F(PanelTreeTest, StartAndUpdateWalkThePreOrderOfTheFieldOrder) {
  RootPanel root;
  PanelBase::Util::ResetRoot(root, "Root");
  root.a->label = "A";
  root.a->a1->label = "A1";
  root.b->label = "B";
  for (std::size_t i = 0; i < root.slots.size(); ++i) root.slots[i]->label = "S" + std::to_string(i);
  root.baseChild->label = "base";
  root.sceneObject()->SetActive(false);  // hidden panels are updated too
  PanelBase::Util::InitRoot(root);
  const std::vector<std::string> starts = {"start root", "start A", "start A1", "start B", "start S0",
                                           "start S1", "start S2", "start S3", "start base"};
  EXPECT_EQ(trace, starts);
  trace.clear();
  PanelBase::Util::UpdateRoot(root);
  ASSERT_EQ(trace.size(), starts.size());
  EXPECT_EQ(trace[2], "update A1");
  EXPECT_EQ(root.children().size(), 7u);
}

TEST_F(PanelTreeTest, MissingSubPanelCannotStart) {
  world.FindRoot("Root")->child(0)->SetName("renamed");
  RootPanel root;
  PanelBase::Util::ResetRoot(root, "Root");
  EXPECT_EQ(root.a, nullptr);
  EXPECT_THROW(PanelBase::Util::InitRoot(root), std::logic_error);
}

TEST_F(PanelTreeTest, ResizeArrayPanelReusesClosesAndClones) {
  RootPanel root;
  PanelBase::Util::ResetRoot(root, "Root");
  PanelBase::Util::InitRoot(root);
  SceneObject& list = *world.FindRoot("Root")->Find("list");
  list.child(0)->rectTransform().SetLocalScale({2, 2, 1});

  trace.clear();
  PanelBase::Util::ResizeArrayPanel(root.slots, 3);
  EXPECT_EQ(root.slots.size(), 4u);
  EXPECT_FALSE(root.slots[3]->sceneObject()->activeSelf());
  EXPECT_EQ(trace, (std::vector<std::string>{"open leaf", "open leaf", "open leaf"}));

  trace.clear();
  PanelBase::Util::ResizeArrayPanel(root.slots, 6);
  ASSERT_EQ(root.slots.size(), 6u);
  EXPECT_EQ(list.childCount(), 6u);
  EXPECT_EQ(list.child(5), root.slots[5]->sceneObject());
  EXPECT_EQ(list.child(4)->rectTransform().localScale().x, 2.0f);
  EXPECT_EQ(std::count(trace.begin(), trace.end(), "start leaf"), 2);
  EXPECT_EQ(std::count(trace.begin(), trace.end(), "open leaf"), 6);
  for (const auto& s : root.slots) EXPECT_TRUE(s->sceneObject()->activeSelf());

  PanelBase::Util::ResizeArrayPanel(root.slots, 0);
  for (const auto& s : root.slots) EXPECT_FALSE(s->sceneObject()->activeSelf());
}

TEST_F(PanelTreeTest, OpenWithoutObjectStillNotifies) {
  Leaf lone;
  lone.Open();
  lone.Close();
  EXPECT_EQ(trace, (std::vector<std::string>{"open leaf"}));
}

}  // namespace
}  // namespace lm

namespace lm {
namespace {

TEST(ChildLinkTest, ResolvesFromTheRootAndKeepsTheOldValueWhenNotFound) {
  World world;
  SceneObject& root = world.CreateRoot("Root");
  SceneObject& title = root.CreateChild("pnl").CreateChild("txt_title");
  title.AddComponent<Text>();
  ChildObjLink obj("pnl/txt_title");
  ChildTextLink text("pnl/txt_title");
  ChildImageLink image("pnl/txt_title");
  obj.Init(&root);
  text.Init(&root);
  image.Init(&root);
  EXPECT_EQ(obj.value(), &title);
  EXPECT_EQ(text.value(), title.GetComponent<Text>());
  EXPECT_EQ(image.value(), nullptr);  // found, but without an image
  SceneObject& other = world.CreateRoot("Other");
  obj.Init(&other);
  text.Init(&other);
  EXPECT_EQ(obj.value(), &title);
  EXPECT_EQ(text.value(), title.GetComponent<Text>());
  ChildObjLink self;
  self.Init(&other);
  EXPECT_EQ(self.value(), &other);
}

}  // namespace
}  // namespace lm
