// The JSON text of records: key order, number forms and round trips.

#include <gtest/gtest.h>

#include <cstring>

#include "data/Enums.h"
#include "data/JsonBind.h"
#include "data/JsonReader.h"
#include "data/SharedRecords.h"
#include "data/ValidUtf8.h"

namespace lm {
namespace {

// Carries one member of every value form the tests below need: bool, 64-bit integer, float,
// string, enumeration, record list and nested record. The order of the Fields() tuple is the order
// of the members in the written JSON, so reordering it changes the text expected in the first
// test.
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
  // Too large for a double to hold exactly: near 6.38e17 doubles lie 128 apart, so a number that
  // went through one would lose its ending 123.
  p.tick = 638000000000000123;
  // Widened to double, this value would print as 0.10000000149011612. The expected text is the
  // short form that still reads back as the same float.
  p.ratio = 0.1f;
  p.text = "say \"hi\"";
  p.kind = ItemType::Food;
  p.list = {{"milk", 2}};
  // The other members of money keep their defaults and are still expected in the text: zeros and
  // empty lists are written, not left out.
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
    // Compares the bits, not the values, so a zero that came back as -0.0 would fail here although
    // == would accept it.
    EXPECT_EQ(std::memcmp(&back.ratio, &v, sizeof v), 0) << v;
    Probe compact;
    json::FromText(json::ToText(p), compact);
    EXPECT_EQ(json::ToText(compact), json::ToText(p));
  }
}

TEST(JsonBindTest, NullStringsReadAsEmptyAndExactNamesCanBeRequired) {
  Probe p;
  // With exact names required, "TICK" matches no member: it is skipped without an error and tick
  // stays 0.
  json::FromText(R"({"text": null, "TICK": 5})", p, {.caseInsensitiveNames = false});
  EXPECT_EQ(p.text, "");
  EXPECT_EQ(p.tick, 0);
  // The default options ignore case, so the same member name now reaches tick.
  json::FromText(R"({"TICK": 5})", p);
  EXPECT_EQ(p.tick, 5);
  // A fraction is refused for an integer member, not cut down to 1.
  EXPECT_THROW(json::FromText(R"({"tick": 1.5})", p), JsonError);
  // 3000000000 lies above 2147483647, the largest signed 32-bit value, and must raise an error
  // instead of wrapping.
  EXPECT_THROW(json::FromText(R"({"list": [{"amount": 3000000000}]})", p), JsonError);
  EXPECT_THROW(json::FromText("", p), JsonError);
}

// Read and written, a string is well-formed UTF-8: each ill-formed part becomes one U+FFFD and
// the record is kept.
TEST(JsonBindTest, StringsAreReadAndWrittenAsWellFormedUtf8) {
  const std::string F = "\xEF\xBF\xBD";  // U+FFFD
  const struct {
    const char* json;  // the string as it stands in the JSON text, quotes left out
    // The number of marks depends on where the bytes go wrong. E3 81 is a proper start cut short
    // and gives one mark; in ED A0 80 the second byte may not follow ED, so each of the three
    // bytes gives its own.
    std::string stored;
  } cases[] = {
      {R"(\udc00)", F},
      {R"(Ada\ud800)", "Ada" + F},
      {R"(\ud800x\ud800\u0041)", F + "x" + F + "A"},
      {R"(\ud83d\ude00)", "\xF0\x9F\x98\x80"},
      {R"(\\ud800)", R"(\ud800)"},
      {"\xC3\x28", F + "("},
      {"\xED\xA0\x80", F + F + F},  // a surrogate written as UTF-8
      {"\xC0\xAF", F + F},           // overlong
      {"\xF4\x90\x80\x80", F + F + F + F},  // past U+10FFFF
      {"ok\xE3\x81", "ok" + F},      // cut off
      {"\xE3\x81\xB5\xE3\x82\x8F", "\xE3\x81\xB5\xE3\x82\x8F"},
  };
  for (const auto& c : cases) {
    Probe read;
    // The tick after the string shows that reading goes on past the repaired part.
    json::FromText(std::string(R"({"text":")") + c.json + R"(","tick":3})", read);
    EXPECT_EQ(read.text, c.stored) << c.json;
    EXPECT_EQ(read.tick, 3) << c.json;
    EXPECT_TRUE(ValidUtf8::IsValid(read.text)) << c.json;
  }
  for (const char* raw : {"\xC3\x28", "\xED\xA0\x80", "a\xFF", "\xE3\x81"}) {
    Probe written;
    written.text = raw;
    const std::string text = json::ToText(written);
    EXPECT_TRUE(ValidUtf8::IsValid(text)) << text;
    Probe back;
    json::FromText(text, back);
    // Writing and then reading must give the same result as repairing the raw bytes directly.
    EXPECT_EQ(back.text, ValidUtf8::Repaired(raw));
  }
}

TEST(JsonBindTest, NestingIsBoundedWithoutRecursion) {
  // Wraps a 0 in depth levels: depth 2 with '{' gives {"a":{"a":0}}.
  const auto nested = [](int depth, char open, const char* close) {
    std::string text;
    for (int i = 0; i < depth; ++i) text += open == '{' ? R"({"a":)" : "[";
    text += "0";
    for (int i = 0; i < depth; ++i) text += close;
    return text;
  };
  rapidjson::Document doc;
  EXPECT_NO_THROW(JsonReader::Parse(nested(JsonReader::kMaxDepth, '[', "]"), doc));
  EXPECT_NO_THROW(JsonReader::Parse(nested(JsonReader::kMaxDepth, '{', "}"), doc));
  // One level past the limit is refused for both kinds of bracket. The 200,000 open brackets are
  // never closed, yet the error must be about depth, so the limit has to act before the end of the
  // text is reached.
  for (const std::string& text : {nested(JsonReader::kMaxDepth + 1, '[', "]"), nested(JsonReader::kMaxDepth + 1, '{', "}"),
                                  std::string(200'000, '['), nested(100'000, '{', "}")}) {
    try {
      JsonReader::Parse(text, doc);
      ADD_FAILURE() << "accepted " << text.size() << " bytes";
    } catch (const JsonError& e) {
      EXPECT_NE(std::string(e.what()).find("nested deeper than 64 levels"), std::string::npos) << e.what();
    }
  }
  Probe p;
  // The same bound holds when the deep part sits inside a record's member.
  EXPECT_THROW(json::FromText(R"({"list":)" + std::string(200'000, '['), p), JsonError);
}

}  // namespace
}  // namespace lm
