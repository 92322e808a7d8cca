/*
 * Feeds scene and template JSON to LayoutLoader, directly or through Resources, and checks the
 * objects, references and listeners it builds and the errors it reports. Tests on inline JSON
 * mostly pass a Registries to the loader, which supplies the known component kinds and listener
 * calls; tests on files first point the assets root at a folder with FixtureAssets. A LayoutResult
 * carries roots and errors side by side, so a test checks ok() before it relies on the roots, or
 * compares the errors and may still find objects that could be read.
 */
#include "FixtureAssets.h"
#include "support/LogProbe.h"
#include "support/TempDir.h"

#include "engine/io/LayoutLoader.h"
#include "engine/io/Resources.h"
#include "engine/platform/DevLog.h"
#include "engine/scene/Button.h"
#include "engine/scene/CallRegistry.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/EngineKinds.h"
#include "engine/scene/Image.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/Text.h"
#include "engine/scene/Toggle.h"
#include "engine/scene/ToggleGroup.h"
#include "engine/scene/World.h"
#include "engine/io/ResourceLookup.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

namespace lm {
namespace {

// A game component as the game would register one: an enum, a number and an object reference.
class Marker final : public ComponentOf<Marker, Behaviour> {
 public:
  // The name a file gives as "kind" to get this component.
  static constexpr std::string_view kKind = "Marker";
  enum class Mode { Open, Click };
  Mode mode = Mode::Open;
  float weight = 0;
  SceneObject* target = nullptr;
  int pokes = 0;
  // A copied component still points at the original's object. Mapping the pointer to its
  // counterpart in the clone is what makes a clone's target its own child.
  void RemapReferences(const CloneMap& map) override { target = map.Map(target); }
};

// Tests declare this ahead of their loader, so the registries outlive the loader that is given
// them.
struct Registries {
  ComponentRegistry kinds;
  CallRegistry calls;
  Registries() {
    // The engine's kinds and calls go in as well, so a test file can mix Marker with Button, Image
    // or Toggle.
    EngineKinds::RegisterKinds(kinds);
    EngineKinds::RegisterCalls(calls);
    // The names stand in the order of the enumerators: "Open" is Mode::Open and "Click" is
    // Mode::Click. A new mode needs its name at the same place in this list.
    kinds.Register<Marker>()
        .Enum("mode", &Marker::mode, {"Open", "Click"})
        .Field("weight", &Marker::weight)
        .Field("target", &Marker::target);
    calls.RegisterComponentCall<Marker>("Marker.Poke", CallArgType::None, {},
                                        [](Marker& m, const CallArg&) { ++m.pokes; });
  }
};

TEST(LayoutFile, BuildsObjectsComponentsAndListeners) {
  // Declared before res, so the root is set when Resources is built and put back only after it is
  // gone.
  FixtureAssets assets;
  Resources res;
  LayoutResult r = res.ReadScene("Menu");
  ASSERT_TRUE(r.ok()) << r.errors.front();
  ASSERT_EQ(r.roots.size(), 2u);
  SceneObject& menu = *r.roots[0];
  // A root tagged EditorOnly is read like the others and keeps its tag; the loader does not drop
  // it.
  EXPECT_EQ(r.roots[1]->tag(), "EditorOnly");

  SceneObject* btn = menu.Find("btn_open");
  ASSERT_NE(btn, nullptr);
  EXPECT_EQ(btn->rectTransform().anchoredPosition(), (Vec2{20, -20}));
  EXPECT_EQ(btn->rectTransform().pivot(), (Vec2{0, 1}));
  ASSERT_NE(btn->GetComponent<Image>()->sprite(), nullptr);
  EXPECT_EQ(btn->GetComponent<Image>()->sprite()->name(), "red_box");
  Text* label = menu.Find("btn_open/Text")->GetComponent<Text>();
  EXPECT_EQ(label->text(), "Open");
  EXPECT_EQ(label->alignment(), TextAnchor::MiddleCenter);
  EXPECT_EQ(label->color(), (Color{255, 255, 255, 255}));

  // Find returns inactive objects too. The panel starts hidden, so the click below can only show
  // it through the listener read from the file.
  SceneObject* panel = menu.Find("pnl_job");
  EXPECT_FALSE(panel->activeSelf());
  EXPECT_EQ(panel->tag(), "Panel");
  btn->GetComponent<Button>()->onClick().Invoke();
  EXPECT_TRUE(panel->activeSelf());
}

TEST(LayoutFile, GameKindsReadTheirFieldsAndCalls) {
  Registries reg;
  // The empty lookup is enough here, as the file names no sprite, font or clip.
  LayoutLoader loader(reg.kinds, reg.calls, {});
  // The root has no "name", so it takes the last argument, "m". Targets are paths from the object
  // that holds the component: "child" is its child and "." the object itself. "child" is named
  // before the children are listed, so references can only be resolved once the children exist.
  LayoutResult r = loader.ReadTemplate("Prefabs/Test/m.json", R"({
    "components": [ { "kind": "Marker", "mode": "Click", "weight": 2.5, "target": "child",
                      "enabled": false },
                    { "kind": "Button", "listeners": [
                      { "event": "onClick", "target": ".", "call": "Marker.Poke" } ] } ],
    "children": [ { "name": "child" } ] })", "m");
  ASSERT_TRUE(r.ok()) << r.errors.front();
  SceneObject& m = *r.roots[0];
  EXPECT_EQ(m.name(), "m");
  Marker* marker = m.GetComponent<Marker>();
  EXPECT_EQ(marker->mode, Marker::Mode::Click);
  EXPECT_EQ(marker->weight, 2.5f);
  EXPECT_EQ(marker->target, m.child(0));
  EXPECT_FALSE(marker->enabled());

