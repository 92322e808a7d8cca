/*
 * Drives the message manager through whole frames against recording probe screens and compares the
 * ordered calls each frame produced. A test posts notifications, which wait in a lobby queue or a
 * room queue, then sets the shown screen and runs Update, which carries out the work of that
 * screen and drops what waits for the other. Both probes write to one shared call list, so order
 * across the two screens can be checked as well. The lobby queue runs before the room queue, which
 * decides whether work queued by a running action lands in the same Update or the next.
 */
#include "messages/MessageMgr.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "support/ProbeScreens.h"

namespace lm {
namespace {

using test::Calls;
using test::ProbeLobby;
using test::ProbeRoom;
using test::ProbeView;

class MessageMgrTest : public ::testing::Test {
 protected:
  // The manager keeps pointers to the fixture's own probes, so a test steers it later just by
  // changing a probe's fields.
  MessageMgrTest() {
    mgr.SetViewState(&view);
    mgr.SetLobbyScreen(&lobby);
    mgr.SetRoomScreen(&room);
    mgr.Init();
  }

  // Runs one frame's message update with the given screen shown; returns the calls it made.
  Calls Frame(ProbeView::Shown shown) {
    view.shown = shown;
    // Cleared before Update, so the result holds this frame's calls and nothing from an earlier
    // one.
    calls.clear();
    mgr.Update();
    // Both queues must be empty after the frame, whichever screen was shown. A test whose actions
    // leave work for the next frame, or throw, therefore calls Update itself.
    EXPECT_TRUE(mgr.lobbyActions().empty());
    EXPECT_TRUE(mgr.roomActions().empty());
    return calls;
  }

