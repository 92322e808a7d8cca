// The script runner against a fake host: what each command does to the game and the clock,
// how many frames it takes, and the report of the first command that fails.

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <sstream>

#include "engine/driver/ScriptFailure.h"
#include "engine/driver/ScriptHost.h"
#include "engine/driver/ScriptRunner.h"
#include "engine/platform/PrefsStore.h"
#include "engine/platform/VirtualWallClock.h"
#include "support/LogProbe.h"
#include "support/TempDir.h"

namespace lm {
namespace {

// Records what the runner asks of it as short event strings.
class FakeHost : public ScriptHost {
 public:
  // One widget as a test sets it up. Tests fill it by position, as in {true, 5} or {false}, so the
  // order of the fields matters.
  struct Object {
    bool active = true;
    long long activeFromFrame = 0;  // inactive before this frame
    std::string text;
    std::string covered;  // non-empty: what covers its centre
  };

  // Moves the clock by a sixtieth of a second, so 60 steps make one second. Waiting and the clock
  // test both depend on the frame count and the clock advancing together.
  void StepFrame() override {
    ++frame;
    clock.AdvanceFrame(60);
    events.push_back("frame");
  }
  // An object is active when its flag is set and its frame has come: with activeFromFrame 5 it is
  // inactive at frame 4 and active at frame 5. The detail stays empty for an active object, and
  // the runner puts it into its failure messages.
  ScriptObjectState Inspect(std::string_view path) override {
    const auto it = objects.find(std::string(path));
    if (it == objects.end()) return {false, false, "no child \"" + std::string(path) + "\""};
    const bool active = it->second.active && frame >= it->second.activeFromFrame;
    return {true, active, active ? "" : "hidden by " + std::string(path)};
  }
  // Checks in order: missing or inactive first, then covered. The thrown text becomes the reason
  // in the report word for word. After the first check at() cannot fail, since Inspect has found
  // the object.
  ScriptPoint TapPoint(std::string_view path) override {
    const ScriptObjectState s = Inspect(path);
    if (!s.found || !s.active) throw ScriptFailure("cannot tap: " + s.detail);
    const Object& o = objects.at(std::string(path));
    if (!o.covered.empty()) throw ScriptFailure("cannot tap: covered by " + o.covered);
    // The same point for any object, so a tap shows in the events as 360,640 whichever path was
    // used.
    return {360, 640};
  }
  void PointerDown(ScriptPoint p) override { events.push_back("down " + Point(p)); }
  void PointerMove(ScriptPoint p) override { events.push_back("move " + Point(p)); }
  void PointerUp(ScriptPoint p) override { events.push_back("up " + Point(p)); }
  void Back() override { events.push_back("back"); }
  void Key(std::string_view name) override { events.push_back(std::string(name)); }
  void Type(std::string_view text) override {
    if (!focused) throw ScriptFailure("no input field has the focus");
    events.push_back("type " + std::string(text));
  }
  // Ignores whether the object is active or covered, and throws only when the path is unknown.
  std::string Text(std::string_view path) override {
    const auto it = objects.find(std::string(path));
    if (it == objects.end()) throw ScriptFailure("no such object");
    return it->second.text;
  }
  void Screenshot(const std::filesystem::path& file) override {
    // An empty file name triggers an exception that is not a ScriptFailure. It lets a test show
    // that the runner turns other exceptions into a report too, rather than letting them escape.
    if (file.empty()) throw std::runtime_error("SDL_CreateRGBSurface failed");
    events.push_back("screenshot " + file.string());
  }
  PrefsStore& Prefs() override { return *prefs; }
  VirtualWallClock& Clock() override { return clock; }

  // The casts drop the fraction, so a tap at 10.5 is recorded as 10.
  static std::string Point(ScriptPoint p) { return std::to_string(int(p.x)) + "," + std::to_string(int(p.y)); }