  // A clone's references and file listeners point into the clone.
  auto copy = m.CloneDetached();
  EXPECT_EQ(copy->GetComponent<Marker>()->target, copy->child(0));
  // Invoking the copy's button must poke the copy's Marker and leave the original's count at 0,
  // which shows that the listener's target was moved over as well.
  copy->GetComponent<Button>()->onClick().Invoke();
  EXPECT_EQ(copy->GetComponent<Marker>()->pokes, 1);
  EXPECT_EQ(marker->pokes, 0);
}

TEST(LayoutFile, ClonedSlotsJoinTheGroupAndDriveTheirOwnPanels) {
  test::LogProbe quiet;
  FixtureAssets assets;
  Resources res;
  World world;
  SceneObject* list = res.LoadTemplate("Prefabs/Slots/list")->Clone(nullptr);
  EXPECT_EQ(list, nullptr) << "a template sits outside any world";
  // A detached clone has no world yet; AddRoot puts it into one. From then on its children can be
  // cloned in place, as the slot is below.
  list = &world.AddRoot(res.LoadTemplate("Prefabs/Slots/list")->CloneDetached());
  ToggleGroup& group = *list->GetComponent<ToggleGroup>();
  SceneObject* a = list->child(0);
  // The copy must register with the group of the list it is put under, giving two toggles, and its
  // listener and check graphic must be its own.
  SceneObject* b = a->Clone(list);
  ASSERT_EQ(group.toggles().size(), 2u);

  a->GetComponent<Toggle>()->SetIsOn(true);
  // Switching b on makes the group switch a off, which runs a's listener and hides a's own detail
  // panel while b's is shown.
  b->GetComponent<Toggle>()->SetIsOn(true);
  EXPECT_FALSE(a->GetComponent<Toggle>()->isOn());
  EXPECT_FALSE(a->Find("detail")->activeSelf()) << "the group switched a off, its listener ran";
  EXPECT_TRUE(b->Find("detail")->activeSelf());
  // The check graphics show the new state at once: no world update runs between the switch and
  // these checks.
  EXPECT_EQ(a->Find("check")->GetComponent<Image>()->fade(), 0.0f);
  EXPECT_EQ(b->Find("check")->GetComponent<Image>()->fade(), 1.0f);
}

TEST(LayoutFile, ErrorsNameTheFileAndTheObjectPath) {
  test::LogProbe quiet;
  FixtureAssets assets;
  Resources res;
  LayoutResult r = res.ReadScene("Broken");
  const char* expected[] = {
      "Scenes/Broken.json: Broken/a: unknown component kind \"Sparkle\"",
      "Scenes/Broken.json: Broken/b: Image: unknown field \"colour\"",
      "Scenes/Broken.json: Broken/c: Image: \"fillAmount\": expected number (got \"full\")",
      "Scenes/Broken.json: Broken/f: Image: \"sprite\": unknown sprite \"no_such_sprite\"",
      "Scenes/Broken.json: Broken/g: unknown key \"size\"",
      "Scenes/Broken.json: Broken/d: Button: listener 0 (onClick): target \"../nope\" not found",
      "Scenes/Broken.json: Broken/e: Button: listener 0 (onClick): Toggle.SetIsOn needs a Toggle on Broken",
  };
  for (const char* e : expected) {
    // Looked up by value, so the order of the errors is free; the count below then rules out extra
    // ones. All seven come from one read, so an error in one object does not stop the others from
    // being read.
    EXPECT_NE(std::find(r.errors.begin(), r.errors.end(), e), r.errors.end()) << "missing: " << e;
  }
  EXPECT_EQ(r.errors.size(), std::size(expected));
  ASSERT_EQ(r.roots.size(), 1u) << "what could be read is still there";
  // An unknown key is reported, but the object that carries it is still built.
  EXPECT_NE(r.roots[0]->Find("g"), nullptr);
}

TEST(LayoutFile, RejectsMalformedFilesAndListeners) {
  test::LogProbe quiet;
  Registries reg;
  LayoutLoader loader(reg.kinds, reg.calls, {});
  // The error is just the start of the first message, which leaves out details such as the parse
  // offset or the list of allowed values. An object without a name is given by its index, as in
  // "child 0", after the path of its parent if it has one.
  struct Case {
    const char* json;
    const char* error;
  } cases[] = {
      {R"({"roots": [ {"name": "x",)", "t.json: JSON error at offset"},
      {R"({"root": []})", "t.json: unknown key \"root\""},
      {R"({"roots": [ {"children": [ {"active": true} ]} ]})", "t.json: root 0 has no \"name\""},
      {R"({"roots": [ {"name": "x", "children": [ {"active": 1} ]} ]})", "t.json: x: child 0 has no \"name\""},
      {R"({"roots": [ {"name": "x", "active": "yes"} ]})", "t.json: x: \"active\" must be a bool"},
      {R"({"roots": [ {"name": "x", "rect": {"pivot": [1]}} ]})", "t.json: x: rect: \"pivot\" must be [x, y]"},
      {R"({"roots": [ {"name": "x", "components": [ {"kind": "Image"}, {"kind": "Image"} ]} ]})",
       "t.json: x: a second Image"},
      {R"({"roots": [ {"name": "x", "components": [ {"kind": "Text", "alignment": "Middle"} ]} ]})",
       "t.json: x: Text: \"alignment\": expected one of"},
      {R"({"roots": [ {"name": "x", "components": [ {"kind": "Button", "listeners": [
          {"event": "onTap", "target": ".", "call": "SetActive"} ]} ]} ]})",
       "t.json: x: Button: listener 0: no event \"onTap\""},
      {R"({"roots": [ {"name": "x", "components": [ {"kind": "Button", "listeners": [
          {"event": "onClick", "target": ".", "call": "Explode"} ]} ]} ]})",
       "t.json: x: Button: listener 0: unknown call \"Explode\""},
      {R"({"roots": [ {"name": "x", "components": [ {"kind": "Button", "listeners": [
          {"event": "onClick", "target": ".", "call": "SetActive", "arg": "on"} ]} ]} ]})",
       "t.json: x: Button: listener 0: SetActive takes a bool, not a string"},
      {R"({"roots": [ {"name": "x", "components": [ {"kind": "Image", "enabled": 0} ]} ]})",
       "t.json: x: Image: \"enabled\" must be a bool"},
      {R"({"roots": [ {"name": "x", "components": [ {"kind": "Toggle", "group": "."} ]} ]})",
       "t.json: x: Toggle: \"group\": no ToggleGroup on x"},
  };
  for (const Case& c : cases) {
    LayoutResult r = loader.ReadScene("t.json", c.json);
    ASSERT_FALSE(r.errors.empty()) << c.json;
    // rfind with position 0 can match only at the start, so this is a prefix test.
    EXPECT_EQ(r.errors.front().rfind(c.error, 0), 0u) << r.errors.front();
  }
}

