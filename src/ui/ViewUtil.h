#pragma once

// Formats game values for the screens: amounts, rates, times, sprite and default-item names, the
// built-in key of an item's type, and the colours of affordable and unaffordable amounts.
// Reached as Global::ViewUtil.

#include <cstdint>
#include <string>
#include <string_view>

#include "data/Enums.h"
#include "data/LocalePreserveKey.h"
#include "engine/scene/Color.h"

namespace lm {

struct CatData;
struct ItemData;

class ViewUtil {
 public:
  static constexpr Color UNUSABLE_COLOR{178, 51, 60, 255};  // #B2333C
  static constexpr Color USABLE_COLOR{35, 36, 44, 255};     // #23242C

  static Color GetUsableColor(bool isUsable) { return isUsable ? USABLE_COLOR : UNUSABLE_COLOR; }
  // A fraction 0..1 as a whole percentage rounded down: 0.256 → "25%". NaN shows "0%"; values
  // beyond the int range (infinities included) show the nearest int.
  static std::string GetRateText(float rate);
  // A value already in percent, rounded up: 42.1 → "43%". NaN and infinities as above.
  static std::string GetPercentText(float rate);
  // "def_" + the slot name in lower case: Rug → "def_rug".
  static std::string GetDefaultEquip(ItemEquipType equipType);
  static std::string GetTimeText(int min, int sec);
  static std::string GetTimeText(int hour, int min, int sec);
  // The built-in key naming an item's type; throws for furniture without a slot or an unknown type.
  static LocalePreserveKey GetItemTypeString(ItemType itemType, ItemEquipType equipType);
  static LocalePreserveKey GetItemTypeString(const ItemData& itemData);
  // "<refName>_<tag in lower case>": "cat7_face".
  static std::string GetSpriteName(const CatData& catData, CatSpriteTag spriteTag);
  // Thousands separators: 1234567 → "1,234,567"; 0 and below → "0". The one format of every
  // amount a player reads (balances, prices, rewards, stacks, needs, progress); the five
  // languages all group digits with ",".
  static std::string GetCurrencyText(std::int64_t currency);

  // Locale lookups (the current language; names filled in by the script form).
  static std::string GetLocaleText(std::string_view key);
  static std::string GetLocaleScript(std::string_view key);
};

}  // namespace lm