  std::map<std::string, Object> objects;
  std::vector<std::string> events;
  long long frame = 0;
  bool focused = true;
  std::unique_ptr<PrefsStore> prefs = PrefsStore::InMemory();
  VirtualWallClock clock{LocalDateTime{2026, 3, 1, 9}};
};

// The literals join into one line without spaces, and the dump test compares the written file with
// it byte for byte. createTick is above 2^53, where a double can no longer hold each whole number.
constexpr const char* kAccount =
    R"({"inCreated":true,"createTick":639079524000000000,"money":{"m_gold":1500,"m_gem":20},)"
    R"("house":{"catz":[{"id":"cat_01","name":"","m_hunger":12.5}]},"hall":{"playerName":"Mochi"}})";

class ScriptRunnerTest : public ::testing::Test {
 protected:
  // The game names the key; the runner knows none of its own.
  ScriptRunnerTest() { host.prefs->SetString(kKey, kAccount); }
  // Makes a new runner for each call but keeps the host, so frames, clock and preferences carry
  // over between the runs of one test.
  ScriptRunner::Report Run(std::string_view script) {
    return ScriptRunner(host, {.accountKey = kKey}).RunText(script);
  }
  static constexpr const char* kKey = "Progress";
  // The reason of the one failure of a script that should fail.
  std::string FailureOf(std::string_view script) {
    // Returns an empty string if the script passed, so a wrong success shows as a failed
    // comparison instead of reading from an empty list.
    const auto report = Run(script);
    EXPECT_FALSE(report.ok) << script;
    return report.errors.empty() ? "" : report.errors.front().reason;
  }

