/*
 * Fills the tables once per test object, then points the global data and store at them around each
 * test.
 */
#include "state/StateTest.h"

#include "core/Global.h"
#include "data/ConstValue.h"
#include "engine/platform/PrefsStore.h"
#include "state/AccountInfo.h"
#include "state/ConfigInfo.h"

namespace lm::test {

StateTest::StateTest() {
  tables.items.reserve(64);  // slots bound to rows keep their pointers while a test adds a few items
  constexpr int J = ConstValue::MONEY_JAMMER;
  // The first two caps include the stored offset, so they allow 9999 and 99999 once it is taken
  // off; the third is plain.
  tables.common.maxMoney = MoneyData{9999 + J, 99999 + J, 999};
  tables.common.enableHungerRateAtFood = 0.8f;
  CatData cat;
  cat.id = "Cat_1";
  cat.stringGroup.defaultName = "CAT/NAME/1";
  tables.cats.push_back(cat);
  cat.id = "Cat_2";
  cat.stringGroup.defaultName = "CAT/NAME/2";
  tables.cats.push_back(cat);
  // Only Cat_1 gets a text; CAT/NAME/2 has no row.
  LocaleData name("나비", "Biscuit", "ビスケット", "餅乾", "饼干");
  name.id = "CAT/NAME/1";
  tables.locales.push_back(name);
}

void StateTest::SetUp() {
  Global::SetData(&tables);
  PrefsStore::SetCurrent(PrefsStore::InMemory());
  AccountInfo::Util::Unload();
  ConfigInfo::Util::Unload();
}

void StateTest::TearDown() {
  // Unloaded while the tables are still installed, since a loaded account can hold pointers to
  // their rows.
  AccountInfo::Util::Unload();
  ConfigInfo::Util::Unload();
  PrefsStore::SetCurrent(PrefsStore::InMemory());
  Global::SetData(nullptr);
}

}  // namespace lm::test
