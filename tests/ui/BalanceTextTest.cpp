// The balances of the currency bars, from any stored amount.

#include <gtest/gtest.h>

#include <climits>

#include "engine/platform/PrefsStore.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Text.h"
#include "state/AccountInfo.h"
#include "ui/BalanceText.h"

namespace lm {
namespace {

TEST(BalanceTextTest, ShowsEveryStoredAmountWithoutOverflow) {
  PrefsStore::SetCurrent(PrefsStore::InMemory());
  AccountInfo::Util::Unload();
  const struct {
    long long stored;
    const char* shown;
  } cases[] = {
      {INT_MIN, "0"},  // gold and gems stored as INT_MIN: the offset is taken in 64 bits
      {0, "0"},
      {100000, "0"},
      {101234, "1,234"},
      {INT_MAX, "2,147,383,647"},
  };
  SceneObject obj("bar");
  Text& gem = obj.AddComponent<Text>();
  SceneObject goldObj("gold");
  Text& gold = goldObj.AddComponent<Text>();
  SceneObject heartObj("heart");
  Text& heart = heartObj.AddComponent<Text>();
  for (const auto& c : cases) {
    const std::string n = std::to_string(c.stored);
    AccountInfo::Util::SaveAccount(
        AccountInfo::FromJson(R"({"money":{"m_gold":)" + n + R"(,"m_gem":)" + n + R"(,"m_heart":7}})"));
    BalanceText::Show(gem, gold, heart);
    EXPECT_EQ(gem.text(), c.shown) << c.stored;
    EXPECT_EQ(gold.text(), c.shown) << c.stored;
    EXPECT_EQ(heart.text(), "7");
  }
  AccountInfo::Util::Unload();
}

}  // namespace
}  // namespace lm
