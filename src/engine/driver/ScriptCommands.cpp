/*
 * Holds the table of script commands and tests a command's arguments against it without running
 * anything. Find returns the row for a name, and Check compares the number of arguments before
 * passing each one, with its declared kind, to CheckArg. The checks answer with a reason, or with
 * nothing when the text fits. ReadCount and ReadNumber do the parsing behind the numeric kinds, so
 * a caller that converts with them gets a value for whatever passed.
 */
#include "engine/driver/ScriptCommands.h"

#include <rapidjson/document.h>
#include <rapidjson/pointer.h>

#include <charconv>

#include "engine/driver/ScriptPath.h"
#include <cmath>

namespace lm {
namespace {

using A = ScriptCommands::Arg;

// The array decides what is accepted and kKeyList only fills the error message, so change both
// together, along with the table in EngineScriptHost::Key.
constexpr std::string_view kKeys[] = {"back", "escape", "enter", "space", "tab", "shift+tab", "left", "right", "backspace"};
constexpr std::string_view kKeyList = "back, escape, enter, space, tab, shift+tab, left, right, backspace";

// The same holds here for kPadList and the table in EngineScriptHost::Pad.
constexpr std::string_view kPadButtons[] = {"a", "b", "x", "y", "start", "back", "left", "right", "up", "down", "lb", "rb"};
constexpr std::string_view kPadList = "a, b, x, y, start, back, left, right, up, down, lb, rb";

// Frame counts and waits stay below a day of frames, so a typo cannot hang a run for ever.
constexpr long long kMaxCount = 60LL * 60 * 60 * 24;

// A row gives the name, usage, argument kinds, and the least and greatest number of arguments.
// Kinds left out become Arg::Text, but Check does not read past the greatest number. For example,
// wait-active takes 1 or 2, so its frame limit may be missing. The array has room for five kinds,
// which drag fills.
constexpr ScriptCommands::Spec kSpecs[] = {
    {ScriptCommands::kAccountFile, "account-file FILE", {A::Text}, 1, 1},
    {"frames", "frames N", {A::Count}, 1, 1},
    {"advance", "advance SECONDS", {A::Number}, 1, 1},
    {"clock", "clock YYYY-MM-DDTHH:MM:SS", {A::DateTime}, 1, 1},
    {"tap", "tap PATH", {A::Path}, 1, 1},
    {"tap-at", "tap-at X Y", {A::Number, A::Number}, 2, 2},
    {"drag", "drag X Y DX DY FRAMES", {A::Number, A::Number, A::Number, A::Number, A::PositiveCount}, 5, 5},
    {"key", "key NAME", {A::Key}, 1, 1},
    {"type", "type TEXT", {A::Text}, 1, 1},
    {"compose", "compose TEXT", {A::Text}, 1, 1},
    {"paste", "paste TEXT", {A::Text}, 1, 1},
    {"wheel", "wheel PATH STEPS", {A::Path, A::Number}, 2, 2},
    {"wait-active", "wait-active PATH [MAX_FRAMES]", {A::Path, A::Count}, 1, 2},
    {"expect-active", "expect-active PATH", {A::Path}, 1, 1},
    {"expect-inactive", "expect-inactive PATH", {A::Path}, 1, 1},
    {"expect-text", "expect-text PATH TEXT", {A::Path, A::Text}, 2, 2},
    {"expect-focus", "expect-focus PATH", {A::Path}, 1, 1},
    {"pad", "pad NAME", {A::PadButton}, 1, 1},
    {"expect-shown", "expect-shown TEXT", {A::Text}, 1, 1},
    {"expect-not-shown", "expect-not-shown TEXT", {A::Text}, 1, 1},
    {"tap-shown", "tap-shown TEXT", {A::Text}, 1, 1},
    {"dump-shown", "dump-shown FILE", {A::Text}, 1, 1},
    {"expect-account", "expect-account JSON_POINTER JSON_VALUE", {A::JsonPointer, A::Json}, 2, 2},
    {"expect-saved", "expect-saved KEY_PREFIX JSON_POINTER JSON_VALUE", {A::Text, A::JsonPointer, A::Json}, 3, 3},
    {"expect-file", "expect-file PATH JSON_POINTER JSON_VALUE", {A::Text, A::JsonPointer, A::Json}, 3, 3},
    {"put-file", "put-file PATH FILE", {A::Text, A::Text}, 2, 2},
    {"screenshot", "screenshot FILE", {A::Text}, 1, 1},
    {"dump-account", "dump-account FILE", {A::Text}, 1, 1},
    {"monkey", "monkey SEED STEPS [DAYS]", {A::Count, A::PositiveCount, A::Number}, 2, 3},
    {"log", "log TEXT", {A::Text}, 1, 1},
};

// An empty result means that the text fits; a string is the reason it does not.
std::optional<std::string> CheckArg(A kind, const std::string& text) {
  switch (kind) {
    case A::Text: return std::nullopt;
    case A::Path: return ScriptPath::Check(text);
    case A::Count:
      if (ScriptCommands::ReadCount(text)) return std::nullopt;
      return "\"" + text + "\" is not a whole number from 0 to " + std::to_string(kMaxCount);
    case A::PositiveCount:
      // Zero passes as a Count but is refused here.
      if (const auto n = ScriptCommands::ReadCount(text); n && *n > 0) return std::nullopt;
      return "\"" + text + "\" is not a whole number from 1 to " + std::to_string(kMaxCount);
    case A::Number:
      if (ScriptCommands::ReadNumber(text)) return std::nullopt;
      return "\"" + text + "\" is not a number";
    case A::DateTime:
      if (LocalDateTime::Parse(text)) return std::nullopt;
      return "\"" + text + "\" is not a date-time YYYY-MM-DDTHH:MM:SS";
    case A::Key:
      if (ScriptCommands::IsKey(text)) return std::nullopt;
      return "unknown key \"" + text + "\" (keys: " + std::string(kKeyList) + ")";
    case A::PadButton:
      if (ScriptCommands::IsPadButton(text)) return std::nullopt;
      return "unknown controller button \"" + text + "\" (buttons: " + std::string(kPadList) + ")";
    case A::JsonPointer:
      // The empty string is a valid pointer too and names the whole document.
      if (rapidjson::Pointer(text.c_str(), text.size()).IsValid()) return std::nullopt;
      return "\"" + text + "\" is not a JSON pointer (like /money/m_gold)";
    case A::Json: {
      rapidjson::Document doc;
      // The iterative flag keeps deeply nested input from using up the call stack. Empty text, or
      // anything but blanks after the value, is a parse error.
      if (!doc.Parse<rapidjson::kParseIterativeFlag>(text.c_str(), text.size()).HasParseError()) return std::nullopt;
      return "\"" + text + "\" is not a JSON value (a string is written \"\\\"text\\\"\")";
    }
  }
  // Reached only by a value outside the enum, since each case above returns.
  return std::nullopt;
}

}  // namespace

// The result points into the static table, so it stays valid and must not be freed. It is null for
// an unknown name, and case matters.
const ScriptCommands::Spec* ScriptCommands::Find(std::string_view name) {
  for (const Spec& s : kSpecs)
    if (s.name == name) return &s;
  return nullptr;
}

std::optional<std::string> ScriptCommands::Check(const Spec& spec, const std::vector<std::string>& args) {
  const int n = static_cast<int>(args.size());
  // This comes before the loop because it also keeps the index inside spec.args. "monkey 3" has
  // one argument where two are required and gets the usage line; "monkey 3 0" passes here, then
  // fails on its second argument.
  if (n < spec.required || n > spec.count) return "usage: " + std::string(spec.usage);
  for (int i = 0; i < n; ++i)
    if (auto reason = CheckArg(spec.args[static_cast<std::size_t>(i)], args[static_cast<std::size_t>(i)]))
      return reason;
  return std::nullopt;
}

bool ScriptCommands::IsKey(std::string_view name) {
  for (std::string_view k : kKeys)
    if (k == name) return true;
  return false;
}

bool ScriptCommands::IsPadButton(std::string_view name) {
  for (std::string_view b : kPadButtons)
    if (b == name) return true;
  return false;
}

std::optional<long long> ScriptCommands::ReadCount(std::string_view text) {
  long long n = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), n);
  // Comparing the end refuses trailing text such as "12x", and ec catches empty or overflowing
  // input. A leading blank or plus sign is refused as well. The limit is 60 * 60 * 60 * 24 =
  // 5184000, which itself is still allowed.
  if (ec != std::errc() || end != text.data() + text.size() || n < 0 || n > kMaxCount) return std::nullopt;
  return n;
}

std::optional<double> ScriptCommands::ReadNumber(std::string_view text) {
  double v = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
  // from_chars reads "inf" and "nan" as numbers, so isfinite has to refuse them. "1e3" gives 1000,
  // while "1e999" is out of range and fails through ec.
  if (ec != std::errc() || end != text.data() + text.size() || !std::isfinite(v)) return std::nullopt;
  return v;
}

}  // namespace lm