TEST(LayoutFile, DynamicListenerArgumentsFollowTheEventValue) {
  Registries reg;
  LayoutLoader loader(reg.kinds, reg.calls, {});
  // Without an "arg" the call gets the event's own value, so "pnl" follows the toggle. With "arg":
  // true it gets true each time, so "always" also stays on when the toggle goes off. It starts
  // inactive, so being on shows that its listener ran.
  LayoutResult r = loader.ReadScene("t.json", R"({"roots": [ {"name": "tab",
    "components": [ {"kind": "Toggle", "listeners": [
      {"event": "onValueChanged", "target": "pnl", "call": "SetActive"},
      {"event": "onValueChanged", "target": "always", "call": "SetActive", "arg": true} ]} ],
    "children": [ {"name": "pnl"}, {"name": "always", "active": false} ]} ]})");
  ASSERT_TRUE(r.ok()) << r.errors.front();
  SceneObject& tab = *r.roots[0];
  tab.GetComponent<Toggle>()->SetIsOn(true);
  EXPECT_TRUE(tab.Find("pnl")->activeSelf());
  tab.GetComponent<Toggle>()->SetIsOn(false);
  EXPECT_FALSE(tab.Find("pnl")->activeSelf());
  EXPECT_TRUE(tab.Find("always")->activeSelf());
}