  // Declared before the two probes because members are built in declaration order and both take it
  // in their initializers.
  Calls calls;
  ProbeView view;
  ProbeLobby lobby{calls};
  ProbeRoom room{calls};
  // Declared last, so it is destroyed first, while the probes it points to still exist.
  MessageMgr mgr;
};

// One row of the table below: how to post a notification, which queue must hold it, and what it
// does when it runs.
struct NotificationCase {
  const char* name;
  std::function<void(MessageMgr&)> post;
  bool lobbyQueue;  // false: room queue
  Calls expected;   // calls made when the queue's screen is shown
};

// Posts each notification three times: for its own screen, for the other one, and for Loading,
// where neither queue may run.
TEST_F(MessageMgrTest, EveryNotificationRunsOnlyOnItsScreen) {
  // A std::string rather than a literal, so that + can join it to the literals around it.
  const std::string reserve = "RESERVE/";
  // One queued action may make several calls: SuccessPurchase(120) gives room.Purchase 120 and
  // then room.RefreshAll. LeaveNpc and UpdateShop give a bare refresh here because the probes show
  // neither that visitor nor the shop; their messages have tests of their own.
  const std::vector<NotificationCase> cases = {
      {"RefreshLobby", [](MessageMgr& m) { m.RefreshLobby(); }, true, {"lobby.Refresh"}},
      {"SuccessMileage", [](MessageMgr& m) { m.SuccessMileage("Fur_3"); }, true,
       {"lobby.Reward 0/0/0/Fur_3/" + reserve + "NONE", "lobby.Refresh"}},
      {"SuccessAds", [](MessageMgr& m) { m.SuccessAds(5, 6, 7); }, true,
       {"lobby.Reward 5/6/7//" + reserve + "ADS_REWARD_SUCCESS", "lobby.Refresh"}},
      {"FailAds", [](MessageMgr& m) { m.FailAds(); }, true, {"lobby.SystemMsg " + reserve + "ADS_REWARD_FAIL"}},
      {"NetWorkFailAds", [](MessageMgr& m) { m.NetWorkFailAds(); }, true,
       {"lobby.SystemMsg " + reserve + "ADS_NETWORK_FAIL"}},
      {"AdsNotReady", [](MessageMgr& m) { m.AdsNotReady(); }, true, {"lobby.SystemMsg " + reserve + "ADS_NOT_READY"}},
      {"LeaveNpc", [](MessageMgr& m) { m.LeaveNpc(NpcType::Peddler); }, true, {"lobby.Refresh"}},
      {"UpdateShop", [](MessageMgr& m) { m.UpdateShop(); }, false, {"room.RefreshAll"}},
      {"RefreshRoomAll", [](MessageMgr& m) { m.RefreshRoomAll(); }, false, {"room.RefreshAll"}},
      {"RefreshRoomField", [](MessageMgr& m) { m.RefreshRoomField(); }, false, {"room.RefreshFieldOnly"}},
      {"RefreshForJob", [](MessageMgr& m) { m.RefreshForJob(); }, false, {"room.RefreshForJob"}},
      {"RefreshForMemo", [](MessageMgr& m) { m.RefreshForMemo(); }, false, {"room.RefreshForMemo"}},
      {"RefreshForReward", [](MessageMgr& m) { m.RefreshForReward(); }, false, {"room.RefreshForReward"}},
      {"RefreshForBuy", [](MessageMgr& m) { m.RefreshForBuy(); }, false, {"room.RefreshForBuy"}},
      {"FailPurchase", [](MessageMgr& m) { m.FailPurchase(); }, false, {"room.SystemMsg " + reserve + "PURCHASE_FAIL"}},
      {"CancelPurchase", [](MessageMgr& m) { m.CancelPurchase(); }, false,
       {"room.SystemMsg " + reserve + "PURCHASE_CANCEL"}},
      {"SuccessPurchase", [](MessageMgr& m) { m.SuccessPurchase(120); }, false, {"room.Purchase 120", "room.RefreshAll"}},
      {"UseItem", [](MessageMgr& m) { m.UseItem("GoldPouch", 17); }, false, {"room.UseItem GoldPouch 17"}},
      {"FailJobStart", [](MessageMgr& m) { m.FailJobStart(); }, false, {"room.SystemMsg " + reserve + "JOB_START_FAIL"}},
  };
  for (const NotificationCase& c : cases) {
    SCOPED_TRACE(c.name);
    c.post(mgr);
    // Checked before the frame runs: the post adds exactly one action, to one queue, and leaves
    // the other alone.
    EXPECT_EQ(mgr.lobbyActions().size(), c.lobbyQueue ? 1u : 0u);
    EXPECT_EQ(mgr.roomActions().size(), c.lobbyQueue ? 0u : 1u);
    const ProbeView::Shown own = c.lobbyQueue ? ProbeView::Shown::Lobby : ProbeView::Shown::Room;
    const ProbeView::Shown other = c.lobbyQueue ? ProbeView::Shown::Room : ProbeView::Shown::Lobby;
    EXPECT_EQ(Frame(own), c.expected);
    c.post(mgr);
    EXPECT_EQ(Frame(other), Calls{});  // dropped, and gone the frame after
    EXPECT_EQ(Frame(own), Calls{});
    c.post(mgr);
    EXPECT_EQ(Frame(ProbeView::Shown::Loading), Calls{});
  }
}

// Frame still sets the probe view to Lobby, but the manager no longer has it, so no screen counts
// as shown and both queues are emptied without a call.
TEST_F(MessageMgrTest, WithoutViewStateEverythingIsDropped) {
  mgr.SetViewState(nullptr);
  mgr.RefreshLobby();
  mgr.RefreshRoomAll();
  EXPECT_EQ(Frame(ProbeView::Shown::Lobby), Calls{});
}

// Queued as refresh, CatGod, GoldBoy; run as GoldBoy, CatGod, refresh. GoldBoy is not the shown
// visitor and only refreshes, CatGod adds its message before its refresh, and the plain refresh
// comes last.
TEST_F(MessageMgrTest, DeparturesGoFirstMostRecentFirst) {
  mgr.RefreshLobby();
  mgr.LeaveNpc(NpcType::CatGod);
  mgr.LeaveNpc(NpcType::GoldBoy);
  lobby.shownVisitor = NpcType::CatGod;
  EXPECT_EQ(Frame(ProbeView::Shown::Lobby),
            (Calls{"lobby.Refresh", "lobby.SystemMsg RESERVE/LEAVE_CAT_GOD", "lobby.Refresh", "lobby.Refresh"}));
}

TEST_F(MessageMgrTest, DepartureMessageOnlyWhileThatVisitorIsShown) {
  // The message keys are spelled out because they do not follow the enum names: GemBoy is
  // announced as LEAVE_GEM_NEWSBOY.
  const struct {
    NpcType type;
    const char* message;
  } cases[] = {{NpcType::CatGod, "LEAVE_CAT_GOD"},
               {NpcType::Peddler, "LEAVE_PEDDLER"},
               {NpcType::GemBoy, "LEAVE_GEM_NEWSBOY"},
               {NpcType::GoldBoy, "LEAVE_GOLD_NEWSBOY"},
               {NpcType::HeartBoy, "LEAVE_HEART_NEWSBOY"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.message);
    lobby.shownVisitor = c.type;
    mgr.LeaveNpc(c.type);
    EXPECT_EQ(Frame(ProbeView::Shown::Lobby), (Calls{std::string("lobby.SystemMsg RESERVE/") + c.message, "lobby.Refresh"}));
    // Butler is none of the five visitors in the table, so the departing one is never the one
    // shown and just the refresh remains.
    lobby.shownVisitor = NpcType::Butler;
    mgr.LeaveNpc(c.type);
    EXPECT_EQ(Frame(ProbeView::Shown::Lobby), Calls{"lobby.Refresh"});
  }
}

// Posting a refused visitor type succeeds; the exception comes out of Update. Since departures run
// first, the refresh posted earlier never happens. The second round also shows that the manager
// still works after a throw.
TEST_F(MessageMgrTest, UnacceptedDepartureThrowsAndDropsTheRestOfThePass) {
  for (NpcType type : {NpcType::None, NpcType::Butler}) {
    mgr.RefreshLobby();
    mgr.LeaveNpc(type);
    mgr.RefreshRoomAll();
    view.shown = ProbeView::Shown::Lobby;
    calls.clear();
    EXPECT_THROW(mgr.Update(), std::invalid_argument);
    EXPECT_EQ(calls, Calls{});
    EXPECT_TRUE(mgr.lobbyActions().empty());
    EXPECT_TRUE(mgr.roomActions().empty());
  }
}

// With the shop open, it is re-indexed and the message shown before the general refresh; with it
// closed, the same notification comes down to the refresh.
TEST_F(MessageMgrTest, RestockMessageOnlyWhileTheShopIsShown) {
  room.shopShown = true;
  mgr.UpdateShop();
  EXPECT_EQ(Frame(ProbeView::Shown::Room), (Calls{"room.ReIndexShop", "room.SystemMsg RESERVE/UPDATE_SHOP", "room.RefreshAll"}));
  room.shopShown = false;
  mgr.UpdateShop();
  EXPECT_EQ(Frame(ProbeView::Shown::Room), Calls{"room.RefreshAll"});
}

// Compares the queued action references themselves, not their effects. Posting the same
// notification twice still queues two entries, and both run.
TEST_F(MessageMgrTest, ArgumentFreeNotificationsShareOneActionPerKind) {
  mgr.RefreshRoomAll();
  mgr.RefreshRoomAll();
  mgr.RefreshRoomField();
  ASSERT_EQ(mgr.roomActions().size(), 3u);
  EXPECT_EQ(mgr.roomActions()[0], mgr.roomActions()[1]);
  EXPECT_NE(mgr.roomActions()[0], mgr.roomActions()[2]);
  const MessageMgr::ActionRef first = mgr.roomActions()[0];
  EXPECT_EQ(Frame(ProbeView::Shown::Room), (Calls{"room.RefreshAll", "room.RefreshAll", "room.RefreshFieldOnly"}));
  mgr.RefreshRoomAll();
  EXPECT_EQ(mgr.roomActions()[0], first);  // reused in a later frame
  // Entry 0 is the RefreshRoomAll above, so these two are entries 1 and 2. Actions with arguments
  // are made anew for each call, even when the arguments are equal.
  mgr.UseItem("Milk", 0);
  mgr.UseItem("Milk", 0);
  EXPECT_NE(mgr.roomActions()[1], mgr.roomActions()[2]);
}

TEST_F(MessageMgrTest, ArgumentsAreCapturedAtCallTime) {
  std::string itemId = "Fur_1";
  int gem = 30;
  mgr.SuccessMileage(itemId);
  mgr.SuccessAds(gem, 0, 0);
  // Changed after posting but before the frame; the expected calls still show Fur_1 and 30.
  itemId = "Fur_2";
  gem = 99;
  EXPECT_EQ(Frame(ProbeView::Shown::Lobby),
            (Calls{"lobby.Reward 0/0/0/Fur_1/RESERVE/NONE", "lobby.Refresh", "lobby.Reward 30/0/0//RESERVE/ADS_REWARD_SUCCESS",
                   "lobby.Refresh"}));
}

TEST_F(MessageMgrTest, ActionsQueuedWhileRunning) {
  // A lobby action that queues another lobby action: run in the same pass.
  int refreshes = 0;
  lobby.onRefresh = [&] {
    // The counter makes only the first refresh queue something, so the pass is certain to end.
    if (++refreshes == 1) mgr.AdsNotReady();
  };
  mgr.RefreshLobby();
  EXPECT_EQ(Frame(ProbeView::Shown::Lobby), (Calls{"lobby.Refresh", "lobby.SystemMsg RESERVE/ADS_NOT_READY"}));

  // A lobby action that switches to a room and queues a room action: run in the room pass.
  lobby.onRefresh = [&] {
    // The view changes while the lobby queue is running, so by the time the room queue is looked
    // at, the room counts as shown.
    view.shown = ProbeView::Shown::Room;
    mgr.RefreshForMemo();
  };
  mgr.RefreshLobby();
  view.shown = ProbeView::Shown::Lobby;
  calls.clear();
  mgr.Update();
  EXPECT_EQ(calls, (Calls{"lobby.Refresh", "room.RefreshForMemo"}));
  // Without this reset, the lobby refresh in the last frame below would switch to the room and
  // queue a memo refresh again.
  lobby.onRefresh = nullptr;

  // A room action that queues a lobby action: held for the next frame.
  struct QueueingRoom : ProbeRoom {
    using ProbeRoom::ProbeRoom;
    void RefreshForJob() override {
      ProbeRoom::RefreshForJob();
      mgr->RefreshLobby();
    }
    // A local struct cannot reach the fixture's members, so it is handed the manager by pointer.
    MessageMgr* mgr = nullptr;
  } queueing(calls);
  queueing.mgr = &mgr;
  mgr.SetRoomScreen(&queueing);
  mgr.RefreshForJob();
  view.shown = ProbeView::Shown::Room;
  calls.clear();
  // Called directly because one lobby action must be left over, which Frame would report as a
  // failure. The lobby queue had its turn before the room action ran.
  mgr.Update();
  EXPECT_EQ(calls, Calls{"room.RefreshForJob"});
  EXPECT_EQ(mgr.lobbyActions().size(), 1u);
  EXPECT_EQ(Frame(ProbeView::Shown::Lobby), Calls{"lobby.Refresh"});
}

// A missing screen is noticed when its action runs, not when it is posted, and the queue is
// emptied in spite of the exception.
TEST_F(MessageMgrTest, MissingScreenIsAnError) {
  mgr.SetRoomScreen(nullptr);
  mgr.RefreshRoomAll();
  view.shown = ProbeView::Shown::Room;
  EXPECT_THROW(mgr.Update(), std::logic_error);
  EXPECT_TRUE(mgr.roomActions().empty());
}

}  // namespace
}  // namespace lm
