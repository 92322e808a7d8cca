/*
 * Splits marked-up text into runs of one colour, with the open colours on a stack whose top paints
 * the text that follows. Whatever is not a usable colour tag stays in the text as written.
 */
#include "engine/render/RichText.h"

#include <algorithm>

namespace lm {

namespace {

// Joins text to the last run when the colour is the same, so neighbouring runs differ in colour.
void Append(std::vector<RichText::Run>& runs, std::string_view s, Color c) {
  if (s.empty()) return;
  if (!runs.empty() && runs.back().color == c) {
    runs.back().text += s;
  } else {
    runs.push_back({std::string(s), c});
  }
}

// The tag starting at text[lt] ('<' up to its '>'), or empty when no '>' comes within a tag's
// length.
std::string_view TagAt(std::string_view text, std::size_t lt, std::size_t& examined) {
  // The bounded window keeps a text full of unclosed brackets from being searched to its end for
  // each one.
  const std::string_view window = text.substr(lt, RichText::kMaxTag);
  const std::size_t gt = window.find('>');
  examined += gt == std::string_view::npos ? window.size() : gt + 1;
  return gt == std::string_view::npos ? std::string_view{} : window.substr(0, gt + 1);
}

}  // namespace

std::vector<RichText::Run> RichText::Parse(std::string_view text, Color base, bool markup, std::size_t* examined) {
  std::vector<Run> runs;
  std::size_t looked = 0;
  if (!markup) {
    Append(runs, text, base);
    if (examined) *examined = text.size();
    return runs;
  }
  std::vector<Color> stack{base};
  std::size_t i = 0;
  while (i < text.size()) {
    std::size_t lt = text.find('<', i);
    if (lt == std::string_view::npos) lt = text.size();
    looked += lt - i;
    Append(runs, text.substr(i, lt - i), stack.back());
    if (lt == text.size()) break;
    const std::string_view tag = TagAt(text, lt, looked);
    // Prefix and closing bracket take 8 characters, so a longer tag has a value.
    if (tag.starts_with("<color=") && tag.size() > 8) {
      std::string_view value = tag.substr(7, tag.size() - 8);
      if (value.size() >= 2 && value.front() == '"' && value.back() == '"') {
        value = value.substr(1, value.size() - 2);
      }
      if (auto c = Color::ParseHex(value)) {
        stack.push_back(*c);
        i = lt + tag.size();
        continue;
      }
    } else if (tag == "</color>" && stack.size() > 1) {
      stack.pop_back();
      i = lt + tag.size();
      continue;
    }
    // Only the bracket is consumed, so a real tag starting right after it is still found.
    Append(runs, "<", stack.back());
    i = lt + 1;
  }
  if (examined) *examined = looked;
  return runs;
}

}  // namespace lm
