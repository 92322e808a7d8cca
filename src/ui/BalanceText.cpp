/*
 * Takes the account's money by reference and passes its three amounts through one helper, which
 * makes the currency text and sets it with SetLocaleText; nothing is kept between calls.
 */
#include "ui/BalanceText.h"

#include "engine/scene/Text.h"
#include "state/AccountInfo.h"
#include "state/Registry.h"
#include "ui/ViewExtension.h"
#include "ui/ViewUtil.h"

namespace lm {
namespace {

void ShowAmount(Text& text, std::int64_t amount) {
  ViewExtension::SetLocaleText(text, ViewUtil::GetCurrencyText(amount));
}

}  // namespace

void BalanceText::Show(Text& gemText, Text& goldText, Text& heartText) {
  const MoneyInfo& money = Registry::account().money;
  ShowAmount(gemText, money.gemBalance());
  ShowAmount(goldText, money.goldBalance());
  ShowAmount(heartText, money.heart());
}

}  // namespace lm