// `levels` objects, each the only child of the one before ("n/n/.../n").
std::string Chain(int levels) {
  // Two levels give {"name": "n", "children": [{"name": "n", "children": []}]}: the innermost
  // object has an empty list. Each level of objects costs two levels of JSON, the object and its
  // array.
  std::string s;
  for (int i = 0; i < levels; ++i) s += R"({"name": "n", "children": [)";
  for (int i = 0; i < levels; ++i) s += "]}";
  return s;
}

TEST(LayoutFile, NestingIsBoundedWithALoadErrorNamingTheDepth) {
  test::LogProbe quiet;
  Registries reg;
  LayoutLoader loader(reg.kinds, reg.calls, {});
  // The two limits are met separately. 65 objects are about 130 levels of JSON, well under 256, so
  // the object limit of 64 answers; 100000 objects break the JSON limit first.
  struct Case {
    int levels;
    const char* error;  // empty: the file reads cleanly
  } cases[] = {
      {SceneObject::kMaxDepth, ""},
      {SceneObject::kMaxDepth + 1, ": children nested deeper than 64 levels"},
      {100000, "t.json: JSON nested deeper than 256 levels"},
  };
  for (const Case& c : cases) {
    for (bool scene : {true, false}) {
      // A scene wraps the chain in "roots" and a template is the chain itself. The wrapper does
      // not count as an object level, so both accept exactly kMaxDepth.
      LayoutResult r = scene ? loader.ReadScene("t.json", R"({"roots": [)" + Chain(c.levels) + "]}")
                             : loader.ReadTemplate("t.json", Chain(c.levels), "n");
      SCOPED_TRACE(std::to_string(c.levels) + (scene ? " in a scene" : " in a template"));
      if (*c.error == 0) {
        EXPECT_TRUE(r.ok()) << r.errors.front();
        continue;
      }
      // Just one error, however many levels lie beyond the limit.
      ASSERT_EQ(r.errors.size(), 1u);
      // Searched anywhere in the message, because the object's path can stand between the file
      // name and this text. The next check pins the file name to the start.
      EXPECT_NE(r.errors[0].find(c.error), std::string::npos) << r.errors[0];
      EXPECT_EQ(r.errors[0].rfind("t.json: ", 0), 0u) << r.errors[0];
    }
  }
  // A value nested deep inside a field is refused the same way before anything walks it.
  LayoutResult deepValue = loader.ReadScene(
      "t.json", R"({"roots": [ {"name": "x", "components": [ {"kind": "Image", "fillAmount": )" +
                    std::string(100000, '[') + std::string(100000, ']') + "} ]} ]}");
  // fillAmount wants a number, but the depth error is the only one: the value is refused before
  // its type is looked at.
  ASSERT_EQ(deepValue.errors.size(), 1u);
  EXPECT_EQ(deepValue.errors[0], "t.json: JSON nested deeper than 256 levels");
}

TEST(LayoutFile, ButtonsThatClickEachOtherEndWithAnErrorNotAStackOverflow) {
  Registries reg;
  LayoutLoader loader(reg.kinds, reg.calls, {});
  LayoutResult r = loader.ReadScene("t.json", R"({"roots": [ {"name": "x", "children": [
    {"name": "a", "components": [ {"kind": "Button", "listeners": [
      {"event": "onClick", "target": "../b", "call": "Button.Click"} ]} ]},
    {"name": "b", "components": [ {"kind": "Button", "listeners": [
      {"event": "onClick", "target": "../a", "call": "Button.Click"} ]} ]} ]} ]})");
  ASSERT_TRUE(r.ok()) << r.errors.front();
  // Each listener is valid by itself, so the file loads without errors and the loop shows only
  // when it runs: a clicks b, b clicks a, until the engine throws.
  EXPECT_THROW(r.roots[0]->Find("a")->GetComponent<Button>()->onClick().Invoke(), std::runtime_error);
}

