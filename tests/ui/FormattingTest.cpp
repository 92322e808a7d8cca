// Number, time and name formatting of the screens, and composite formats.

#include <gtest/gtest.h>

#include <limits>

#include "data/CatData.h"
#include "ui/CompositeFormat.h"
#include "ui/ViewUtil.h"

namespace lm {
namespace {

// Pins the exact strings that CompositeFormat::Format and the ViewUtil helpers return. Tables of
// inputs and expected texts are run through a call, with the input streamed into the failure
// message so that a failing row can be told apart. Bad input is checked by exception type:
// std::runtime_error for a malformed format, std::invalid_argument for an item type without a key.
// The tests share no state, so their order does not matter.
TEST(FormattingTest, CompositeFormats) {
  struct Case {
    const char* format;
    std::vector<FormatArg> args;
    const char* expected;
  };
  // D2 sets a least width and does not cut, so 125 stays whole; the minus sign counts toward the
  // width, so -5 gets no zero. 2.25 is exact in binary and lies halfway, so expecting 2.2 fixes
  // rounding to the even digit. Arguments without a placeholder are allowed.
  const Case cases[] = {
      {"{0}", {5}, "5"},
      {"{0:D2}:{1:D2}", {5, 7}, "05:07"},
      {"{0:D2}", {125}, "125"},
      {"{0:D2}", {-5}, "-5"},
      {"{0:F1}", {2.25}, "2.2"},
      {"{0:F1}", {5}, "5.0"},
      {"{1} of {0}", {3, std::string("cats")}, "cats of 3"},
      {"{0}{{braces}}", {1}, "1{braces}"},
      {"no placeholder", {}, "no placeholder"},
      {"{0:X4}", {255}, "00FF"},
      {"##<color=#ff0000ff>KEY</color>##", {1}, "##<color=#ff0000ff>KEY</color>##"},
  };
  for (const Case& c : cases) EXPECT_EQ(CompositeFormat::Format(c.format, c.args), c.expected) << c.format;
  // Just argument 0 exists here, so {1} is out of range. The others are an unclosed brace, a lone
  // closing brace, an index that is not a number, an unknown specifier and a missing index.
  for (const char* bad : {"{1}", "{0", "}", "{x}", "{0:Q}", "{}"})
    EXPECT_THROW(CompositeFormat::Format(bad, {1}), std::runtime_error) << bad;
}

TEST(FormattingTest, CurrencyRatesAndTimes) {
  const std::pair<int, const char*> money[] = {{0, "0"},         {-5, "0"},           {7, "7"},
                                               {999, "999"},     {1000, "1,000"},     {1234567, "1,234,567"},
                                               {100000, "100,000"}, {2147483647, "2,147,483,647"}};
  for (const auto& [v, text] : money) EXPECT_EQ(ViewUtil::GetCurrencyText(v), text) << v;
  // A rate is a fraction that is cut, not rounded: 0.256 becomes 25.6 and shows 25, and 0.999 does
  // not yet show as full.
  EXPECT_EQ(ViewUtil::GetRateText(0.256f), "25%");
  EXPECT_EQ(ViewUtil::GetRateText(0.999f), "99%");
  EXPECT_EQ(ViewUtil::GetRateText(1.0f), "100%");
  // Here the value is already in percent and is rounded up, so 42.1 gives 43.
  EXPECT_EQ(ViewUtil::GetPercentText(42.1f), "43%");
  EXPECT_EQ(ViewUtil::GetPercentText(42.0f), "42%");
  EXPECT_EQ(ViewUtil::GetPercentText(0.0f), "0%");
  EXPECT_EQ(ViewUtil::GetTimeText(5, 7), "05:07");
  EXPECT_EQ(ViewUtil::GetTimeText(1, 2, 3), "01:02:03");
  // Seconds are not carried into minutes: 125 stays 125 and exceeds the two-digit padding.
  EXPECT_EQ(ViewUtil::GetTimeText(0, 125), "00:125");
}

// Values that reach the percent texts from broken arithmetic must not be undefined float-to-int
// conversions: NaN shows 0, values beyond int show the nearest int.
TEST(FormattingTest, PercentTextsOfNanInfinityAndHugeValues) {
  constexpr float inf = std::numeric_limits<float>::infinity();
  constexpr float nan = std::numeric_limits<float>::quiet_NaN();
  // Rounding -0.25 up gives minus zero, which must print without its sign. 0.29f lies slightly
  // below 0.29, so a product taken in double would be cut to 28, while the float product rounds to
  // 29 first.
  const struct {
    float rate;
    const char* rateText;
    const char* percentText;
  } cases[] = {
      {nan, "0%", "0%"},
      {-nan, "0%", "0%"},
      {inf, "2147483647%", "2147483647%"},
      {-inf, "-2147483648%", "-2147483648%"},
      {3e9f, "2147483647%", "2147483647%"},
      {-3e9f, "-2147483648%", "-2147483648%"},
      {0.5f, "50%", "1%"},
      {-0.25f, "-25%", "0%"},
      {0.29f, "29%", "1%"},  // the product is taken in float, as the game shows it
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ViewUtil::GetRateText(c.rate), c.rateText) << c.rate;
    EXPECT_EQ(ViewUtil::GetPercentText(c.rate), c.percentText) << c.rate;
  }
}

TEST(FormattingTest, NamesAndItemTypeKeys) {
  EXPECT_EQ(ViewUtil::GetDefaultEquip(ItemEquipType::Rug), "def_rug");
  EXPECT_EQ(ViewUtil::GetDefaultEquip(ItemEquipType::Cattoilet), "def_cattoilet");
  CatData cat;
  cat.refName = "cat7";
  EXPECT_EQ(ViewUtil::GetSpriteName(cat, CatSpriteTag::Face), "cat7_face");
  EXPECT_EQ(ViewUtil::GetItemTypeString(ItemType::Furniture, ItemEquipType::Chair), LocalePreserveKey::FURNITURE_CHAIR);
  EXPECT_EQ(ViewUtil::GetItemTypeString(ItemType::Furniture, ItemEquipType::Wallpaper), LocalePreserveKey::FURNITURE_WALLPAPER);
  // With ItemType::None the equip type is ignored, so even Chair gives the key for all items.
  EXPECT_EQ(ViewUtil::GetItemTypeString(ItemType::None, ItemEquipType::Chair), LocalePreserveKey::ITEM_ALL);
  EXPECT_EQ(ViewUtil::GetItemTypeString(ItemType::Miscellaneous, ItemEquipType::None), LocalePreserveKey::ITEM_MISCELLANEOUS);
  // Furniture has a key per equip type, so the enum's None and Max must throw instead of yielding
  // some default key.
  EXPECT_THROW(ViewUtil::GetItemTypeString(ItemType::Furniture, ItemEquipType::None), std::invalid_argument);
  EXPECT_THROW(ViewUtil::GetItemTypeString(ItemType::Furniture, ItemEquipType::Max), std::invalid_argument);
  EXPECT_THROW(ViewUtil::GetItemTypeString(static_cast<ItemType>(9), ItemEquipType::None), std::invalid_argument);
  EXPECT_EQ(ViewUtil::USABLE_COLOR.ToHex(), "#23242cff");
}

}  // namespace
}  // namespace lm
