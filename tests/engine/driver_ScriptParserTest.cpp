// The script parser: argument quoting and escapes, comments, and line errors found before a run.

#include <gtest/gtest.h>

#include "engine/driver/ScriptParser.h"

namespace lm {
namespace {

using Args = std::vector<std::string>;

// Split returns something that tests false on bad quoting, so a blank or comment-only line has to
// come back as a present but empty list. Outside quotes a backslash is an ordinary character, and
// # starts a comment only at the beginning of a word, which is why a#b\c survives whole. A pair of
// quotes with nothing between them still counts as one argument.
TEST(ScriptParserTest, SplitsArgumentsWithQuotesAndEscapes) {
  struct Case {
    const char* line;
    Args args;
  };
  // In the raw strings \n is two characters, a backslash and an n; the expected value beside it
  // holds a real newline, so the case proves that Split decodes the escape.
  const Case cases[] = {
      {R"(tap "RoomOverlay/Root/pnl_rooms/Scroll View/Viewport/Content")",
       {"tap", "RoomOverlay/Root/pnl_rooms/Scroll View/Viewport/Content"}},
      {R"(expect-text "L/pnl_list (3)/txt_right/Text" "3 / 10")", {"expect-text", "L/pnl_list (3)/txt_right/Text", "3 / 10"}},
      {R"(type "say \"hi\" \\ bye")", {"type", R"(say "hi" \ bye)"}},
      {R"(expect-text T "missing out.\n- Mochi")", {"expect-text", "T", "missing out.\n- Mochi"}},
      {R"(type "")", {"type", ""}},
      {"frames\t3   # settle the lobby", {"frames", "3"}},
      {R"(type "# kept")", {"type", "# kept"}},
      {R"(tap a#b\c)", {"tap", R"(a#b\c)"}},
      {R"(expect-account /hall/playerName "\"Mochi\"")", {"expect-account", "/hall/playerName", R"("Mochi")"}},
      {"   # only a comment", {}},
      {"", {}},
  };
  for (const Case& c : cases) {
    std::string error;
    const auto args = ScriptParser::Split(c.line, &error);
    // Fatal, because the next check dereferences args.
    ASSERT_TRUE(args) << c.line << ": " << error;
    EXPECT_EQ(*args, c.args) << c.line;
  }
}

TEST(ScriptParserTest, BadQuotingNamesTheFault) {
  struct Case {
    const char* line;
    // Matched as a part of the message, so a case may leave out the column.
    const char* reason;
  };
  // Columns count from 1 over the whole line: in type "tab\tstop" the quote is column 6 and the
  // backslash column 10. A backslash that ends the line is reported as a bad escape, ahead of the
  // quote it leaves open.
  const Case cases[] = {
      {R"(type "open)", "a quote is not closed"},
      {R"(type "ends in a backslash\)", "unknown escape"},
      {R"(type "tab\tstop")", "unknown escape in quotes (column 10)"},
      {R"(tap "a"b)", "text right after a closing quote"},
  };
  for (const Case& c : cases) {
    std::string error;
    EXPECT_FALSE(ScriptParser::Split(c.line, &error)) << c.line;
    EXPECT_NE(error.find(c.reason), std::string::npos) << c.line << " gave: " << error;
  }
}

TEST(ScriptParserTest, EveryBadLineIsReportedWithItsNumberAndNothingElseRuns) {
  const auto result = ScriptParser::Parse(
      "# a scenario\r\n"
      "frames 10\r\n"
      "\n"
      "frame 10\n"
      "frames -1\n"
      "frames 1.5\n"
      "advance soon\n"
      "clock 2026-02-30T09:00:00\n"
      "tap\n"
      "tap-at 10\n"
      "drag 0 0 100 0 0\n"
      "key home\n"
      "wait-active Lobby/Root 600 7\n"
      "expect-account money/m_gold 5\n"
      "expect-account /hall/playerName Mochi\n"
      "  expect-active Lobby/Root  \n"
      "tap Lobby/list/#3/Text\n"
      "tap Lobby/list/#-1\n"
      "expect-text \"#x/a\" ok\n"
      "wait-active Lobby/#\n"
      "expect-inactive Lobby/#99999999999\n"
      "pad select\n"
      "tap-shown\n"
      "type \"x");
  std::vector<std::pair<int, std::string>> errors;
  for (const ScriptError& e : result.errors) errors.emplace_back(e.line, e.reason);
  // Each bad line gives one error, in script order. The lower bound depends on the argument:
  // frames accepts 0, while the last number of drag must be at least 1.
  const std::vector<std::pair<int, std::string>> expected = {
      {4, "unknown command \"frame\""},
      {5, "\"-1\" is not a whole number from 0 to 5184000"},
      {6, "\"1.5\" is not a whole number from 0 to 5184000"},
      {7, "\"soon\" is not a number"},
      {8, "\"2026-02-30T09:00:00\" is not a date-time YYYY-MM-DDTHH:MM:SS"},
      {9, "usage: tap PATH"},
      {10, "usage: tap-at X Y"},
      {11, "\"0\" is not a whole number from 1 to 5184000"},
      {12, "unknown key \"home\" (keys: back, escape, enter, space, tab, shift+tab, left, right, backspace)"},
      {13, "usage: wait-active PATH [MAX_FRAMES]"},
      {14, "\"money/m_gold\" is not a JSON pointer (like /money/m_gold)"},
      {15, "\"Mochi\" is not a JSON value (a string is written \"\\\"text\\\"\")"},
      {18, "\"#-1\" in \"Lobby/list/#-1\" is not a child index (#0, #1, ... up to #999999)"},
      {19, "\"#x\" in \"#x/a\" is not a child index (#0, #1, ... up to #999999)"},
      {20, "\"#\" in \"Lobby/#\" is not a child index (#0, #1, ... up to #999999)"},
      {21, "\"#99999999999\" in \"Lobby/#99999999999\" is not a child index (#0, #1, ... up to #999999)"},
      {22, "unknown controller button \"select\" (buttons: a, b, x, y, start, back, left, right, up, down, lb, rb)"},
      {23, "usage: tap-shown TEXT"},
      {24, "a quote is not closed"},
  };
  EXPECT_EQ(errors, expected);
  ASSERT_EQ(result.commands.size(), 3u);
  EXPECT_EQ(result.commands[2].source, "tap Lobby/list/#3/Text");
  EXPECT_EQ(result.commands[0].line, 2);
  EXPECT_EQ(result.commands[0].source, "frames 10");
  EXPECT_EQ(result.commands[1].line, 16);
  EXPECT_EQ(result.commands[1].source, "expect-active Lobby/Root");
  EXPECT_EQ(result.errors.front().source, "frame 10");
}

}  // namespace
}  // namespace lm
