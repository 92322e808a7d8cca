// The lobby on the shipped Lobby layout: the three looks of a door, the doors leading to rooms,
// and a layout whose door lacks a declared path failing the start.

#include "engine/scene/Button.h"
#include "engine/scene/Image.h"
#include "engine/scene/Text.h"
#include "lobby/LobbyOverlay.h"
#include "lobby/LobbyOverlayRoot.h"
#include "state/CatInfo.h"
#include "support/ScreenFixture.h"

namespace lm {
namespace {

class LobbyScreenTest : public test::ScreenFixture {
 protected:
  LobbyScreenTest() { UseRootKinds<LobbyOverlay>(); }
  static bool Shown(const Component& c) { return c.sceneObject()->activeSelf(); }
};

TEST_F(LobbyScreenTest, DoorsShowHomeLockedAndClosedLooks) {
  LobbyOverlayRoot& lobby = StartRoot<LobbyOverlay>("Lobby", "LobbyOverlay");
  ASSERT_EQ(lobby.doorCount(), 9u);
  CatInfo& home = AddCat("c1", "cat1", 1);
  home.name = "Marshmallow";
  AddCat("c2", "cat2", 0);
  lobby.Refresh();

  const LobbyDoorSlot& h = *lobby.door(0);
  EXPECT_TRUE(Shown(*h.catFaceImage));
  EXPECT_FALSE(Shown(*h.doorImage));
  EXPECT_TRUE(Shown(*h.nameText));
  EXPECT_EQ(h.nameText->text(), "Marshmallow");
  EXPECT_FALSE(h.closedTag->activeSelf());

  const LobbyDoorSlot& locked = *lobby.door(1);
  EXPECT_FALSE(Shown(*locked.catFaceImage));
  EXPECT_TRUE(Shown(*locked.doorImage));
  EXPECT_TRUE(Shown(*locked.catHideImage));
  EXPECT_TRUE(locked.emptyTag->activeSelf());
  EXPECT_FALSE(Shown(*locked.nameText));

  const LobbyDoorSlot& closed = *lobby.door(2);
  EXPECT_TRUE(closed.closedTag->activeSelf());
  EXPECT_FALSE(Shown(*closed.catHideImage));
  EXPECT_EQ(lobby.door(9), nullptr);
  for (const char* sprite : {"cat1_face", "cat2_hide", "door_locked", "door_closed"})
    EXPECT_NE(std::find(spriteRequests.begin(), spriteRequests.end(), sprite), spriteRequests.end()) << sprite;
}

TEST_F(LobbyScreenTest, OnlyALivingCatsDoorLeadsToItsRoom) {
  LobbyOverlayRoot& lobby = StartRoot<LobbyOverlay>("Lobby", "LobbyOverlay");
  AddCat("c1", "cat1", 1);
  AddCat("c2", "cat2", 0);
  lobby.Refresh();
  std::vector<std::string> opened;
  lobby.onOpenRoom = [&](const CatInfo& cat) { opened.push_back(cat.id); };
  for (std::size_t i = 0; i < 3; ++i) lobby.door(i)->catSlotBtn->onClick().Invoke();
  EXPECT_EQ(opened, std::vector<std::string>{"c1"});
}

TEST_F(LobbyScreenTest, ARenamedDoorObjectFailsTheStartNamingThePath) {
  LobbyOverlay& component = LoadRoot<LobbyOverlay>("Lobby", "LobbyOverlay");
  component.sceneObject()->Find("Root/pnl_rooms/Scroll View/Viewport/Content/floor (2)/door (5)/btn_catslot/img_catface")
      ->SetName("img_cat_face");
  component.BindRoot();
  ASSERT_EQ(component.bindProblems().size(), 1u);
  EXPECT_NE(component.bindProblems()[0].find("door (5) / \"btn_catslot/img_catface\": not found"), std::string::npos)
      << component.bindProblems()[0];
  EXPECT_THROW(component.root->InitAll(), std::runtime_error);
}

}  // namespace
}  // namespace lm
