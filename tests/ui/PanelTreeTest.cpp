// Panel binding by path, field order, child lists, the tree walks, slot arrays, strict binding,
// optional and hand-assigned fields, hooks.

#include <gtest/gtest.h>

#include "engine/scene/Image.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Text.h"
#include "engine/scene/World.h"
#include "support/LogProbe.h"
#include "ui/AssignedField.h"
#include "ui/AssignedRef.h"
#include "ui/ChildLink.h"
#include "ui/ExtensionOfSceneObject.h"
#include "ui/Hook.h"
#include "ui/Widget.h"

namespace lm {
namespace {

// Builds a small scene, binds panel classes to it and checks the resulting widgets, walks, slot
// arrays, markers and hooks. A test usually binds with ResetAll, starts with InitAll, and then
// updates, opens or resizes. Traced panels append their calls to the vector behind this pointer,
// which the fixture sets before each test and clears afterwards. Strict binding is a shared switch
// too, so the fixture saves and restores it.
std::vector<std::string>* g_trace = nullptr;

// The label is read when a call is traced, so a test can rename a panel after binding. The pointer
// is used unchecked, so these calls need the fixture's trace in place.
class Traced : public RootPanelBase {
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
  Widget<Leaf> a1{this, "a1"};
};

class BasePanel : public Traced {
 public:
  Widget<Leaf> baseChild{this, "b/base"};
  // Shares its path with the field above: one object can serve both as a panel and as the source
  // of a component.
  Widget<Text> baseText{this, "b/base"};
};

// C++ constructs the base class's fields first, yet the walks and the declared paths put this
// class's own fields before them.
class RootPanel : public BasePanel {
 public:
  RootPanel() { label = "root"; }
  Widget<PanelA> a{this, "a"};
  Widget<Leaf> b{this, "b"};
  // Without a path the widget takes its component from the panel's own object.
  Widget<Text> self{this};
  // Three arrays read the same parent, and the element type decides which children count: four
  // panels, three texts and four objects.
  WidgetArray<Leaf> slots{this, "list"};
  WidgetArray<Text> texts{this, "list"};
  WidgetArray<SceneObject> objects{this, "list"};
  Widget<SceneObject> maybe{this, "nope/none", WidgetNeed::Optional};
  Widget<Image> maybeImage{this, "a", WidgetNeed::Optional};
};

class PanelTreeTest : public ::testing::Test {
 protected:
  // The resulting tree is Root with a/a1, b/base and four slots under list. Slot 2 has no text and
  // slot 3 is inactive, so array tests can tell skipped children from hidden ones.
  void SetUp() override {
    g_trace = &trace;
    m_oldStrict = PanelBase::Util::StrictBinding();
    PanelBase::Util::SetStrictBinding(true);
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
    PanelBase::Util::SetStrictBinding(m_oldStrict);
    g_trace = nullptr;
  }
  SceneObject& Root() { return *world.FindRoot("Root"); }

