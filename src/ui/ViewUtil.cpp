/*
 * Turns numbers, enums and table rows into the strings and locale keys that screens show. The
 * percentage methods round first and then share PercentOf for the conversion to int. Names of
 * sprites and default items are built from enumerator names in lower case, and item types map to
 * built-in keys by a switch. No method keeps state; the locale lookups pass straight to
 * Localization.
 */
#include "ui/ViewUtil.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

#include "data/CatData.h"
#include "data/ItemData.h"
#include "data/Localization.h"
#include "ui/CompositeFormat.h"

namespace lm {
namespace {

// Changes A to Z only, so other bytes of a name pass through and the result does not depend on the
// C locale.
std::string LowerName(std::string_view name) {
  std::string s(name);
  for (char& c : s)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return s;
}

// A whole percentage for the screen: NaN shows 0, values beyond int (infinities included) show
// the nearest int, so no value reaches an undefined float-to-int conversion.
int PercentOf(double whole) {
  if (std::isnan(whole)) return 0;
  constexpr double lo = std::numeric_limits<int>::min();
  constexpr double hi = std::numeric_limits<int>::max();
  return static_cast<int>(std::clamp(whole, lo, hi));
}

}  // namespace

std::string ViewUtil::GetRateText(float rate) {
  return CompositeFormat::Format("{0}%", {PercentOf(std::floor(rate * 100.0f))});
}

std::string ViewUtil::GetPercentText(float rate) {
  return CompositeFormat::Format("{0}%", {PercentOf(std::ceil(rate))});
}

std::string ViewUtil::GetDefaultEquip(ItemEquipType equipType) {
  return "def_" + LowerName(NameOf(equipType));
}

std::string ViewUtil::GetTimeText(int min, int sec) { return CompositeFormat::Format("{0:D2}:{1:D2}", {min, sec}); }

std::string ViewUtil::GetTimeText(int hour, int min, int sec) {
  return CompositeFormat::Format("{0:D2}:{1:D2}:{2:D2}", {hour, min, sec});
}

LocalePreserveKey ViewUtil::GetItemTypeString(ItemType itemType, ItemEquipType equipType) {
  switch (itemType) {
    case ItemType::None: return LocalePreserveKey::ITEM_ALL;
    case ItemType::Consumable: return LocalePreserveKey::ITEM_CONSUMABLE;
    case ItemType::Miscellaneous: return LocalePreserveKey::ITEM_MISCELLANEOUS;
    case ItemType::Food: return LocalePreserveKey::ITEM_FOOD;
    case ItemType::Furniture:
      // The slot keys follow the slots' own order at a fixed distance: Rug is 3 and gives key 12.
      // Reordering either enum alone would break this.
      if (equipType >= ItemEquipType::Wallpaper && equipType <= ItemEquipType::Feedbowl)
        return static_cast<LocalePreserveKey>(static_cast<int>(equipType) + 9);
      throw std::invalid_argument("furniture without a room slot (equipType " +
                                  std::to_string(static_cast<int>(equipType)) + ")");
  }
  throw std::invalid_argument("unknown item type " + std::to_string(static_cast<int>(itemType)));
}

LocalePreserveKey ViewUtil::GetItemTypeString(const ItemData& itemData) {
  return GetItemTypeString(itemData.type, itemData.equipType);
}

std::string ViewUtil::GetSpriteName(const CatData& catData, CatSpriteTag spriteTag) {
  return catData.refName + "_" + LowerName(NameOf(spriteTag));
}

std::string ViewUtil::GetCurrencyText(std::int64_t currency) {
  if (currency <= 0) return "0";
  std::string out;
  // Digits are taken from the right and k counts them. For 1000, three zeros are placed, the comma
  // follows at k = 3, then the 1 ends the loop. For 100 the loop ends at k = 3 before the comma,
  // so none leads the number.
  for (int k = 1;; ++k) {
    out.insert(out.begin(), static_cast<char>('0' + currency % 10));
    if (currency < 10) break;
    if (k % 3 == 0) out.insert(out.begin(), ',');
    currency /= 10;
  }
  return out;
}

std::string ViewUtil::GetLocaleText(std::string_view key) { return Localization::GetLocaleText(key); }

std::string ViewUtil::GetLocaleScript(std::string_view key) { return Localization::GetLocaleScript(key); }

}  // namespace lm