TEST(LayoutFile, ResourceNamesThatLeaveTheAssetsFolderAreLoadErrorsAndNeverLookedUp) {
  test::LogProbe quiet;
  Registries reg;
  std::vector<std::string> asked;
  // Records each name that reaches a lookup and finds nothing. It returns a plain nullptr, so the
  // three wrappers below give it the pointer type that each lookup needs.
  auto ask = [&asked](std::string_view n) {
    asked.emplace_back(n);
    return nullptr;
  };
  ResourceLookup lookup{[&](std::string_view n) -> const Sprite* { return ask(n); },
                        [&](std::string_view n) -> const Font* { return ask(n); },
                        [&](std::string_view n) -> const AudioClip* { return ask(n); }};
  LayoutLoader loader(reg.kinds, reg.calls, lookup);
  // The names leave the folder in different ways: absolute paths, a path that starts with "..",
  // and "Audio/../../secret", which enters a folder, returns to the root and then climbs one step
  // above it.
  struct Case {
    const char* component;
    const char* error;
  } cases[] = {
      {R"({"kind": "AudioSource", "clip": "/etc/passwd"})",
       R"(t.json: x: AudioSource: "clip": audio clip "/etc/passwd" is not a path inside the assets folder)"},
      {R"({"kind": "AudioSource", "clip": "Audio/../../secret"})",
       R"(t.json: x: AudioSource: "clip": audio clip "Audio/../../secret" is not a path inside the assets folder)"},
      {R"({"kind": "Text", "font": "../../../home/x/font"})",
       R"(t.json: x: Text: "font": font "../../../home/x/font" is not a path inside the assets folder)"},
      {R"({"kind": "Image", "sprite": "/tmp/evil"})",
       R"(t.json: x: Image: "sprite": sprite "/tmp/evil" is not a path inside the assets folder)"},
  };
  for (const Case& c : cases) {
    LayoutResult r = loader.ReadScene(
        "t.json", std::string(R"({"roots": [ {"name": "x", "components": [ )") + c.component + "]}]}");
    ASSERT_EQ(r.errors.size(), 1u) << c.component;
    EXPECT_EQ(r.errors[0], c.error);
  }
  // asked.front() is evaluated only when the check fails, and then the list has an entry.
  EXPECT_TRUE(asked.empty()) << "looked up: " << asked.front();

  // A path that climbs back inside is an ordinary name.
  LayoutResult inside = loader.ReadScene(
      "t.json", R"({"roots": [ {"name": "x", "components": [ {"kind": "AudioSource", "clip": "Audio/../Audio/tick"} ]} ]})");
  // The name is looked up once and exactly as written, not shortened to "Audio/tick".
  EXPECT_EQ(asked, (std::vector<std::string>{"Audio/../Audio/tick"}));
}

TEST(LayoutFile, ResourcesOutsideTheAssetsFolderAreNotOpened) {
  test::LogProbe log;
  test::TempDir dir;
  // The files outside really exist, so a nullptr for them below does not come from a missing file.
  dir.Write("outside/loud.wav", "RIFF");
  dir.Write("outside/Evil.json", R"({"name": "Evil", "family": "Noto Sans CJK KR", "style": "Regular", "lang": "ko"})");
  dir.Write("assets/Audio/ok.wav", "RIFF");
  std::filesystem::create_directories(dir.path() / "outside/sub");
  // Three ".." from this folder lead to the temporary folder itself, so "../../../outside/Evil"
  // would reach the JSON written above if it were simply joined on.
  std::filesystem::create_directories(dir.path() / "assets/Locale/Font");
  // A linked folder: its ".." is the link target's parent, outside.
  std::filesystem::create_directory_symlink(dir.path() / "outside/sub", dir.path() / "assets/Audio/sub");
  FixtureAssets assets(dir.path() / "assets");
  Resources res;
  EXPECT_NE(res.LoadClip("Audio/ok"), nullptr);
  // Worked out on the text, the name becomes "Audio/ok", which exists. Followed on disk, "sub/.."
  // would be the outside folder, which has no ok.wav.
  EXPECT_NE(res.LoadClip("Audio/sub/../ok"), nullptr) << "a \"..\" inside is worked out on the text";
  EXPECT_EQ(res.LoadClip((dir.path() / "outside/loud").string()), nullptr);
  EXPECT_EQ(res.LoadClip("../outside/loud"), nullptr);
  // The reverse case: on disk this would reach outside/loud.wav through the link, but as text it
  // is "Audio/loud", which the assets folder does not have.
  EXPECT_EQ(res.LoadClip("Audio/sub/../loud"), nullptr);
  EXPECT_EQ(res.FindFont("../../../outside/Evil"), nullptr);
  // The message repeats the name as it was asked for, so the log shows which reference has to be
  // changed.
  EXPECT_TRUE(log.Contains("Resource: ../outside/loud is not a path inside the assets folder"));
}

}  // namespace
}  // namespace lm