  World world;
  std::vector<std::string> trace;
  test::LogProbe log;
  bool m_oldStrict = true;
};

TEST_F(PanelTreeTest, BindsByPathAndAbsentOptionalWidgetsAreNoProblem) {
  RootPanel root;
  const auto problems = root.ResetAll("Root");
  EXPECT_EQ(problems, std::vector<std::string>{});
  ASSERT_EQ(root.sceneObject(), &Root());
  EXPECT_EQ(root.a->a1->sceneObject()->Path(), "Root/a/a1");
  EXPECT_EQ(root.self.get(), Root().GetComponent<Text>());
  ASSERT_EQ(root.slots.size(), 4u);  // inactive children count
  EXPECT_EQ(root.slots[3].sceneObject()->name(), "slot (3)");
  EXPECT_EQ(root.texts.size(), 3u);  // the child without a text is skipped
  EXPECT_EQ(root.objects.size(), 4u);
  EXPECT_EQ(root.baseText.get(), root.baseChild->sceneObject()->GetComponent<Text>());
  EXPECT_FALSE(root.maybe);
  EXPECT_FALSE(root.maybeImage);  // found, but without an image: optional too
  EXPECT_EQ(log.lines, std::vector<std::string>{});
  root.InitAll();
}

// What the layout generator checks its scenes against: required paths in field order, a
// sub-panel's below its own, a slot's below "<array>/*/", optional ones left out.
class Cell : public PanelBase {
 public:
  Widget<Text> label{this, "label"};
  Widget<Image> badge{this, "badge", WidgetNeed::Optional};
};

class Grid : public RootPanelBase {
 public:
  Widget<PanelA> head{this, "a"};
  WidgetArray<Cell> cells{this, "list"};
  Widget<Text> self{this};
};

TEST(DeclaredPathsTest, RequiredPathsInFieldOrderWithSubPanelsAndSlotsBelowTheirOwn) {
  // No scene is bound: the paths come from the declarations alone. The pathless self field adds
  // nothing, and the optional badge is left out below the slots.
  EXPECT_EQ(PanelBase::Util::DeclaredPaths(Grid{}), (std::vector<std::string>{"a", "a/a1", "list", "list/*/label"}));
  // Fields sharing a path each add their own entry, so list appears three times and b/base twice.
  EXPECT_EQ(PanelBase::Util::DeclaredPaths(RootPanel{}),
            (std::vector<std::string>{"a", "a/a1", "b", "list", "list", "list", "b/base", "b/base"}));
}

TEST_F(PanelTreeTest, StartAndUpdateWalkOwnFieldsFirstThenTheBaseClasses) {
  RootPanel root;
  root.ResetAll("Root");
  // Labels are set after ResetAll because the slot panels exist only once the list's children have
  // been bound.
  root.a->label = "A";
  root.a->a1->label = "A1";
  root.b->label = "B";
  for (std::size_t i = 0; i < root.slots.size(); ++i) root.slots[i].label = "S" + std::to_string(i);
  root.baseChild->label = "base";
  Root().SetActive(false);  // hidden panels are updated too
  root.InitAll();
  const std::vector<std::string> starts = {"start root", "start A", "start A1", "start B", "start S0",
                                           "start S1", "start S2", "start S3", "start base"};
  EXPECT_EQ(trace, starts);
  trace.clear();
  root.UpdateAll();
  ASSERT_EQ(trace.size(), starts.size());
  EXPECT_EQ(trace[2], "update A1");
  // The seven are a, b, four slots and baseChild. Text and object widgets are not panels, and a1
  // belongs to a.
  EXPECT_EQ(root.children().size(), 7u);
}

class WrongKindRoot : public RootPanel {
 public:
  Widget<Image> image{this, "b/base"};  // holds a text, not an image
};

// Only two problems are expected: the missing sub-panel is reported once, without a further entry
// for a1 below it, and the optional image on the same path stays silent.
TEST_F(PanelTreeTest, StrictBindingFailsTheStartWithEveryProblemListed) {
  Root().child(0)->SetName("renamed");  // sub-panel "a" is gone
  WrongKindRoot root;
  const auto problems = root.ResetAll("Root");
  ASSERT_EQ(problems.size(), 2u);  // own fields first
  EXPECT_NE(problems[0].find("\"b/base\": has no lm::Image"), std::string::npos) << problems[0];
  EXPECT_NE(problems[1].find("\"a\": not found"), std::string::npos) << problems[1];
  EXPECT_FALSE(root.a);
  try {
    // The binding problems collected by ResetAll surface as an exception at the start, whose text
    // holds both the count and each problem.
    root.InitAll();
    FAIL() << "InitAll started a tree with binding problems";
  } catch (const std::runtime_error& e) {
    EXPECT_NE(std::string(e.what()).find("2 binding problem(s)"), std::string::npos) << e.what();
    EXPECT_NE(std::string(e.what()).find(problems[1]), std::string::npos) << e.what();
  }
  EXPECT_THROW(root.a->Open(), std::logic_error);  // an empty widget throws when used
}

TEST_F(PanelTreeTest, WithoutStrictBindingProblemsAreLoggedAndTheTreeStarts) {
  PanelBase::Util::SetStrictBinding(false);
  Root().child(0)->SetName("renamed");
  RootPanel root;
  root.ResetAll("Root");
  root.InitAll();
  EXPECT_TRUE(log.Contains("\"a\": not found"));
  EXPECT_TRUE(log.Contains("1 binding problem(s)"));
  EXPECT_EQ(trace.front(), "start root");
}

// Rebinding could replace the slot panels while the child list still points at them, so the test
// compares slot 0's address before and after each refused call.
TEST_F(PanelTreeTest, BindingAgainAfterTheStartIsRefusedAndTheChildListStaysValid) {
  RootPanel root;
  root.ResetAll("Root");
  root.InitAll();
  Leaf* slot0 = root.slots.items()[0].get();
  EXPECT_THROW(root.ResetAll("Root"), std::logic_error);
  EXPECT_THROW(PanelBase::Util::ResetRecursive(*root.a), std::logic_error);
  EXPECT_THROW(root.InitAll(), std::logic_error);
  EXPECT_EQ(root.slots.items()[0].get(), slot0);
  EXPECT_EQ(root.children()[2], slot0);  // after a, b
  trace.clear();
  root.UpdateAll();
  // Nine updates: root, a, a1, b, four slots and baseChild, so each panel is still visited once.
  EXPECT_EQ(trace.size(), 9u);

  PanelBase::Util::SetStrictBinding(false);
  // Without strict binding the refusal comes back as a single problem instead of an exception, and
  // the slots are kept.
  EXPECT_EQ(root.ResetAll("Root").size(), 1u);
  EXPECT_EQ(root.slots.items()[0].get(), slot0);
  EXPECT_TRUE(log.Contains("bound again after its start: refused"));
}

TEST_F(PanelTreeTest, ResizeArrayPanelReusesClosesAndClones) {
  RootPanel root;
  root.ResetAll("Root");
  root.InitAll();
  SceneObject& list = *Root().Find("list");
  // A scale set on slot 0 alone shows later whether new slots are cloned from it.
  list.child(0)->rectTransform().SetLocalScale({2, 2, 1});

  trace.clear();
  // Shrinking keeps all four panels and leaves the surplus one inactive. The three slots in use
  // are each opened again.
  root.slots.Resize(3);
  EXPECT_EQ(root.slots.size(), 4u);
  EXPECT_FALSE(root.slots[3].sceneObject()->activeSelf());
  EXPECT_EQ(trace, (std::vector<std::string>{"open leaf", "open leaf", "open leaf"}));

  trace.clear();
  // Growing from four to six adds two clones, which are started once each, while all six slots are
  // opened, including the one hidden before.
  root.slots.Resize(6);
  ASSERT_EQ(root.slots.size(), 6u);
  EXPECT_EQ(list.childCount(), 6u);
  EXPECT_EQ(list.child(5), root.slots[5].sceneObject());
  EXPECT_EQ(list.child(4)->rectTransform().localScale().x, 2.0f);
  EXPECT_EQ(std::count(trace.begin(), trace.end(), "start leaf"), 2);
  EXPECT_EQ(std::count(trace.begin(), trace.end(), "open leaf"), 6);
  for (const auto& s : root.slots) EXPECT_TRUE(s->sceneObject()->activeSelf());

  root.slots.Resize(0);
  for (const auto& s : root.slots) EXPECT_FALSE(s->sceneObject()->activeSelf());
}

TEST_F(PanelTreeTest, FillOpensOneSlotPerEntryAndFillsEachInOrder) {
  RootPanel root;
  root.ResetAll("Root");
  root.InitAll();
  const std::vector<std::string> names = {"x", "y", "z", "w", "v"};
  // Five entries over four slots force one clone, and each callback gets the slot with the same
  // index as its entry.
  root.slots.Fill(names, [](Leaf& slot, const std::string& name) { slot.label = name; });
  ASSERT_EQ(root.slots.size(), 5u);
  for (std::size_t i = 0; i < names.size(); ++i) {
    EXPECT_EQ(root.slots[i].label, names[i]);
    EXPECT_TRUE(root.slots[i].sceneObject()->activeSelf());
  }
  // A shorter list reuses slot 0 and hides the rest.
  root.slots.Fill(std::vector<std::string>{"only"}, [](Leaf& slot, const std::string& name) { slot.label = name; });
  EXPECT_EQ(root.slots[0].label, "only");
  EXPECT_FALSE(root.slots[1].sceneObject()->activeSelf());
}

// A panel that was never bound has no object to activate, yet Open still calls its hook. Close
// must also work, but Traced records nothing for it.
TEST_F(PanelTreeTest, OpenWithoutObjectStillNotifies) {
  Leaf lone;
  lone.Open();
  lone.Close();
  EXPECT_EQ(trace, (std::vector<std::string>{"open leaf"}));
}

// Hand-assigned fields: a marker in the layout names the field of the nearest panel above.
class Sheet : public PanelBase {
 public:
  // The string is what a marker's field text must equal, so renaming one means changing the other.
  Assigned<SceneObject> maxLevelObj{this, "maxLevelObj"};
  Assigned<Text> note{this, "note", WidgetNeed::Optional};
};

class SheetRoot : public RootPanelBase {
 public:
  Widget<Sheet> sheet{this, "b"};
  Widget<SceneObject> marker{this, "b/base"};  // binding by path is unaffected
};

TEST_F(PanelTreeTest, AssignedFieldsAreTakenFromTheirMarkersNotByPath) {
  // The marker sits two levels below b. The object widget on b/base is no panel, so the nearest
  // panel above is the sheet.
  SceneObject& mark = Root().Find("b/base")->CreateChild("deep_marker");
  mark.AddComponent<AssignedRef>().field = "maxLevelObj";
  SheetRoot root;
  EXPECT_EQ(root.ResetAll("Root"), std::vector<std::string>{});
  EXPECT_EQ(root.sheet->maxLevelObj.get(), &mark);
  EXPECT_FALSE(root.sheet->note);
  root.InitAll();
}

TEST_F(PanelTreeTest, AnUnassignedFieldAndAnUnclaimedMarkerAreProblems) {
  Root().Find("a")->AddComponent<AssignedRef>().field = "maxLevelObj";  // not below the sheet
  SheetRoot root;
  const auto problems = root.ResetAll("Root");
  // One misplaced marker gives two problems: the marker finds no field in the root panel above it,
  // and the sheet's required field finds no marker.
  ASSERT_EQ(problems.size(), 2u);
  EXPECT_NE(problems[0].find("Root/a: no panel above declares the field maxLevelObj"), std::string::npos) << problems[0];
  EXPECT_NE(problems[1].find("Root/b / maxLevelObj: no AssignedRef"), std::string::npos) << problems[1];
  EXPECT_THROW(root.InitAll(), std::runtime_error);
  // The sheet itself was bound, so reaching it works; the exception comes from using its empty
  // field.
  EXPECT_THROW(root.sheet->maxLevelObj->SetActive(true), std::logic_error);
}

// Hooks: a row that asks its owner to open something, and the owner that wires the rows in
// its start (or forgets to).
class Row : public PanelBase {
 public:
  Hook<int(int)> onPick{this, "onPick"};
};

// Wiring happens in OnStart because the rows exist only after binding, and the check for unwired
// hooks fails InitAll if it is skipped. The callbacks capture this list, so it must outlive their
// calls.
class RowList : public RootPanelBase {
 public:
  WidgetArray<Row> rows{this, "list"};
  bool wire = true;
  std::vector<int> picked;
  void OnStart() override {
    if (!wire) return;
    for (auto& row : rows.items())
      row->onPick = [this](int i) {
        picked.push_back(i);
        return i * 2;
      };
  }
};

TEST_F(PanelTreeTest, AWiredHookCallsItsOwnerAndAClonedRowTakesSlotZerosWiring) {
  RowList list;
  list.ResetAll("Root");
  list.InitAll();
  // OnStart has already run and does not see rows 4 and 5, so their hooks must come from slot 0.
  // Picking 5 on the last row therefore records 5 and returns 10.
  list.rows.Resize(6);  // two rows cloned after the start
  EXPECT_EQ(list.rows[0].onPick(1), 2);
  EXPECT_EQ(list.rows[5].onPick(5), 10);
  EXPECT_EQ(list.picked, (std::vector<int>{1, 5}));
}

TEST_F(PanelTreeTest, AForgottenWireFailsTheStartNamingEachHook) {
  RowList list;
  list.wire = false;
  list.ResetAll("Root");
  try {
    list.InitAll();
    FAIL() << "an unwired hook must fail the start";
  } catch (const std::runtime_error& e) {
    const std::string what = e.what();
    // Four slots with one hook each give the count of four.
    EXPECT_NE(what.find("4 unwired hook(s)"), std::string::npos) << what;
    EXPECT_NE(what.find("Hook Root/list/slot (3) / onPick is not wired"), std::string::npos) << what;
  }
}

TEST_F(PanelTreeTest, WithoutStrictBindingAForgottenWireIsLoggedAndItsCallThrows) {
  PanelBase::Util::SetStrictBinding(false);
  RowList list;
  list.wire = false;
  list.ResetAll("Root");
  // The tree starts despite the empty hooks. The problem is logged here and thrown with the same
  // text once a hook is called.
  list.InitAll();
  EXPECT_TRUE(log.Contains("Hook Root/list/slot (0) / onPick is not wired"));
  try {
    list.rows[0].onPick(1);
    FAIL() << "calling an empty hook must throw";
  } catch (const std::logic_error& e) {
    EXPECT_STREQ(e.what(), "Hook Root/list/slot (0) / onPick is not wired");
  }
}

}  // namespace
}  // namespace lm

namespace lm {
namespace {

// Each link walks its path from the object passed to Init. The three kinds share one path, so they
// differ only in what they take from the object found.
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
  // The second root has no such path, so both links must still point into the first tree.
  obj.Init(&other);
  text.Init(&other);
  EXPECT_EQ(obj.value(), &title);
  EXPECT_EQ(text.value(), title.GetComponent<Text>());
  // A link made without a path resolves to the given root itself.
  ChildObjLink self;
  self.Init(&other);
  EXPECT_EQ(self.value(), &other);
}

}  // namespace
}  // namespace lm
