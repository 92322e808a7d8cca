/*
 * Turns a composite format into fmt's syntax and lets fmt format the arguments. One pass copies
 * plain characters and doubled braces and rewrites each placeholder, while noting which argument
 * indexes use a fixed-point specifier. Format then stores the arguments in order, turning integers
 * at those indexes into doubles, because fmt rejects a fixed-point specifier on an integer.
 */
#include "ui/CompositeFormat.h"

#include <fmt/args.h>
#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <stdexcept>

namespace lm {
namespace {

// "D2" → "02d", "F1" → ".1f", "X4" → "04X"; empty stays empty.
std::string TranslateSpec(std::string_view spec) {
  if (spec.empty()) return {};
  const char kind = static_cast<char>(std::toupper(static_cast<unsigned char>(spec[0])));
  const std::string digits(spec.substr(1));
  for (char c : digits)
    if (!std::isdigit(static_cast<unsigned char>(c))) throw std::runtime_error("bad format specifier \"" + std::string(spec) + "\"");
  switch (kind) {
    case 'D': return digits.empty() ? "d" : "0" + digits + "d";
    // Without digits the precision is 2, so "F" becomes ".2f" and 5 shows as 5.00.
    case 'F': return "." + (digits.empty() ? std::string("2") : digits) + "f";
    // The letter's case carries over to the digits: "x4" gives "04x", so 255 shows as 00ff, while
    // "X4" shows it as 00FF.
    case 'X': return (digits.empty() ? std::string() : "0" + digits) + (spec[0] == 'x' ? "x" : "X");
    default: throw std::runtime_error("unsupported format specifier \"" + std::string(spec) + "\"");
  }
}

// Translates a composite format; collects the indexes of fixed-point placeholders, whose integer
// arguments are formatted as floating point (as "{0:F1}" of 5 gives "5.0").
std::string Translate(std::string_view format, std::vector<std::size_t>* fixedIndexes) {
  std::string out;
  for (std::size_t i = 0; i < format.size(); ++i) {
    const char c = format[i];
    if (c == '}') {
      if (i + 1 < format.size() && format[i + 1] == '}') {
        out += "}}";
        ++i;
        continue;
      }
      throw std::runtime_error("unbalanced \"}\" in format");
    }
    if (c != '{') {
      out += c;
      continue;
    }
    if (i + 1 < format.size() && format[i + 1] == '{') {
      out += "{{";
      ++i;
      continue;
    }
    // For "{0:D2}" the body is "0:D2", the index "0" and the translated specifier "02d", which
    // gives "{0:02d}".
    const std::size_t close = format.find('}', i);
    if (close == std::string_view::npos) throw std::runtime_error("unbalanced \"{\" in format");
    const std::string_view body = format.substr(i + 1, close - i - 1);
    const std::size_t colon = body.find(':');
    // Without a colon the position is npos, and substr then takes the whole body as the index.
    const std::string_view index = body.substr(0, colon);
    if (index.empty()) throw std::runtime_error("placeholder without an index");
    for (char d : index)
      if (!std::isdigit(static_cast<unsigned char>(d))) throw std::runtime_error("bad placeholder \"{" + std::string(body) + "}\"");
    out += '{';
    out += index;
    if (colon != std::string_view::npos) {
      const std::string spec = TranslateSpec(body.substr(colon + 1));
      if (fixedIndexes && !spec.empty() && spec.back() == 'f')
        fixedIndexes->push_back(static_cast<std::size_t>(std::stoul(std::string(index))));
      // An empty specifier, as in "{0:}", drops the colon and gives "{0}".
      if (!spec.empty()) out += ":" + spec;
    }
    out += '}';
    // Resume at the closing brace; the loop's own step moves past it.
    i = close;
  }
  return out;
}

}  // namespace

std::string CompositeFormat::ToFmt(std::string_view format) { return Translate(format, nullptr); }

std::string CompositeFormat::Format(std::string_view format, const std::vector<FormatArg>& args) {
  std::vector<std::size_t> fixed;
  const std::string fmtText = Translate(format, &fixed);
  fmt::dynamic_format_arg_store<fmt::format_context> store;
  // Arguments go in by position, so the entry stored at index i answers the placeholder {i}.
  for (std::size_t i = 0; i < args.size(); ++i) {
    const bool asDouble = std::find(fixed.begin(), fixed.end(), i) != fixed.end();
    std::visit(
        [&](const auto& v) {
          using V = std::decay_t<decltype(v)>;
          if constexpr (std::is_integral_v<V>) {
            if (asDouble) {
              store.push_back(static_cast<double>(v));
              return;
            }
          }
          store.push_back(v);
        },
        args[i]);
  }
  try {
    return fmt::vformat(fmtText, store);
  } catch (const fmt::format_error& e) {
    // Reached, for example, when a placeholder's index has no argument; the message quotes the
    // format as the caller wrote it, not its translation.
    throw std::runtime_error("cannot format \"" + std::string(format) + "\": " + e.what());
  }
}

}  // namespace lm