  FakeHost host;
  test::LogProbe log;
};

TEST_F(ScriptRunnerTest, InputCommandsReachTheHostFrameByFrame) {
  // Only tap looks an object up. tap-at and drag take plain coordinates and need nothing in the
  // map.
  host.objects["Lobby/Root/btn_shop"] = {};
  const auto report = Run(
      "tap Lobby/Root/btn_shop\n"
      "tap-at 10.5 20\n"
      "drag 100 200 60 -30 3\n"
      "key back\n"
      "type \"Mo chi\"\n"
      "key backspace\n"
      "frames 2\n"
      "log \"step 1 done\"\n"
      "screenshot shot.png\n");
  ASSERT_TRUE(report.ok) << report.errors.front().reason;
  // Each press, move and release is followed by a frame, so the game sees them one at a time. The
  // drag's second pair is an offset, not an end point: (60, -30) over 3 moves is (20, -10) each,
  // from 100,200 to 160,170.
  const std::vector<std::string> expected = {
      "down 360,640", "frame", "up 360,640", "frame",                              // tap
      "down 10,20",   "frame", "up 10,20",   "frame",                              // tap-at
      "down 100,200", "frame", "move 120,190", "frame", "move 140,180", "frame",  // drag …
      "move 160,170", "frame", "up 160,170", "frame",                              // … in 3 moves
      "back",         "frame", "type Mo chi", "frame", "backspace",   "frame",   // keys
      "frame",        "frame", "screenshot shot.png"};
  EXPECT_EQ(host.events, expected);
  EXPECT_EQ(report.commandsRun, 9);
  // Two frames each for tap and tap-at, five for the drag, three for the keys and the typing, and
  // two for "frames 2". The log and screenshot commands take none.
  EXPECT_EQ(report.framesRun, 14);
  // A script marks its progress on the developer log, between frames.
  EXPECT_EQ(log.lines, std::vector<std::string>{"Script: step 1 done"});
}

TEST_F(ScriptRunnerTest, ClockCommandsMoveOnlyTheWallClock) {
  const auto report = Run(
      "clock 2026-12-31T23:59:00\n"
      "advance 90.5\n"
      "frames 60\n");
  ASSERT_TRUE(report.ok);
  // 23:59:00 plus 90.5 seconds is 00:00:30.5 on the next day, and 60 frames add one second.
  // ToString drops the half second, so the next line checks it through subTicks.
  EXPECT_EQ(host.clock.Now().ToString(), "2027-01-01T00:00:31");
  EXPECT_EQ(host.clock.Now().subTicks, LocalDateTime::kTicksPerSecond / 2);
  // Only the frames command stepped the host: advancing 90.5 seconds runs no frames.
  EXPECT_EQ(host.frame, 60);
  ASSERT_TRUE(Run("advance -3600").ok);
  EXPECT_EQ(host.clock.Now().ToString(), "2026-12-31T23:00:31");
}

TEST_F(ScriptRunnerTest, WaitActiveStepsUntilTheObjectShowsOrGivesUp) {
  // The host is at frame 0, so the object shows after five steps and the wait must end right
  // there, without using up its limit.
  host.objects["Room/Dialog"] = {true, 5};
  ASSERT_TRUE(Run("wait-active Room/Dialog").ok);
  EXPECT_EQ(host.frame, 5);
  ASSERT_TRUE(Run("wait-active Room/Dialog 0").ok);  // already active: no frame
  EXPECT_EQ(host.frame, 5);

  host.objects["Room/Later"] = {true, 100};
  // The limit counts from the current frame, not from the start of the game: three steps from
  // frame 5 end at frame 8.
  EXPECT_EQ(FailureOf("wait-active Room/Later 3"), "not active after 3 frames: inactive, hidden by Room/Later");
  EXPECT_EQ(host.frame, 8);
  // A missing object is waited for as well, since it may still be created. The message then tells
  // it apart from one that exists but is hidden.
  EXPECT_EQ(FailureOf("wait-active Room/Missing 2"), "not active after 2 frames: no such object, no child \"Room/Missing\"");
}

TEST_F(ScriptRunnerTest, ExpectationsCompareWhatTheGameShowsAndSaved) {
  host.objects["Lobby/Gold/Text"] = {true, 0, "<color=#ffcc00ff>1,500</color>"};
  host.objects["Lobby/Popup"] = {false};
  // The expected account value is JSON, so a string needs its own quotes, escaped inside the
  // script's quotes. The object in the last line can stand unquoted because it has no spaces and
  // does not begin with a quote.
  const auto report = Run(
      "expect-active Lobby/Gold/Text\n"
      "expect-inactive Lobby/Popup\n"
      "expect-text Lobby/Gold/Text \"<color=#ffcc00ff>1,500</color>\"\n"
      "expect-account /money/m_gold 1500\n"
      "expect-account /createTick 639079524000000000\n"
      "expect-account /house/catz/0/m_hunger 12.5\n"
      "expect-account /hall/playerName \"\\\"Mochi\\\"\"\n"
      "expect-account /house/catz/0 {\"id\":\"cat_01\",\"name\":\"\",\"m_hunger\":12.5}\n");
  EXPECT_TRUE(report.ok) << report.errors.front().reason;
  EXPECT_EQ(report.framesRun, 0);
}

TEST_F(ScriptRunnerTest, FailuresSayWhy) {
  // Active but covered: expect-active would accept this object, yet a tap on it must fail.
  host.objects["Lobby/Btn"] = {true, 0, "Shop", "Lobby/Popup/Dim"};
  host.objects["Lobby/Hidden"] = {false};
  host.focused = false;
  struct Case {
    const char* script;
    const char* reason;
  };
  // Reasons are compared whole. Texts must match exactly, so "Shop " with a trailing space differs
  // from "Shop", and values must match in type, so the number 1500 is not the string "1500".
  const Case cases[] = {
      {"tap Lobby/Btn", "cannot tap: covered by Lobby/Popup/Dim"},
      {"tap Lobby/Hidden", "cannot tap: hidden by Lobby/Hidden"},
      {"expect-active Lobby/Hidden", "the object is inactive: hidden by Lobby/Hidden"},
      {"expect-inactive Lobby/Btn", "the object is active"},
      {"expect-inactive Lobby/Typo", "no such object: no child \"Lobby/Typo\""},
      {"expect-text Lobby/Btn \"Shop \"", "the text is \"Shop\", expected \"Shop \""},
      {"type hello", "no input field has the focus"},
      {"expect-account /money/m_gold 1499", "the saved account has 1500 at /money/m_gold, expected 1499"},
      {"expect-account /money/m_gold \"\\\"1500\\\"\"", "the saved account has 1500 at /money/m_gold, expected \"1500\""},
      {"expect-account /money/m_heart 0", "the saved account has no value at /money/m_heart"},
      {"screenshot \"\"", "SDL_CreateRGBSurface failed"},
  };
  for (const Case& c : cases) EXPECT_EQ(FailureOf(c.script), c.reason) << c.script;

  // Cuts the saved JSON short. This has to come after the loop, whose account rows read the intact
  // account.
  host.prefs->SetString(kKey, "{\"money\":");
  EXPECT_EQ(FailureOf("expect-account /money 1"), "the saved account is not valid JSON");
  // An account under some other key does not help: without an account key in its options the
  // runner reports that, and does not try a name of its own.
  host.prefs->SetString("Account", kAccount);
  EXPECT_EQ(ScriptRunner(host).RunText("expect-account /money 1").errors.front().reason,
            "the runner was given no account key");
  host.prefs = PrefsStore::InMemory();
  EXPECT_EQ(FailureOf("dump-account out.json"), "no account is saved");
}

TEST_F(ScriptRunnerTest, DumpAccountWritesTheSavedText) {
  test::TempDir dir;
  // The path is quoted so that a space in the temporary folder's name does not split it into two
  // arguments.
  ASSERT_TRUE(Run("dump-account \"" + (dir.path() / "account.json").string() + "\"").ok);
  std::ifstream in(dir.path() / "account.json");
  std::ostringstream text;
  text << in.rdbuf();
  EXPECT_EQ(text.str(), kAccount);
  // Missing folders are not created for a dump, so the write fails and names the path.
  EXPECT_EQ(FailureOf("dump-account \"" + (dir.path() / "no/such/folder.json").string() + "\""),
            "cannot write " + (dir.path() / "no/such/folder.json").string());
}

// The run stops at the first failing line, prints that line with its number and the reason,
// and exits 1; a clean run prints nothing and exits 0.
TEST_F(ScriptRunnerTest, FileRunReportsTheFailingLineAndStops) {
  test::TempDir dir;
  host.objects["Lobby/Gold"] = {true, 0, "1,500"};
  dir.Write("fail.lms",
            "# buy something\n"
            "frames 2\n"
            "expect-text Lobby/Gold \"1,400\"\n"
            "frames 50\n");
  dir.Write("pass.lms", "frames 1\nexpect-text Lobby/Gold 1,500\n");
  // Runs a script file from the folder and returns what the runner printed, with the exit code
  // through the pointer.
  const auto capture = [&](const char* name, int* code) {
    std::FILE* out = std::tmpfile();
    *code = ScriptRunner(host).RunFile(dir.path() / name, out);
    // The runner leaves the position at the end of what it wrote, so reading without this would
    // find nothing.
    std::rewind(out);
    std::string text;
    // ch is an int so that EOF stays distinct from each byte value.
    for (int ch; (ch = std::fgetc(out)) != EOF;) text += static_cast<char>(ch);
    std::fclose(out);
    return text;
  };
  int code = 0;
  const std::string failed = capture("fail.lms", &code);
  EXPECT_EQ(code, 1);
  EXPECT_EQ(failed, (dir.path() / "fail.lms").string() +
                        ":3: expect-text Lobby/Gold \"1,400\"\n  the text is \"1,500\", expected \"1,400\"\n");
  EXPECT_EQ(host.frame, 2);
  EXPECT_TRUE(log.Contains("Script: "));

  EXPECT_EQ(capture("pass.lms", &code), "");
  EXPECT_EQ(code, 0);
  EXPECT_EQ(capture("missing.lms", &code), (dir.path() / "missing.lms").string() + ": cannot read the script\n");
  EXPECT_EQ(code, 1);

  dir.Write("bad.lms", "frames 1\nfrobnicate\nframes x\n");
  // Both faulty lines are printed, unlike a failure during a run, which stops at the first. The
  // frame count stays at 3, two from fail.lms and one from pass.lms, so the valid first line did
  // not run either.
  const std::string bad = capture("bad.lms", &code);
  EXPECT_EQ(code, 1);
  EXPECT_NE(bad.find(":2: frobnicate\n  unknown command \"frobnicate\"\n"), std::string::npos) << bad;
  EXPECT_NE(bad.find(":3: frames x\n"), std::string::npos) << bad;
  EXPECT_EQ(host.frame, 3);  // the bad script ran nothing
}

// A scenario starts from a fixture account: the file, found from the script's folder, replaces
// the saved account before the first frame, stored compact as the game saves it.
TEST_F(ScriptRunnerTest, AccountFileReplacesTheSavedAccountBeforeBoot) {
  test::TempDir dir;
  // Spread over several lines on purpose, so the comparison with the saved text shows that it was
  // parsed and written back compact, not copied.
  dir.Write("fixtures/house.json", "{\n  \"inCreated\": true,\n  \"money\": {\"m_gold\": 7}\n}\n");
  dir.Write("fixtures/broken.json", "{\"inCreated\": tru");
  // Valid JSON but an array. It must be refused with the same reason as the broken file, since an
  // account has to be an object.
  dir.Write("fixtures/list.json", "[1, 2]");
  // The comment line before account-file does not count as a command, so account-file is still
  // first.
  dir.Write("play.lms", "# from a fixture\naccount-file fixtures/house.json\nexpect-account /money/m_gold 7\n");
  EXPECT_EQ(ScriptRunner(host, {.accountKey = kKey}).RunFile(dir.path() / "play.lms"), 0);
  EXPECT_EQ(host.prefs->GetString(kKey), R"({"inCreated":true,"money":{"m_gold":7}})");

  const std::string absolute = (dir.path() / "fixtures/house.json").string();
  // A script given as text has no folder of its own, so the fixture is named by its absolute path.
  EXPECT_TRUE(Run("account-file \"" + absolute + "\"").ok);
  struct Case {
    std::string file;
    std::string reason;
  };
  const Case cases[] = {
      {"no/such.json", "cannot read the account file no/such.json"},
      {(dir.path() / "fixtures/broken.json").string(), "the account file " + (dir.path() / "fixtures/broken.json").string() + " is not a JSON object"},
      {(dir.path() / "fixtures/list.json").string(), "the account file " + (dir.path() / "fixtures/list.json").string() + " is not a JSON object"},
  };
  for (const Case& c : cases) EXPECT_EQ(FailureOf("account-file \"" + c.file + "\""), c.reason) << c.file;
  EXPECT_EQ(host.prefs->GetString(kKey), R"({"inCreated":true,"money":{"m_gold":7}})");  // left as it was
  EXPECT_EQ(ScriptRunner(host).RunText("account-file \"" + absolute + "\"").errors.front().reason,
            "the runner was given no account key");

  // Only before boot: later in a script it fails before anything runs.
  const std::string late = FailureOf("frames 1\naccount-file \"" + absolute + "\"");
  EXPECT_EQ(late, "account-file must be the first command: it replaces the account before the game boots");
  EXPECT_EQ(host.frame, 0);
  // Built by hand and first in its own list, so the rule about the first command is met. Only the
  // frame already run by this same runner can refuse it.
  ScriptCommand command{1, "account-file", "account-file", {absolute}};
  ScriptRunner runner(host, {.accountKey = kKey});
  ASSERT_TRUE(runner.RunText("frames 1").ok);
  EXPECT_EQ(runner.Run({command}).errors.front().reason,
            "the game has run frames already: the account can be replaced only before boot");
}

// put-file and expect-file work inside the data folder the game names; expect-saved reads the
// one preference key that begins with a prefix.
TEST_F(ScriptRunnerTest, FileAndSavedKeyCommandsStayInsideTheDataFolder) {
  test::TempDir dir;
  dir.Write("script/fixtures/copy.json", "{\"money\": {\"m_gold\": 9}}");
  // put-file takes the target first, relative to the data folder, and then the source, relative to
  // the script's folder. The data folder does not exist yet, so the command has to create it along
  // with cloud.
  dir.Write("script/play.lms",
            "put-file cloud/copy fixtures/copy.json\n"
            "expect-file cloud/copy /money/m_gold 9\n"
            "expect-saved Progress.kept. /money/m_gold 1500\n");
  // The account saved under "Progress" does not begin with "Progress.kept.", so exactly one key
  // matches.
  host.prefs->SetString("Progress.kept.2026", kAccount);
  ScriptRunner runner(host, {.accountKey = kKey, .dataDir = dir.path() / "data"});
  EXPECT_EQ(runner.RunFile(dir.path() / "script/play.lms"), 0);
  EXPECT_TRUE(std::filesystem::exists(dir.path() / "data/cloud/copy"));

  // FailureOf gives its runner no data folder, so these cases need a helper of their own. An empty
  // string means the script passed.
  const auto failure = [&](const std::string& script) {
    const auto report = ScriptRunner(host, {.accountKey = kKey, .dataDir = dir.path() / "data"}).RunText(script);
    return report.errors.empty() ? std::string() : report.errors.front().reason;
  };
  // The first two rows name a source that exists, so only the target can be at fault. A path that
  // climbs out and an absolute path have separate reasons.
  const std::pair<std::string, std::string> cases[] = {
      {"put-file ../outside " + (dir.path() / "script/play.lms").string(), "\"../outside\" climbs out of the data folder"},
      {"put-file /etc/x " + (dir.path() / "script/play.lms").string(), "\"/etc/x\" is not a path inside the data folder"},
      {"put-file cloud/x no/such/file", "cannot read no/such/file"},
      {"expect-file cloud/copy /money/m_gold 8", "the file cloud/copy has 9 at /money/m_gold, expected 8"},
      {"expect-file cloud/none /a 1", "cannot read " + (dir.path() / "data/cloud/none").string()},
      {"expect-saved Nothing. /a 1", "0 saved keys begin with \"Nothing.\", expected one"},
  };
  for (const auto& [script, reason] : cases) EXPECT_EQ(failure(script), reason) << script;
  // A second match makes the prefix ambiguous, and the runner refuses instead of picking one. The
  // keys are counted before the value is looked up, so it does not matter that the account has no
  // /a.
  host.prefs->SetString("Progress.kept.2027", kAccount);
  EXPECT_EQ(failure("expect-saved Progress.kept. /a 1"), "2 saved keys begin with \"Progress.kept.\", expected one");
  EXPECT_EQ(ScriptRunner(host).RunText("expect-file cloud/copy /a 1").errors.front().reason,
            "the runner was given no data folder");
}

}  // namespace
}  // namespace lm
