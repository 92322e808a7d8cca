// The rules' target: a saved account (any bytes) set up on the shipped tables, then a run of
// player actions and clock moves picked by the input.

#include <exception>
#include <string>
#include <vector>

#include "FuzzTargets.h"
#include "core/Global.h"
#include "data/DataMgr.h"
#include "data/TableLoader.h"
#include "engine/platform/AssetFiles.h"
#include "engine/platform/PrefsStore.h"
#include "engine/platform/Random.h"
#include "engine/platform/VirtualWallClock.h"
#include "messages/MessageMgr.h"
#include "rules/ModelMgr.h"
#include "services/CloudAccountCheck.h"
#include "state/AccountInfo.h"
#include "state/CatInfo.h"
#include "state/PrefsKey.h"

namespace lm::fuzz {
namespace {

const LocalDateTime kStart{2026, 3, 1, 9, 0, 0};

// The shipped tables, read once for the whole run, and the process-wide slots they fill.
class RulesWorld {
 public:
  RulesWorld() : m_clock(kStart) {
    AssetFiles::SetRoot(LM_SOURCE_ASSETS);
    TableLoader loader;
    loader.LoadingAllTables();
    m_data.Init(loader);
    WallClock::SetCurrent(&m_clock);
    Global::SetData(&m_data);
    m_messages.Init();
    Global::SetMessage(&m_messages);
  }
  VirtualWallClock& clock() { return m_clock; }
  const DataMgr& data() const { return m_data; }
  MessageMgr& messages() { return m_messages; }

 private:
  DataMgr m_data;
  VirtualWallClock m_clock;
  MessageMgr m_messages;
};

RulesWorld& World() {
  static RulesWorld world;
  return world;
}

// Reads the action bytes one at a time; 0 once they run out.
class Bytes {
 public:
  explicit Bytes(std::string_view bytes) : m_bytes(bytes) {}
  bool empty() const { return m_at >= m_bytes.size(); }
  int Next() { return empty() ? 0 : static_cast<unsigned char>(m_bytes[m_at++]); }

 private:
  std::string_view m_bytes;
  std::size_t m_at = 0;
};

std::string CatId(int pick) {
  const auto& cats = Global::account().house.catz;
  return cats.empty() ? std::string() : cats[static_cast<std::size_t>(pick) % cats.size()].id;
}

std::string ItemId(int pick) {
  const auto& items = Global::account().inven.itemz;
  return items.empty() ? std::string() : items[static_cast<std::size_t>(pick) % items.size()].id;
}

void Act(ModelMgr& model, int op, int arg) {
  switch (op % 16) {
    case 0: World().clock().AdvanceSeconds(60.0 * arg); break;
    case 1: World().clock().AdvanceSeconds(-60.0 * arg); break;
    case 2: model.UseItem(CatId(arg), ItemId(arg / 4)); break;
    case 3: model.EquipItem(CatId(arg), ItemId(arg / 4)); break;
    case 4: model.TakeoffItem(ItemId(arg)); break;
    case 5: model.ResellItem(ItemId(arg)); break;
    case 6: model.LevelUp(CatId(arg)); break;
    case 7: model.BuyAtShop(arg % 10 - 1); break;
    case 8: model.KeepAtShop(arg % 10 - 1); break;
    case 9: model.StartJob(arg % 6 - 1); break;
    case 10: model.FinishJob(arg % 6 - 1); break;
    case 11: model.PlayEvent(CatId(arg), arg % 5 - 1); break;
    case 12: model.ReadMemo(CatId(arg)); break;
    case 13: model.FinishMileage(); break;
    case 14: model.BuyAtPeddler(arg % 10 - 1); break;
    default: model.Manual_RefreshShop(); break;
  }
}

// The frame loop's guard: a rule that throws ends its frame, the game goes on.
template <class F>
void Guarded(F&& f) {
  try {
    f();
  } catch (const std::exception&) {
  }
}

}  // namespace

void Rules(std::string_view input) {
  if (input.empty()) return;
  const std::size_t actions = std::min<std::size_t>(static_cast<unsigned char>(input[0]), input.size() - 1);
  Play(input.substr(1 + actions), input.substr(1, actions));
}

void CloudText(std::string_view input) {
  const CloudAccountCheck::Result result = CloudAccountCheck::Read(input, World().data());
  if (!result.account) return;
  // An accepted copy is what a load gives the rules at the next start.
  Play(result.account->ToJson(), "");
}

void Play(std::string_view saved, std::string_view actions) {
  RulesWorld& world = World();
  Bytes bytes(actions);

  world.clock().Set(kStart);
  Random::Seed(7);
  PrefsStore::SetCurrent(PrefsStore::InMemory());
  PrefsStore::Current().SetString(PrefsKey::ACCOUNT, saved);
  AccountInfo::Util::Unload();
  ModelMgr model;
  Global::SetModel(&model);
  try {
    model.Init();
  } catch (const std::exception&) {
    // The boot's recovery: a saved account the rules cannot set up is replaced by a new one.
    AccountInfo::Util::Clear();
    try {
      model.Init();
    } catch (const std::exception& e) {
      Broken(std::string("a new account cannot be set up: ") + e.what());
    }
  }
  while (!bytes.empty()) {
    const int op = bytes.Next();
    const int arg = bytes.Next();
    Guarded([&] { Act(model, op, arg); });
    Guarded([&] { model.Update(); });
    Guarded([&] { world.messages().Update(); });
  }
  Global::SetModel(nullptr);
  AccountInfo::Util::Unload();
}

}  // namespace lm::fuzz
