#pragma once

// The world of a wallet, shop, office or lobby rule test: the wallet tables, a seeded draw, an
// in-memory preference store, a virtual wall clock, a model manager and a message manager whose
// screens are probes. Bind() builds an account bound to the tables by hand (one entry per row),
// so these tests do not rest on the account set-up.

#include <gtest/gtest.h>

#include <string>

#include "core/Global.h"
#include "engine/platform/LocalDateTime.h"
#include "engine/platform/PrefsStore.h"
#include "engine/platform/Random.h"
#include "engine/platform/VirtualWallClock.h"
#include "messages/MessageMgr.h"
#include "rules/ModelMgr.h"
#include "rules/support_wallet_Tables.h"
#include "state/AccountInfo.h"
#include "state/PrefsKey.h"
#include "state/StateLookup.h"
#include "support/LogProbe.h"
#include "support/MemoryTables.h"
#include "support/ProbeRuleScreens.h"
#include "support/ProbeScreens.h"

namespace lm::test {

class WalletWorld : public ::testing::Test {
 protected:
  static constexpr int J = WalletTables::J;

  WalletWorld() : clock(Day(0, 9, 0)), clockScope(clock) {
    WalletTables::Fill(tables);
    PrefsStore::SetCurrent(PrefsStore::InMemory());
    AccountInfo::Util::Unload();
    Random::Seed(7);
    Global::SetData(&tables);
    Global::SetModel(&model);
    Global::SetMessage(&message);
    message.SetRuleScreens(&ruleScreens);
    view.shown = ProbeView::Shown::Both;
    room.shopShown = true;
    lobby.allVisitorsShown = true;
    message.SetViewState(&view);
    message.SetLobbyScreen(&lobby);
    message.SetRoomScreen(&room);
    message.Init();
  }

  ~WalletWorld() override {
    AccountInfo::Util::Unload();
    Global::SetData(nullptr);
    Global::SetModel(nullptr);
    Global::SetMessage(nullptr);
  }

  // 2026-03-01 plus `day` days, at hh:mm:ss local time.
  static LocalDateTime Day(int day, int hour, int minute, int second = 0) {
    LocalDateTime t{2026, 3, 1, hour, minute, second};
    t.day += day;
    return LocalDateTime::FromTicks(t.ToTicks());
  }

  // A new account created now, bound to the tables: Cat_A living at `firstCatLevel`, Cat_B
  // locked, the start money, five jobs, a restocked shop and peddler goods.
  AccountInfo& Bind(int firstCatLevel = 1) {
    AccountInfo::Util::Clear();
    AccountInfo& a = Global::account();
    a.inCreated = true;
    a.createTick = clock.NowTicks();
    a.money.setGem(tables.common.startMoney.gem);
    a.money.setGold(tables.common.startMoney.gold);
    a.money.setHeart(tables.common.startMoney.heart);
    a.house.catz.clear();
    for (std::size_t i = 0; i < tables.cats.size(); ++i) {
      CatInfo cat;
      cat.id = tables.cats[i].id;
      cat.level = i == 0 ? firstCatLevel : 0;
      cat.RefreshData(static_cast<int>(i), &tables.cats[i], {});
      a.house.catz.push_back(cat);
    }
    a.inven.itemz.clear();
    for (const ItemData& row : tables.items) a.inven.itemz.push_back({row.id, 0, "", &row});
    a.hall.achievez.clear();
    for (const AchieveData& row : tables.achieves) {
      AchieveInfo entry;
      entry.id = row.id;
      entry.data = &row;
      a.hall.achievez.push_back(entry);
    }
    model.Internal_RefreshJob();
    a.shop.keepIndex = -1;
    a.shop.productz.assign(ConstValue::SHOP_PRODUCT_COUNT, ProductInfo{});
    model.Internel_RefreshShop(0, false);
    model.Internel_RefreshPeddlerProduct();
    a.Save();
    Posted();
    return a;
  }

  AccountInfo& account() { return Global::account(); }
  CatInfo& Cat(const std::string& id) { return StateLookup::Find(account().house.catz, id, "cat"); }
  ItemSlotInfo& Slot(const std::string& id) { return StateLookup::Find(account().inven.itemz, id, "item"); }
  AchieveInfo& Achieve(int id) { return StateLookup::Find(account().hall.achievez, id, "achievement"); }
  int GoldBalance() { return static_cast<int>(account().money.goldBalance()); }
  int GemBalance() { return static_cast<int>(account().money.gemBalance()); }

  // Runs the message queues and the direct refreshes made so far; returns what they called.
  Calls Posted() {
    message.Update();
    Calls out = std::move(calls);
    calls.clear();
    return out;
  }
  // Whether the store holds the account as it is now.
  bool IsSaved() { return PrefsStore::Current().GetString(PrefsKey::ACCOUNT) == account().ToJson(); }

  MemoryTables tables;
  VirtualWallClock clock;
  WallClock::Scope clockScope;
  ModelMgr model;
  MessageMgr message;
  Calls calls;
  ProbeView view;
  ProbeLobby lobby{calls};
  ProbeRoom room{calls};
  ProbeRuleScreens ruleScreens{calls};
};

}  // namespace lm::test
