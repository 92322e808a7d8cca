// The JSON text of records: key order, number forms and round trips.

#include <gtest/gtest.h>

#include <cstring>

#include "data/Enums.h"
#include "data/JsonBind.h"
#include "data/SharedRecords.h"

namespace lm {
namespace {

struct Probe {
  bool flag = false;
  std::int64_t tick = 0;
  float ratio = 0;
  std::string text;
  ItemType kind = ItemType::None;
  std::vector<ItemAmountData> list;
  CurrencyData money;
  static constexpr auto Fields() {
    return std::tuple{Field("flag", &Probe::flag), Field("tick", &Probe::tick), Field("ratio", &Probe::ratio),
                      Field("text", &Probe::text), Field("kind", &Probe::kind), Field("list", &Probe::list),
                      Field("money", &Probe::money)};
  }
};

TEST(JsonBindTest, WritesFieldsInOrderWithEnumsAsIntegers) {
  Probe p;
  p.flag = true;
  p.tick = 638000000000000123;
  p.ratio = 0.1f;
  p.text = "say \"hi\"";
  p.kind = ItemType::Food;
  p.list = {{"milk", 2}};
  p.money.gold = 5;
  EXPECT_EQ(json::ToText(p),
            R"({"flag":true,"tick":638000000000000123,"ratio":0.1,"text":"say \"hi\"","kind":4,)"
            R"("list":[{"id":"milk","amount":2}],"money":{"gem":0,"gold":5,"heart":0,"itemz":[]}})");
}

TEST(JsonBindTest, FloatsRoundTripExactlyAndIndentedTextReadsTheSame) {
  const float values[] = {0.1f, 33.333332f, 99.99999f, 1e-7f, 100.0f, 0.0f};
  for (float v : values) {
    Probe p;
    p.ratio = v;
    Probe back;
    json::FromText(json::ToIndentedText(p), back);
    EXPECT_EQ(std::memcmp(&back.ratio, &v, sizeof v), 0) << v;
    Probe compact;
    json::FromText(json::ToText(p), compact);
    EXPECT_EQ(json::ToText(compact), json::ToText(p));
  }
}

TEST(JsonBindTest, NullStringsReadAsEmptyAndExactNamesCanBeRequired) {
  Probe p;
  json::FromText(R"({"text": null, "TICK": 5})", p, {.caseInsensitiveNames = false});
  EXPECT_EQ(p.text, "");
  EXPECT_EQ(p.tick, 0);
  json::FromText(R"({"TICK": 5})", p);
  EXPECT_EQ(p.tick, 5);
  EXPECT_THROW(json::FromText(R"({"tick": 1.5})", p), JsonError);
  EXPECT_THROW(json::FromText(R"({"list": [{"amount": 3000000000}]})", p), JsonError);
  EXPECT_THROW(json::FromText("", p), JsonError);
}

}  // namespace
}  // namespace lm
