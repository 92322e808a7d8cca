// The check a cloud copy passes before the game shows or loads it.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "CloudTestAccount.h"
#include "core/Global.h"
#include "engine/platform/PrefsStore.h"
#include "services/CloudAccountCheck.h"

namespace lm {
namespace {

// Feeds serialized accounts to the cloud check and tests whether it hands back an account or a
// reason for refusing it. The fixture's tables reach the code twice: as an argument of Read, and
// through Global for the setters that build an account. The refusal tests start from an account
// the check accepts and spoil one thing, so the reason they look for can only come from that
// change. Stored amounts are edited in the JSON text instead, past the setters.
class CloudAccountCheckTest : public ::testing::Test {
 protected:
  void SetUp() override {
    test::AddCloudTables(tables);
    // the money setters clamp to the caps of the running tables
    Global::SetData(&tables);
  }
  // Global holds a bare pointer to a member of this fixture, so it is cleared before the fixture
  // goes away.
  void TearDown() override { Global::SetData(nullptr); }

  test::MemoryTables tables;
};

TEST_F(CloudAccountCheckTest, AcceptsAnIndentedOrCompactAccount) {
  // Names as long as the name field takes.
  const AccountInfo account = test::CloudAccount(1000, "Mochi", std::string(16, 'R'));
  // The check must not depend on the layout: the cloud copy is written indented, the device's own
  // store compact.
  for (const std::string& text : {account.ToIndentedJson(), account.ToJson()}) {
    const CloudAccountCheck::Result r = CloudAccountCheck::Read(text, tables);
    // ASSERT rather than EXPECT, because the next checks dereference the optional.
    ASSERT_TRUE(r.account) << r.why;
    EXPECT_EQ(r.account->money.goldBalance(), 1000);
    EXPECT_EQ(r.account->house.catz.at(0).name, "Mochi");
  }
}

TEST_F(CloudAccountCheckTest, RefusesTextsThatAreNoAccount) {
  // Brackets that balance but nest 100000 deep: a parser that recurses per level without a limit
  // could run out of stack, so an ordinary refusal is expected here.
  const std::string deep = std::string(100000, '[') + std::string(100000, ']');
  // The blank text is one byte over the limit and must be refused for its size, not for its
  // content. "{}" does parse, so it needs a reason of its own.
  const std::pair<std::string, const char*> cases[] = {
      {"", "not an account"},
      {"{", "not an account"},
      {"[]", "not an account"},
      {"null", "not an account"},
      {"{\"money\": {\"m_gold\": \"lots\"}}", "not an account"},
      {"{\"money\": {\"m_gold\": 1e99}}", "not an account"},
      {deep, "not an account"},
      {std::string(CloudAccountCheck::kMaxTextBytes + 1, ' '), "more than an account may have"},
      {"{}", "never set up"},
  };
  for (const auto& [text, why] : cases) {
    // Cut short because some of these texts run to 200000 characters or more.
    SCOPED_TRACE(text.substr(0, 40));
    const CloudAccountCheck::Result r = CloudAccountCheck::Read(text, tables);
    EXPECT_FALSE(r.account);
    EXPECT_NE(r.why.find(why), std::string::npos) << r.why;
  }
}

TEST_F(CloudAccountCheckTest, RefusesValuesTheGameCannotShow) {
  using Change = std::function<void(AccountInfo&)>;
  // Limits are probed one step outside: 33 granted ids mean that kGrantedKept is 32. Names are
  // measured in bytes, not characters: the cat name is one three-byte character plus 14 letters,
  // so 17 bytes in 15 characters. The "Cat_?" case leaves the first cat valid, which shows that
  // later entries are checked too.
  const std::pair<Change, const char*> cases[] = {
      {[](AccountInfo& a) { a.house.catz.clear(); }, "no cat"},
      {[](AccountInfo& a) { a.house.catz[0].id = "Cat_99"; }, "no such cat"},
      {[](AccountInfo& a) { a.house.catz.push_back(a.house.catz[0]), a.house.catz[1].id = "Cat_?"; }, "no such cat"},
      {[](AccountInfo& a) { a.house.catz[0].level = 4; }, "the level is 4"},
      {[](AccountInfo& a) { a.house.catz[0].level = -1; }, "the level is -1"},
      {[](AccountInfo& a) { a.house.catz[0].favorite.hobbyIndex = 2; }, "the hobby index is 2"},
      {[](AccountInfo& a) { a.house.catz[0].favorite.hobbyIndex = -1; }, "the hobby index is -1"},
      {[](AccountInfo& a) { a.house.catz[0].exp.feedCount = -3; }, "the feed count is -3"},
      {[](AccountInfo& a) { a.hall.playerName = std::string(17, 'A'); }, "the player's name has 17 bytes"},
      {[](AccountInfo& a) { a.shop.grantedTransactionz.assign(ShopInfo::kGrantedKept + 1, "t"); },
       "the list of granted purchases has 33 ids"},
      {[](AccountInfo& a) { a.hall.playerName = std::string(4000000, '<'); }, "the player's name has 4000000 bytes"},
      {[](AccountInfo& a) { a.house.catz[0].name = "\xEC\x95\x84" + std::string(14, 'b'); }, "cat Cat_1: the name has 17 bytes"},
      {[](AccountInfo& a) { a.inven.itemz.push_back({}), a.inven.itemz[0].id = "food", a.inven.itemz[0].amount = -1; },
       "item food has the amount -1"},
  };
  for (const auto& [change, why] : cases) {
    SCOPED_TRACE(why);
    // Built anew for each case, so no change carries over into the next one.
    AccountInfo account = test::CloudAccount(10, "", "");
    change(account);
    const CloudAccountCheck::Result r = CloudAccountCheck::Read(account.ToJson(), tables);
    EXPECT_FALSE(r.account);
    EXPECT_NE(r.why.find(why), std::string::npos) << r.why;
  }
}

// Amounts as stored in the text, which the money setters would clamp.
TEST_F(CloudAccountCheckTest, RefusesAmountsOutsideTheWallet) {
  const std::string text = test::CloudAccount(10, "", "").ToJson();
  // Replaces the number after the first `"field":` up to the next comma or closing brace. This
  // relies on the compact layout, with no space after the colon, and on the field being present in
  // the text.
  const auto with = [&](const std::string& field, long long stored) {
    const std::string key = "\"" + field + "\":";
    const std::size_t at = text.find(key) + key.size();
    return text.substr(0, at) + std::to_string(stored) + text.substr(text.find_first_of(",}", at));
  };
  // Gold and gems are stored with kJammer added, hearts as they are. So kJammer - 1 stands for a
  // balance of -1 and is refused, kJammer for 0 and is accepted; 99999 + kJammer is the highest
  // gold accepted and 100000 + kJammer is one too many. Hearts run from 0 to 999.
  const std::tuple<std::string, long long, bool> cases[] = {
      {"m_gold", test::kJammer - 1, false}, {"m_gold", test::kJammer, true}, {"m_gold", 99999 + test::kJammer, true},
      {"m_gold", 100000 + test::kJammer, false}, {"m_gem", -5, false}, {"m_gem", 9999 + test::kJammer, true},
      {"m_gem", 10000 + test::kJammer, false},
      {"m_heart", -1, false}, {"m_heart", 999, true}, {"m_heart", 1000, false},
  };
  for (const auto& [field, stored, ok] : cases) {
    SCOPED_TRACE(field + " " + std::to_string(stored));
    const CloudAccountCheck::Result r = CloudAccountCheck::Read(with(field, stored), tables);
    EXPECT_EQ(r.account.has_value(), ok) << r.why;
  }
}

}  // namespace
}  // namespace lm
