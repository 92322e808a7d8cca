/*
 * Carries out script commands by turning them into calls on the host, and reports the first
 * failure. RunFile reads the script and calls RunText, which parses it and passes the commands to
 * Run; Run gives them one by one to Execute, which picks the handler by command name. A handler
 * signals failure by throwing, and Run turns the exception into an error with the command's line.
 * The handlers share m_frames, which ReplaceAccount checks to refuse a late change, and
 * m_scriptDir, the base for relative input files.
 */
#include "engine/driver/ScriptRunner.h"

#include <rapidjson/document.h>
#include <rapidjson/pointer.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <exception>
#include <optional>
#include <fstream>
#include <sstream>

#include "engine/driver/ScriptCommands.h"
#include "engine/driver/ScriptFailure.h"
#include "engine/driver/ScriptHost.h"
#include "engine/driver/ScriptParser.h"
#include "engine/platform/DevLog.h"
#include "engine/platform/PrefsStore.h"
#include "engine/platform/VirtualWallClock.h"

namespace lm {
namespace {

// The result is dereferenced without a test, so the text must already be known to be a number;
// ParseLine puts the arguments through ScriptCommands::Check before a command gets this far.
float Coordinate(const std::string& text) { return static_cast<float>(*ScriptCommands::ReadNumber(text)); }
long long Count(const std::string& text) { return *ScriptCommands::ReadCount(text); }

std::string Compact(const rapidjson::Value& value) {
  rapidjson::StringBuffer buf;
  rapidjson::Writer<rapidjson::StringBuffer> writer(buf);
  value.Accept(writer);
  return buf.GetString();
}

std::string Quoted(const std::string& s) { return "\"" + s + "\""; }

std::vector<ScriptShownText> Containing(const std::vector<ScriptShownText>& shown, const std::string& text) {
  std::vector<ScriptShownText> out;
  for (const ScriptShownText& s : shown)
    if (s.text.find(text) != std::string::npos) out.push_back(s);
  return out;
}

// "path "text"" for each, one per line, for a failure.
std::string Listed(const std::vector<ScriptShownText>& shown) {
  std::string out;
  for (const ScriptShownText& s : shown) out += "\n    " + s.path + " \"" + s.text + "\"";
  return out;
}

std::optional<std::string> ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  // The test is on `in`, not on `text`: inserting the buffer of an empty file sets the fail bit of
  // `text`. An empty file thus gives an empty string, and one that can't be opened gives nothing.
  if (!in) return std::nullopt;
  return text.str();
}

// Compares the value at `pointer` of the JSON `text` (named `what` in failures) with `json`.
void ExpectJson(const std::string& what, const std::string& text, const std::string& pointer, const std::string& json) {
  rapidjson::Document doc;
  if (doc.Parse<rapidjson::kParseIterativeFlag>(text.c_str(), text.size()).HasParseError())
    throw ScriptFailure(what + " is not valid JSON");
  rapidjson::Document expected;
  expected.Parse<rapidjson::kParseIterativeFlag>(json.c_str(), json.size());
  // An empty pointer names the whole document; "/items/0/id" goes to the member items, its first
  // element and that element's id. Get returns null when a step is missing.
  const rapidjson::Value* actual = rapidjson::Pointer(pointer.c_str(), pointer.size()).Get(doc);
  if (!actual) throw ScriptFailure(what + " has no value at " + pointer);
  // Values are compared, not their text: the order of object members doesn't matter and 1 equals
  // 1.0, while the order of array elements counts.
  if (*actual != expected)
    throw ScriptFailure(what + " has " + Compact(*actual) + " at " + pointer + ", expected " + Compact(expected));
}

}  // namespace

ScriptRunner::Report ScriptRunner::Run(const std::vector<ScriptCommand>& commands) {
  Report report;
  for (const ScriptCommand& command : commands) {
    try {
      Execute(command);
    } catch (const std::exception& e) {
      report.ok = false;
      report.errors.push_back({command.line, command.source, e.what()});
      break;
    }
    ++report.commandsRun;
  }
  // m_frames isn't reset between runs, so a second Run on the same runner also includes the frames
  // counted in the first.
  report.framesRun = m_frames;
  return report;
}

ScriptRunner::Report ScriptRunner::RunText(std::string_view text) {
  ScriptParser::Result parsed = ScriptParser::Parse(text);
  if (parsed.errors.empty()) return Run(parsed.commands);
  Report report;
  report.ok = false;
  report.errors = std::move(parsed.errors);
  return report;
}

