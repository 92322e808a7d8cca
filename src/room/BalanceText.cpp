/*
 * Formats the account's balances once per call and keeps no link to them, so Show must be called
 * again after the money changes; gold stored as MONEY_JAMMER + 50 reads 50.
 */
#include "room/BalanceText.h"

#include "core/Global.h"
#include "data/ConstValue.h"
#include "engine/scene/Text.h"
#include "state/AccountInfo.h"
#include "ui/ViewExtension.h"
#include "ui/ViewUtil.h"

namespace lm {
namespace {

void ShowAmount(Text* text, int amount) {
  if (text) ViewExtension::SetLocaleText(*text, ViewUtil::GetCurrencyText(amount));
}

}  // namespace

void BalanceText::Show(Text* gemText, Text* goldText, Text* heartText) {
  const MoneyInfo& money = Global::account().money;
  ShowAmount(gemText, money.gem() - ConstValue::MONEY_JAMMER);
  ShowAmount(goldText, money.gold() - ConstValue::MONEY_JAMMER);
  ShowAmount(heartText, money.heart());
}

}  // namespace lm
