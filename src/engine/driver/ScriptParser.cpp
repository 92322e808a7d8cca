/*
 * Turns script text into checked commands or a list of bad lines. Parse cuts the text at line
 * breaks and hands each piece to ParseLine, which has Split break it into words, looks up the
 * first word in the command table and checks the rest against it. A line ends up in the commands
 * or in the errors, or leaves no trace when it is blank or a comment. Nothing runs here, and a bad
 * line doesn't stop the ones after it from being read.
 */
#include "engine/driver/ScriptParser.h"

#include "engine/driver/ScriptCommands.h"

namespace lm {
namespace {

// '\r' counts as blank so that a script with CRLF line ends reads the same: Parse cuts at '\n'
// alone.
bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r'; }

std::string_view Trim(std::string_view s) {
  while (!s.empty() && IsBlank(s.front())) s.remove_prefix(1);
  while (!s.empty() && IsBlank(s.back())) s.remove_suffix(1);
  return s;
}

// Reads a quoted argument whose opening quote is at `pos`; leaves `pos` after the closing one.
std::optional<std::string> ReadQuoted(std::string_view line, std::size_t& pos, std::string* error) {
  std::string arg;
  for (++pos; pos < line.size(); ++pos) {
    const char c = line[pos];
    if (c == '"') {
      ++pos;
      if (pos < line.size() && !IsBlank(line[pos])) {
        *error = "text right after a closing quote (column " + std::to_string(pos + 1) + ")";
        return std::nullopt;
      }
      return arg;
    }
    if (c == '\\') {
      // A backslash that ends the line gives '\0' here and is refused as an unknown escape.
      const char next = pos + 1 < line.size() ? line[pos + 1] : '\0';
      if (next != '"' && next != '\\' && next != 'n') {
        *error = "unknown escape in quotes (column " + std::to_string(pos + 1) + "): only \\\", \\\\ and \\n";
        return std::nullopt;
      }
      ++pos;
      arg += next == 'n' ? '\n' : next;  // \n: a line break, as in a letter's signature line
      continue;
    }
    arg += c;
  }
  *error = "a quote is not closed";
  return std::nullopt;
}

// Quotes, backslashes and # mean nothing inside a plain word: list/#3/Text stays whole, but a path
// that begins with #3 must be quoted, or Split takes it for a comment.
std::string ReadPlain(std::string_view line, std::size_t& pos) {
  const std::size_t start = pos;
  while (pos < line.size() && !IsBlank(line[pos])) ++pos;
  return std::string(line.substr(start, pos - start));
}

// `before` counts the command lines above this one, good or bad.
void ParseLine(std::string_view raw, int number, int& before, ScriptParser::Result& out) {
  const std::string_view source = Trim(raw);
  std::string error;
  auto words = ScriptParser::Split(source, &error);
  if (!words) {
    out.errors.push_back({number, std::string(source), error});
    // A bad line counts as well, so an account-file below it is reported as not being first.
    ++before;
    return;
  }
  if (words->empty()) return;
  const bool first = before++ == 0;
  ScriptCommand command{number, std::string(source), std::move(words->front()), {}};
  command.args.assign(std::make_move_iterator(words->begin() + 1), std::make_move_iterator(words->end()));
  const ScriptCommands::Spec* spec = ScriptCommands::Find(command.name);
  if (!spec) {
    out.errors.push_back({number, command.source, "unknown command \"" + command.name + "\""});
  } else if (auto reason = ScriptCommands::Check(*spec, command.args)) {
    out.errors.push_back({number, command.source, *reason});
  } else if (command.name == ScriptCommands::kAccountFile && !first) {
    out.errors.push_back({number, command.source, "account-file must be the first command: it replaces the account before the game boots"});
  } else {
    out.commands.push_back(std::move(command));
  }
}

}  // namespace

std::optional<std::vector<std::string>> ScriptParser::Split(std::string_view line, std::string* error) {
  std::vector<std::string> args;
  std::size_t pos = 0;
  while (true) {
    while (pos < line.size() && IsBlank(line[pos])) ++pos;
    if (pos >= line.size() || line[pos] == '#') return args;
    if (line[pos] == '"') {
      auto arg = ReadQuoted(line, pos, error);
      if (!arg) return std::nullopt;
      args.push_back(std::move(*arg));
    } else {
      args.push_back(ReadPlain(line, pos));
    }
  }
}

ScriptParser::Result ScriptParser::Parse(std::string_view text) {
  Result result;
  int number = 0;
  int commandLines = 0;
  // The loop also runs when start equals the size, so a text ending in '\n' yields one more, empty
  // line, which ParseLine drops.
  for (std::size_t start = 0; start <= text.size();) {
    const std::size_t end = std::min(text.find('\n', start), text.size());
    ParseLine(text.substr(start, end - start), ++number, commandLines, result);
    start = end + 1;
  }
  return result;
}

}  // namespace lm
