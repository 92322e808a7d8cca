// The asset checks: the shipped assets pass, and each kind of fault in a small assets folder is
// reported once, by name.

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <rapidjson/document.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <cstdlib>
#include <fstream>
#include <functional>
#include <set>
#include <stdexcept>
#include <sstream>
#include <string>
#include <vector>

#include "core/AssetCheck.h"
#include "support/TempDir.h"

namespace lm::test {
namespace {

namespace fs = std::filesystem;

// Builds a small assets folder in a temporary directory, runs AssetCheck over it and compares the
// list of violations that comes back. WriteValidAssets lays down a folder that passes; each entry
// of the fault table then changes that folder in one place, so the violation can be traced to the
// change. Sounds, fonts and scenes are copied from the shipped assets, so those must be readable
// for the small folder to pass as well. The scene helpers edit a shipped scene either as text, to
// add a root, or as a parsed document, to take an object out.
std::string Joined(const std::vector<std::string>& lines) {
  std::string out;
  for (const std::string& l : lines) out += l + "\n";
  return out;
}

// A non-empty LM_ASSETS wins; when it is unset or empty, the folder is the assets directory next
// to LM_TEST_DIR.
fs::path ShippedAssets() {
  const char* env = std::getenv("LM_ASSETS");
  return env && *env ? fs::path(env) : fs::path(LM_TEST_DIR) / ".." / "assets";
}

// The bytes of a shipped file.
std::string Shipped(const std::string& relative) {
  // Binary mode keeps sounds byte for byte. A file that cannot be opened gives an empty string,
  // not an exception, so its absence shows only later, in a parse or a check.
  std::ifstream in(ShippedAssets() / relative, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

// A 16x16 PNG made with SDL_image.
const std::string& SmallPng() {
  // The image is made on the first call and kept for the rest of the run. Its bytes are read into
  // memory before the lambda returns, so nothing depends on the temporary file afterwards.
  static const std::string png = [] {
    TempDir dir;
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 16, 16, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(s, nullptr, 0xff8040ffu);
    const std::string file = (dir.path() / "small.png").string();
    IMG_SavePNG(s, file.c_str());
    SDL_FreeSurface(s);
    std::ifstream in(file, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
  }();
  return png;
}

TEST(AssetCheckTest, TheShippedAssetsProvideEverythingTheTablesAndLayoutsName) {
  // The whole list is printed when this fails, one violation a line, so a single run shows them
  // all.
  const std::vector<std::string> violations = AssetCheck(ShippedAssets()).Check();
  EXPECT_TRUE(violations.empty()) << Joined(violations);
}

// The "SVG cut off" fault keeps the first 70 characters of this text, which end inside the rect's
// width attribute ("<rect wid"). Check that cut when changing the text.
constexpr const char* kSvg =
    R"(<svg xmlns="http://www.w3.org/2000/svg" width="8" height="8"><rect width="8" height="8" fill="#ffeedd"/></svg>)";

// The shipped scene `name` ("Lobby", "Room") with `extra` as one more root.
std::string SceneWith(const std::string& name, const std::string& extra) {
  std::string text = Shipped("Scenes/" + name + ".json");
  // The last "]" in the text is taken as the end of the roots array, so no other array may follow
  // it in the file. The comma needs at least one root before it: {"roots":[A]} becomes
  // {"roots":[A,B]}.
  text.insert(text.rfind(']'), "," + extra);
  return text;
}

// The output is compact, so an edited scene loses the shipped file's line layout but keeps its
// members and their order.
std::string Written(const rapidjson::Document& doc) {
  rapidjson::StringBuffer out;
  rapidjson::Writer<rapidjson::StringBuffer> writer(out);
  doc.Accept(writer);
  return out.GetString();
}

// The shipped scene `name` without the object at `path` ("RoomField", "LobbyOverlay/Root/testClear").
std::string SceneWithout(const std::string& name, const std::string& path) {
  rapidjson::Document doc;
  doc.Parse(Shipped("Scenes/" + name + ".json").c_str());
  // Walks down one array per path step, starting at the roots. For "LobbyOverlay/Root/testClear"
  // it finds LobbyOverlay among the roots, Root among its children, and erases testClear from
  // Root's children.
  rapidjson::Value* list = &doc["roots"];
  std::stringstream steps(path);
  for (std::string step; std::getline(steps, step, '/');) {
    rapidjson::Value* found = nullptr;
    for (auto it = list->Begin(); it != list->End(); ++it) {
      // Objects are matched by name alone, and the search does not stop at the first match, so
      // among siblings of the same name the last one is taken.
      if (it->IsObject() && (*it)["name"] == step.c_str()) found = it;
    }
    // A path that no longer exists must fail loudly: returning the scene unchanged would leave a
    // valid folder, and the fault would seem to go unreported.
    if (!found) throw std::invalid_argument(name + ": no object " + path);
    // Nothing left to read means this was the last step, so the object goes with everything below
    // it. Otherwise the walk goes on into its children, which that object must have.
    if (steps.peek() == EOF) {
      list->Erase(found);
      break;
    }
    list = &(*found)["children"];
  }
  return Written(doc);
}

// Every string a scene gives to `key`, anywhere in it.
void NamesOf(const rapidjson::Value& v, const char* key, std::set<std::string>& out) {
  if (v.IsObject()) {
    for (const auto& m : v.GetObject()) {
      // A value under the key that is not a string is not collected, but the walk still goes into
      // it. The set keeps a name once, however many objects use it.
      if (m.name == key && m.value.IsString()) out.insert(m.value.GetString());
      NamesOf(m.value, key, out);
    }
  } else if (v.IsArray()) {
    for (const auto& e : v.GetArray()) NamesOf(e, key, out);
  }
}

// The shipped lobby and room scenes, with a stand-in for every sprite, clip and font they name
// that the folder lacks: their panel trees bind as the game's do.
void WriteShippedScenes(const TempDir& dir) {
  std::set<std::string> sprites, clips, fonts;
  for (const char* scene : {"Lobby", "Room"}) {
    const std::string text = Shipped(std::string("Scenes/") + scene + ".json");
    dir.Write(std::string("Scenes/") + scene + ".json", text);
    rapidjson::Document doc;
    doc.Parse(text.c_str());
    NamesOf(doc, "sprite", sprites);
    NamesOf(doc, "clip", clips);
    NamesOf(doc, "font", fonts);
  }
  std::set<std::string> present;
  // Names are compared without folder or extension, so "Atlas/Character/c1_idle.svg" counts as
  // c1_idle. The Atlas folder must already exist, since the iterator throws on a missing
  // directory; that is why the caller writes its sprites first.
  for (const auto& e : fs::recursive_directory_iterator(dir.path() / "Atlas")) present.insert(e.path().stem().string());
  for (const std::string& s : sprites)
    if (!present.count(s)) dir.Write("Atlas/Common/" + s + ".svg", kSvg);
  // A clip name already carries its folder below the assets root, so only the extension is added.
  // All clips get the same short sound, because they need only be playable.
  for (const std::string& c : clips) dir.Write(c + ".ogg", Shipped("Audio/sfx_click.ogg"));
  for (const std::string& f : fonts) dir.Write("Locale/Font/" + f + ".json", Shipped("Locale/Font/" + f + ".json"));
}

// The smallest assets folder that passes: one cat with two poses, one rug, one food and one of
// every other named sprite, a photo, a sound, a font descriptor and the sandbox files (copies of
// shipped ones, with the sprites the video names).
void WriteValidAssets(const TempDir& dir) {
  // The sprite names here tie the rest of the folder together: "idle" and "sleep" return as
  // c1_idle and c1_sleep in the atlas and as child names in the cat's template. Idle's empty
  // bubble needs no sprite.
  dir.Write("Data/CatState.json",
            R"({"stockz":[{"id":"Idle","sprite":"idle","bubble":""},{"id":"Sleep","sprite":"sleep","bubble":"bubble_sleep"}]})");
  dir.Write("Data/Cat.json", R"({"stockz":[{"id":"Cat_1","refName":"c1","eatSpriteName":"c1_eat"}]})");
  // The rug gives its enumerators as names and the food as numbers, so both spellings are read in
  // one table. The food has an empty refName and gets no template.
  dir.Write("Data/Item.json",
            R"({"stockz":[{"id":"rug_a","type":"Furniture","equipType":"Rug","refName":"rug_a","iconName":"icon_rug_a"},)"
            R"({"id":"food_a","type":4,"equipType":0,"refName":"","iconName":"icon_food_a"}]})");
  dir.Write("Data/Job.json", R"({"stockz":[{"id":1,"icon":"job_1"}]})");
  dir.Write("Data/Memo.json", R"({"stockz":[{"id":1,"bg":""}]})");
  dir.Write("Data/Event.json", R"({"stockz":[{"id":1,"eventBg":"walk_park","scriptz":[{"portrait":"npc_butler"}]}]})");
  dir.Write("Data/Achieve.json", R"({"stockz":[{"id":1,"icon":"achieve_cup"}]})");
  dir.Write("Data/NpcSpeak.json", R"({"stockz":[{"id":1,"portrait":"npc_butler"}]})");
  // Character/c1_face and Character/c1_hide are not spelled out in the tables above; the face is
  // looked for because of the cat's refName "c1", as the "missing portrait" fault shows.
  for (const char* s : {"Character/c1_idle", "Character/c1_face", "Character/c1_hide", "Character/c1_eat",
                        "Character/c1_sleep", "Character/npc_butler", "Furniture/rug_a", "Furniture/icon_rug_a",
                        "Use/icon_food_a", "Common/bubble_sleep", "Common/job_1", "Common/walk_park", "Common/achieve_cup"})
    dir.Write(std::string("Atlas/") + s + ".svg", kSvg);
  dir.Write("Prefabs/Cat/c1.json",
            R"({"children":[{"name":"idle","components":[{"kind":"Image","sprite":"c1_idle"}]},)"
            R"({"name":"sleep","components":[{"kind":"Image","sprite":"c1_sleep"}]}]})");
  // The template's folder follows the item's equipType: a Rug is looked up in Prefabs/Rug under
  // its refName.
  dir.Write("Prefabs/Rug/rug_a.json", R"({"components":[{"kind":"Image","sprite":"rug_a"}],"children":[{"name":"spot_sit"}]})");
  // An empty object is enough for a default template. Each slot listed needs its own file, as the
  // "missing default" fault shows for feedbowl.
  for (const char* slot : {"wallpaper", "floortile", "rug", "picture", "window", "cattower", "table", "chair", "catbed",
                           "floordeco", "cattoilet", "feedbowl"})
    dir.Write(std::string("Prefabs/def/def_") + slot + ".json", "{}");
  const std::string& png = SmallPng();
  for (const char* t : {"load_kr", "load_en", "load_jp", "load_tw", "load_cn"})
    dir.Write(std::string("Locale/Title/") + t + ".png", png);
  dir.Write("Atlas/Common/photo.png", png);
  // A sound has to decode to pass, so a shipped one is copied where the sprites can do with a line
  // of SVG.
  dir.Write("Audio/sfx_click.ogg", Shipped("Audio/sfx_click.ogg"));
  dir.Write("Locale/Font/BMJUA.json", Shipped("Locale/Font/BMJUA.json"));
  dir.Write("Sandbox/Store.json", Shipped("Sandbox/Store.json"));
  // The background and the newsboy reuse walk_park and npc_butler from the atlas above; renaming
  // either sprite there breaks this file too.
  dir.Write("Sandbox/Video.json",
            R"({"seconds": 5, "texts": {"caption": {"english": "Hi"}, "skip": {"english": "Skip"},)"
            R"("notice": {"english": "Test"}}, "sprites": {"background": "walk_park"}, "newsboys": {"GemBoy": "npc_butler"}})");
  dir.Write("Scenes/Loading.json", R"({"roots":[{"name":"Boot","components":[{"kind":"Loader"}]}]})");
  WriteShippedScenes(dir);
}

TEST(AssetCheckTest, ASmallCompleteFolderPassesWithEnumeratorsAsNamesOrNumbers) {
  TempDir dir;
  WriteValidAssets(dir);
  EXPECT_TRUE(AssetCheck(dir.path()).Check().empty()) << Joined(AssetCheck(dir.path()).Check());
  // The rug's "Furniture" and "Rug" become 3 and 3 and must resolve to the same template. The food
  // row is gone, which leaves icon_food_a named by no table; an unused sprite is not a violation.
  dir.Write("Data/Item.json",
            R"({"stockz":[{"id":"rug_a","type":3,"equipType":3,"refName":"rug_a","iconName":"icon_rug_a"}]})");
  EXPECT_TRUE(AssetCheck(dir.path()).Check().empty()) << Joined(AssetCheck(dir.path()).Check());
}

// A fault's make function receives a folder that passes and must break it in a way that gives
// exactly one violation. The expected text need only be a part of that violation.
struct Fault {
  const char* name;
  std::function<void(const TempDir&)> make;
  const char* expected;  // text of the one violation it causes
};

TEST(AssetCheckTest, EachFaultIsReportedOnceByName) {
  const std::vector<Fault> faults = {
      {"missing portrait", [](const TempDir& d) { fs::remove(d.path() / "Atlas/Character/c1_face.svg"); },
       "Cat Cat_1 refName: no sprite \"c1_face\""},
      {"missing event portrait",
       [](const TempDir& d) {
         // Only the event loses npc_butler; the sprite stays in the atlas, since the NpcSpeak
         // table and the video still name it.
         d.Write("Data/Event.json", R"({"stockz":[{"id":1,"eventBg":"walk_park","scriptz":[{"portrait":"npc_ghost"}]}]})");
       },
       "Event 1 scriptz portrait: no sprite \"npc_ghost\""},
      {"missing bubble", [](const TempDir& d) { fs::remove(d.path() / "Atlas/Common/bubble_sleep.svg"); },
       "CatState Sleep bubble: no sprite \"bubble_sleep\""},
      {"missing furniture template", [](const TempDir& d) { fs::remove(d.path() / "Prefabs/Rug/rug_a.json"); },
       "Item rug_a refName: no template \"rug_a\" in Prefabs/Rug"},
      {"furniture in no slot",
       [](const TempDir& d) {
         // "Max" is accepted as an equipType but has no room slot. Only the slot is reported, with
         // no second violation about a template.
         d.Write("Data/Item.json",
                 R"({"stockz":[{"id":"rug_a","type":"Furniture","equipType":"Max","refName":"rug_a","iconName":"icon_rug_a"}]})");
       },
       "Item rug_a equipType: furniture without a room slot"},
      {"missing default", [](const TempDir& d) { fs::remove(d.path() / "Prefabs/def/def_feedbowl.json"); },
       "no template \"def_feedbowl\" in Prefabs/def"},
      {"cat template without a pose",
       [](const TempDir& d) {
         // The idle child stays and only sleep is dropped. The c1_sleep sprite is still in the
         // atlas, so the missing child is the sole fault.
         d.Write("Prefabs/Cat/c1.json", R"({"children":[{"name":"idle","components":[{"kind":"Image","sprite":"c1_idle"}]}]})");
       },
       "Prefabs/Cat/c1.json: no child for the pose \"sleep\""},
      {"template names a missing sprite",
       [](const TempDir& d) { d.Write("Prefabs/Rug/rug_a.json", R"({"components":[{"kind":"Image","sprite":"panel_nope"}]})"); },
       "Prefabs/Rug/rug_a.json: rug_a: Image: \"sprite\": unknown sprite \"panel_nope\""},
      {"missing start scene", [](const TempDir& d) { fs::remove(d.path() / "Scenes/Loading.json"); },
       "Scenes/Loading.json: missing"},
      {"missing lobby scene", [](const TempDir& d) { fs::remove(d.path() / "Scenes/Lobby.json"); },
       "Scenes/Lobby.json: missing"},
      {"missing room scene", [](const TempDir& d) { fs::remove(d.path() / "Scenes/Room.json"); },
       "Scenes/Room.json: missing"},
      {"table nested 200,000 levels deep",
       [](const TempDir& d) { d.Write("Data/Memo.json", R"({"stockz":)" + std::string(200000, '[')); },
       "Data/Memo.json: not valid JSON"},
      {"damaged scene", [](const TempDir& d) { d.Write("Scenes/Room.json", "{ not json"); },
       "Scenes/Room.json: JSON error"},
      {"scene without roots", [](const TempDir& d) { d.Write("Scenes/Lobby.json", R"({"roots":[]})"); },
       "Scenes/Lobby.json: no roots"},
      {"start scene without the boot loader",
       [](const TempDir& d) { d.Write("Scenes/Loading.json", R"({"roots":[{"name":"Boot"}]})"); },
       "Scenes/Loading.json: no root with a Loader"},
      {"root without its root component",
       [](const TempDir& d) { d.Write("Scenes/Lobby.json", SceneWith("Lobby", R"({"name":"Stray"})")); },
       "Scenes/Lobby.json: root Stray has no root component"},
      {"root type twice",
       [](const TempDir& d) {
         // The added root has a new object name and sits in the other scene, so the clash can come
         // only from the component type, which must be unique across both scenes.
         d.Write("Scenes/Room.json", SceneWith("Room", R"({"name":"Again","components":[{"kind":"LobbyOverlay"}]})"));
       },
       "a second root of type LobbyOverlay (the first is in Scenes/Lobby.json)"},
      {"root type nowhere", [](const TempDir& d) { d.Write("Scenes/Room.json", SceneWithout("Room", "RoomField")); },
       "Scenes/Room.json: no root of type RoomField"},
      {"object a panel binds missing from its layout",
       [](const TempDir& d) { d.Write("Scenes/Lobby.json", SceneWithout("Lobby", "LobbyOverlay/Root/testClear")); },
       "Scenes/Lobby.json: Widget LobbyOverlay / \"Root/testClear\": not found (object)"},
      {"unknown component kind",
       [](const TempDir& d) { d.Write("Prefabs/Rug/rug_a.json", R"({"components":[{"kind":"Sparkles"}]})"); },
       "Prefabs/Rug/rug_a.json: rug_a: unknown component kind \"Sparkles\""},
      {"listener target that does not resolve",
       [](const TempDir& d) {
         // The button itself is well formed and its event and call are filled in; only the target
         // path leads to no object.
         d.Write("Prefabs/Rug/rug_a.json", R"({"components":[{"kind":"Button","listeners":[)"
                                           R"({"event":"onClick","target":"nowhere","call":"SetActive","arg":true}]}]})");
       },
       "target \"nowhere\" not found"},
      {"named colour",
       [](const TempDir& d) {
         // The fill stays a hex colour, so the violation can come only from the named stroke.
         d.Write("Atlas/Common/job_1.svg", R"(<svg width="8" height="8"><circle r="3" fill="#ffffff" stroke="tomato"/></svg>)");
       },
       "Atlas/Common/job_1.svg: colour \"tomato\""},
      {"text element",
       [](const TempDir& d) { d.Write("Atlas/Common/job_1.svg", R"(<svg width="8" height="8"><text>hi</text></svg>)"); },
       "Atlas/Common/job_1.svg: uses <text>"},
      {"gradient in pixel fractions",
       [](const TempDir& d) {
         // Without gradientUnits, SVG measures a gradient against the shape's bounding box. Both
         // stops are present, so the plain 0 and 1 coordinates are the only thing to report.
         d.Write("Atlas/Common/job_1.svg",
                 R"svg(<svg width="8" height="8"><defs><linearGradient id="a" x1="0" y1="0" x2="0" y2="1">)svg"
                 R"svg(<stop offset="0" stop-color="#ffffff"/><stop offset="1" stop-color="#000000"/></linearGradient></defs>)svg"
                 R"svg(<rect width="8" height="8" fill="url(#a)"/></svg>)svg");
       },
       "Atlas/Common/job_1.svg: gradient coordinates in bounding-box units must be percentages"},
      {"gradient with one stop",
       [](const TempDir& d) {
         // The coordinates are percentages here, unlike in the case before, so that only the
         // number of stops is at fault.
         d.Write("Atlas/Common/job_1.svg",
                 R"svg(<svg width="8" height="8"><defs><linearGradient id="a" x1="0%" y1="0%" x2="0%" y2="100%">)svg"
                 R"svg(<stop offset="0" stop-color="#ffffff"/></linearGradient></defs>)svg"
                 R"svg(<rect width="8" height="8" fill="url(#a)"/></svg>)svg");
       },
       "Atlas/Common/job_1.svg: cannot be drawn: a gradient has fewer than two stops"},
      {"unloadable sprite name", [](const TempDir& d) { d.Write("Atlas/Use/icon-milk.svg", kSvg); },
       "Atlas/Use/icon-milk.svg: the boot loader skips this name"},
      {"damaged table", [](const TempDir& d) { d.Write("Data/Job.json", "{\"stockz\": [oops"); },
       "Data/Job.json: not valid JSON"},
      {"missing title", [](const TempDir& d) { fs::remove(d.path() / "Locale/Title/load_jp.png"); },
       "no title image \"load_jp\""},
      // Files that are there but do not decode as the game decodes them.
      {"PNG cut in half",
       [](const TempDir& d) {
         // The first half still starts with the PNG signature, so this is caught only by decoding
         // the image, not by looking at its first bytes.
         d.Write("Atlas/Common/photo.png", SmallPng().substr(0, SmallPng().size() / 2));
       },
       "Atlas/Common/photo.png: cannot be drawn"},
      {"PNG of garbage", [](const TempDir& d) { d.Write("Locale/Title/load_kr.png", std::string(300, '\x5a')); },
       "Locale/Title/load_kr.png: cannot be drawn"},
      {"empty SVG", [](const TempDir& d) { d.Write("Atlas/Common/job_1.svg", ""); }, "Atlas/Common/job_1.svg: cannot be drawn"},
      {"SVG cut off", [](const TempDir& d) { d.Write("Atlas/Common/job_1.svg", std::string(kSvg).substr(0, 70)); },
       "Atlas/Common/job_1.svg: cannot be drawn: the SVG ends before its closing </svg> tag"},
      {"OGG cut off",
       [](const TempDir& d) { d.Write("Audio/sfx_click.ogg", Shipped("Audio/sfx_click.ogg").substr(0, 200)); },
       "Audio/sfx_click.ogg: cannot be played"},
      {"OGG of garbage", [](const TempDir& d) { d.Write("Audio/sfx_click.ogg", std::string(4000, '\x11')); },
       "Audio/sfx_click.ogg: cannot be played"},
      {"font descriptor damaged", [](const TempDir& d) { d.Write("Locale/Font/BMJUA.json", "{ \"name\": "); },
       "Locale/Font/BMJUA.json: no font"},
      {"font descriptor of a face not installed",
       [](const TempDir& d) {
         // The descriptor parses and has its fields, unlike the damaged one above; it fails
         // because no installed face matches the family. Both cases give the same message.
         d.Write("Locale/Font/BMJUA.json", R"({"name": "BMJUA", "family": "No Such Face", "style": "Bold", "lang": "ko"})");
       },
       "Locale/Font/BMJUA.json: no font"},
      {"store catalogue damaged", [](const TempDir& d) { d.Write("Sandbox/Store.json", "{\"products\": 5}"); },
       "Sandbox/Store.json: damaged"},
      {"video file damaged", [](const TempDir& d) { d.Write("Sandbox/Video.json", "[1, 2"); }, "Sandbox/Video.json: damaged"},
      {"video naming a missing sprite",
       [](const TempDir& d) {
         // Everything but the background matches the valid file, so the one missing sprite is what
         // makes the video file count as damaged.
         d.Write("Sandbox/Video.json", R"({"seconds": 5, "texts": {"caption": {"english": "Hi"}, "skip": {"english": "Skip"},)"
                                       R"("notice": {"english": "Test"}}, "sprites": {"background": "no_bg"}, "newsboys": {"GemBoy": "npc_butler"}})");
       },
       "Sandbox/Video.json: damaged: no sprite \"no_bg\""},
  };
  for (const Fault& f : faults) {
    // A fresh folder for each fault keeps one fault's changes from adding violations to the next.
    TempDir dir;
    WriteValidAssets(dir);
    f.make(dir);
    const std::vector<std::string> violations = AssetCheck(dir.path()).Check();
    // Exactly one violation is required, so a fault that sets off follow-up reports fails too. The
    // assertion also guards the index below against an empty list, and it ends the test at once,
    // so the faults after a failing one are not tried.
    ASSERT_EQ(violations.size(), 1u) << f.name << ":\n" << Joined(violations);
    EXPECT_NE(violations[0].find(f.expected), std::string::npos) << f.name << ": " << violations[0];
  }
}

}  // namespace
}  // namespace lm::test