int ScriptRunner::RunFile(const std::filesystem::path& script, std::FILE* out) {
  std::ifstream in(script, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  if (!in) {
    std::fprintf(out, "%s: cannot read the script\n", script.c_str());
    return 1;
  }
  // Must be set before RunText, since account-file and put-file resolve their source files against
  // it while the commands run. On a runner that never used RunFile it is empty, and such paths are
  // taken from the working directory.
  m_scriptDir = script.parent_path();
  const Report report = RunText(text.str());
  for (const ScriptError& e : report.errors) {
    const std::string message = Format(script, e);
    std::fprintf(out, "%s\n", message.c_str());
    DevLog::Error("Script: " + message);
  }
  return report.ok ? 0 : 1;
}

std::string ScriptRunner::Format(const std::filesystem::path& script, const ScriptError& error) {
  return script.string() + ":" + std::to_string(error.line) + ": " + error.source + "\n  " + error.reason;
}

// Commands that send input run at least one frame afterwards, so the game has had a step to handle
// it before the next command looks. A name that matches no branch throws, so a command added to
// the command table needs a branch here too.
void ScriptRunner::Execute(const ScriptCommand& c) {
  const std::string& name = c.name;
  const auto& a = c.args;
  if (name == "frames") return Frames(Count(a[0]));
  if (name == "advance") return m_host.Clock().AdvanceSeconds(*ScriptCommands::ReadNumber(a[0]));
  if (name == "clock") return m_host.Clock().Set(*LocalDateTime::Parse(a[0]));
  if (name == "tap") {
    // TapPoint throws when a press wouldn't reach the object, so nothing is pressed in that case;
    // tap-at makes no such check.
    const ScriptPoint p = m_host.TapPoint(a[0]);
    return Press(p.x, p.y);
  }
  if (name == "tap-at") return Press(Coordinate(a[0]), Coordinate(a[1]));
  if (name == "drag") return Drag(a);
  if (name == "key") {
    m_host.Key(a[0]);
    return Frames(1);
  }
  if (name == "type") {
    m_host.Type(a[0]);
    return Frames(1);
  }
  if (name == "compose") {
    m_host.Compose(a[0]);
    return Frames(1);
  }
  if (name == "paste") {
    m_host.Paste(a[0]);
    return Frames(1);
  }
  if (name == "wheel") {
    m_host.Wheel(a[0], static_cast<float>(*ScriptCommands::ReadNumber(a[1])));
    return Frames(1);
  }
  if (name == "wait-active") return WaitActive(a[0], a.size() > 1 ? Count(a[1]) : kDefaultWaitFrames);
  if (name == "expect-active") return ExpectActive(a[0], true);
  if (name == "expect-inactive") return ExpectActive(a[0], false);
  if (name == "expect-text") return ExpectText(a[0], a[1]);
  if (name == "expect-focus") return ExpectFocus(a[0]);
  if (name == "pad") {
    m_host.Pad(a[0]);
    return Frames(1);
  }
  if (name == "expect-shown") return ExpectShown(a[0], true);
  if (name == "expect-not-shown") return ExpectShown(a[0], false);
  if (name == "tap-shown") return TapShown(a[0]);
  if (name == "dump-shown") return DumpShown(a[0]);
  if (name == "expect-account") return ExpectAccount(a[0], a[1]);
  if (name == "expect-saved") return ExpectSaved(a[0], a[1], a[2]);
  if (name == "expect-file") return ExpectFile(a[0], a[1], a[2]);
  if (name == "put-file") return PutFile(a[0], a[1]);
  if (name == "screenshot") return m_host.Screenshot(a[0]);
  if (name == "dump-account") return DumpAccount(a[0]);
  if (name == "monkey") return RunMonkey(a);
  if (name == "log") return DevLog::Info("Script: " + a[0]);
  if (name == ScriptCommands::kAccountFile) return ReplaceAccount(a[0]);
  throw ScriptFailure("unknown command \"" + name + "\"");
}

void ScriptRunner::Frames(long long count) {
  for (long long i = 0; i < count; ++i) {
    m_host.StepFrame();
    ++m_frames;
  }
}

// The frame between down and up lets the game see the press before the release; the second one
// lets it act on the release.
void ScriptRunner::Press(float x, float y) {
  m_host.PointerDown({x, y});
  Frames(1);
  m_host.PointerUp({x, y});
  Frames(1);
}

void ScriptRunner::Drag(const std::vector<std::string>& a) {
  const float x = Coordinate(a[0]);
  const float y = Coordinate(a[1]);
  const float dx = Coordinate(a[2]);
  const float dy = Coordinate(a[3]);
  // The host steps the frames of a drag itself, so its count is added here instead of going
  // through Frames: 10 steps add 12.
  m_frames += m_host.Drag({x, y}, {dx, dy}, Count(a[4]));
}

void ScriptRunner::RunMonkey(const std::vector<std::string>& a) {
  const auto seed = static_cast<std::uint32_t>(Count(a[0]));
  const long long steps = m_options.monkeySteps > 0 ? m_options.monkeySteps : Count(a[1]);
  const double days = a.size() > 2 ? *ScriptCommands::ReadNumber(a[2]) : kMonkeyDays;
  m_host.RunMonkey(seed, steps, days, m_options.monkeyCheck);
}

void ScriptRunner::WaitActive(const std::string& path, long long maxFrames) {
  // The object is inspected before each frame and once more after the last: a limit of 3 runs at
  // most 3 frames and looks up to 4 times, and a limit of 0 is a plain check. A missing object is
  // waited for like an inactive one, as it may be created meanwhile.
  for (long long waited = 0;; ++waited) {
    const ScriptObjectState s = m_host.Inspect(path);
    if (s.found && s.active) return;
    if (waited == maxFrames)
      throw ScriptFailure("not active after " + std::to_string(maxFrames) + " frames: " +
                          (s.found ? "inactive, " + s.detail : "no such object, " + s.detail));
    Frames(1);
  }
}

void ScriptRunner::ExpectActive(const std::string& path, bool active) {
  const ScriptObjectState s = m_host.Inspect(path);
  // A missing object fails expect-inactive as well, so a mistyped path can't pass for a hidden
  // object.
  if (!s.found) throw ScriptFailure("no such object: " + s.detail);
  if (s.active == active) return;
  throw ScriptFailure(active ? "the object is inactive: " + s.detail : "the object is active");
}

void ScriptRunner::ExpectText(const std::string& path, const std::string& expected) {
  const std::string actual = m_host.Text(path);
  if (actual != expected) throw ScriptFailure("the text is " + Quoted(actual) + ", expected " + Quoted(expected));
}

void ScriptRunner::ExpectFocus(const std::string& path) {
  // FocusPath gives "" when no control has the ring, so an empty argument checks for exactly that.
  const std::string actual = m_host.FocusPath();
  if (actual != path)
    throw ScriptFailure("the focus ring is " + (actual.empty() ? std::string("on nothing") : "on " + Quoted(actual)));
}

void ScriptRunner::ExpectShown(const std::string& text, bool shown) {
  const std::vector<ScriptShownText> all = m_host.Shown();
  const std::vector<ScriptShownText> found = Containing(all, text);
  if (shown && found.empty())
    throw ScriptFailure("no text on screen contains " + Quoted(text) + "; shown:" + Listed(all));
  if (!shown && !found.empty()) throw ScriptFailure(Quoted(text) + " is shown:" + Listed(found));
}

// Texts that a tap at their centre sends to the same object are one match (a label and its
// shadow on one button).
void ScriptRunner::TapShown(const std::string& text) {
  const std::vector<ScriptShownText> found = Containing(m_host.Shown(), text);
  if (found.empty()) throw ScriptFailure("cannot tap: no text on screen contains " + Quoted(text));
  // Each match must have the same non-empty target as the first. Two labels that both hit Panel/Ok
  // pass and the first is pressed; labels hitting Panel/Ok and Panel/Cancel fail with the list, as
  // the choice would be a guess.
  for (const ScriptShownText& s : found)
    if (s.target != found.front().target || s.target.empty())
      throw ScriptFailure(found.size() == 1 ? "cannot tap " + Quoted(text) + ": nothing takes a tap at " + s.path
                                            : "cannot tap: " + std::to_string(found.size()) +
                                                  " texts on screen contain " + Quoted(text) + ":" + Listed(found));
  Press(found.front().at.x, found.front().at.y);
}

void ScriptRunner::DumpShown(const std::filesystem::path& file) {
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  for (const ScriptShownText& s : m_host.Shown()) out << s.path << '\t' << s.text << '\n';
  // One test covers opening and writing, since either failure stays set on the stream. The flush
  // brings out errors in text still buffered, which the destructor would swallow.
  if (!out.flush()) throw ScriptFailure("cannot write " + file.string());
}

std::string ScriptRunner::SavedAccount() {
  if (m_options.accountKey.empty()) throw ScriptFailure("the runner was given no account key");
  std::string text = m_host.Prefs().GetString(m_options.accountKey);
  if (text.empty()) throw ScriptFailure("no account is saved");
  return text;
}

void ScriptRunner::ExpectAccount(const std::string& pointer, const std::string& json) {
  ExpectJson("the saved account", SavedAccount(), pointer, json);
}

void ScriptRunner::ExpectSaved(const std::string& prefix, const std::string& pointer, const std::string& json) {
  const std::vector<std::string> keys = m_host.Prefs().Keys(prefix);
  // No key means nothing was saved under the prefix, and with two or more it would be unclear
  // which one the script means, so both cases fail.
  if (keys.size() != 1)
    throw ScriptFailure(std::to_string(keys.size()) + " saved keys begin with " + Quoted(prefix) + ", expected one");
  ExpectJson("the text saved under " + Quoted(keys.front()), m_host.Prefs().GetString(keys.front()), pointer, json);
}

void ScriptRunner::ExpectFile(const std::string& path, const std::string& pointer, const std::string& json) {
  const std::filesystem::path file = InDataDir(path);
  const std::optional<std::string> text = ReadFile(file);
  if (!text) throw ScriptFailure("cannot read " + file.string());
  ExpectJson("the file " + path, *text, pointer, json);
}

void ScriptRunner::PutFile(const std::string& path, const std::filesystem::path& file) {
  const std::filesystem::path target = InDataDir(path);
  const std::optional<std::string> text = ReadFile(FromScript(file));
  if (!text) throw ScriptFailure("cannot read " + FromScript(file).string());
  std::error_code ec;
  // The error code just keeps this call from throwing; if the folder can't be made, opening the
  // target fails and is reported below.
  std::filesystem::create_directories(target.parent_path(), ec);
  std::ofstream out(target, std::ios::binary | std::ios::trunc);
  out << *text;
  if (!out.flush()) throw ScriptFailure("cannot write " + target.string());
}

std::filesystem::path ScriptRunner::InDataDir(const std::string& path) const {
  if (m_options.dataDir.empty()) throw ScriptFailure("the runner was given no data folder");
  const std::filesystem::path relative(path);
  // Compared part by part, so a name such as a..b is accepted, while a/../b is refused although it
  // would end up inside.
  for (const auto& part : relative)
    if (part == "..") throw ScriptFailure(Quoted(path) + " climbs out of the data folder");
  // An absolute path has to be refused before the join, because operator/ would drop dataDir and
  // return that path unchanged.
  if (relative.empty() || relative.is_absolute()) throw ScriptFailure(Quoted(path) + " is not a path inside the data folder");
  return m_options.dataDir / relative;
}

std::filesystem::path ScriptRunner::FromScript(const std::filesystem::path& file) const {
  return file.is_absolute() ? file : m_scriptDir / file;
}

void ScriptRunner::DumpAccount(const std::filesystem::path& file) {
  // Read before the file is opened, so an existing dump isn't emptied when there is no account to
  // write.
  const std::string text = SavedAccount();
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out << text;
  if (!out.flush()) throw ScriptFailure("cannot write " + file.string());
}

// Stored compact, as the game saves it; the game reads it at boot like any saved account.
void ScriptRunner::ReplaceAccount(const std::filesystem::path& file) {
  if (m_options.accountKey.empty()) throw ScriptFailure("the runner was given no account key");
  // The parser wants account-file as the first command of a script, but this runner may have run
  // another script before; m_frames carries over and catches frames counted then.
  if (m_frames > 0) throw ScriptFailure("the game has run frames already: the account can be replaced only before boot");
  const std::filesystem::path path = FromScript(file);
  const std::optional<std::string> text = ReadFile(path);
  if (!text) throw ScriptFailure("cannot read the account file " + path.string());
  rapidjson::Document account;
  account.Parse<rapidjson::kParseIterativeFlag>(text->c_str(), text->size());
  // Checked before SetString, so a file that isn't a JSON object leaves the saved account as it
  // was.
  if (account.HasParseError() || !account.IsObject())
    throw ScriptFailure("the account file " + path.string() + " is not a JSON object");
  m_host.Prefs().SetString(m_options.accountKey, Compact(account));
  if (!m_host.Prefs().Flush()) throw ScriptFailure("the preference store cannot take the account");
}

}  // namespace lm

