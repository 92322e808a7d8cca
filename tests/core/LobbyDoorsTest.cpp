// The lobby's doors are one block written once per door in Lobby.json. Apart from its name and its
// place on the floor every door must equal the first, so that a change to one door (its plate,
// its name text) is made to all of them, and the name fit measured on them holds for each.

#include <gtest/gtest.h>

#include <rapidjson/document.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace lm {
namespace {

const rapidjson::Value* Child(const rapidjson::Value& object, const char* name) {
  auto children = object.FindMember("children");
  if (children == object.MemberEnd() || !children->value.IsArray()) return nullptr;
  for (const auto& child : children->value.GetArray()) {
    auto n = child.FindMember("name");
    if (n != child.MemberEnd() && n->value.IsString() && n->value.GetString() == std::string(name)) return &child;
  }
  return nullptr;
}

// The door without what may differ between doors.
rapidjson::Value Shape(const rapidjson::Value& door, rapidjson::Document::AllocatorType& allocator) {
  rapidjson::Value shape(door, allocator);
  shape.RemoveMember("name");
  if (shape.HasMember("rect") && shape["rect"].IsObject()) shape["rect"].RemoveMember("anchoredPosition");
  return shape;
}

TEST(LobbyDoorsTest, EveryDoorIsTheFirstDoorRenamedAndMoved) {
  std::ifstream in(std::filesystem::path(LM_SOURCE_ASSETS) / "Scenes" / "Lobby.json");
  std::stringstream text;
  text << in.rdbuf();
  rapidjson::Document doc;
  doc.Parse(text.str().c_str());
  ASSERT_FALSE(doc.HasParseError());
  const rapidjson::Value* content = &doc["roots"][0];
  for (const char* name : {"Root", "pnl_rooms", "Scroll View", "Viewport", "Content"}) {
    content = Child(*content, name);
    ASSERT_NE(content, nullptr) << name;
  }
  std::vector<std::string> names;
  rapidjson::Value first;
  for (const auto& floor : (*content)["children"].GetArray()) {
    if (!floor.HasMember("children")) continue;
    for (const auto& door : floor["children"].GetArray()) {
      if (!Child(door, "pnl_nametag")) continue;
      names.push_back(door["name"].GetString());
      rapidjson::Value shape = Shape(door, doc.GetAllocator());
      if (names.size() == 1) {
        first = std::move(shape);
      } else {
        EXPECT_TRUE(shape == first) << names.back() << " differs from " << names.front();
      }
    }
  }
  EXPECT_EQ(names.size(), 9u);
}

}  // namespace
}  // namespace lm
