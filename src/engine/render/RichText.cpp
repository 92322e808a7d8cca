/*
 * Splits a string into colour runs in one left-to-right scan, with a stack of colours whose top is
 * the current one and whose bottom is the base colour. Append drops empty pieces and merges
 * neighbours of one colour, so a tag that changes nothing adds no run.
 */
#include "engine/render/RichText.h"

namespace lm {

namespace {

void Append(std::vector<RichText::Run>& runs, std::string_view s, Color c) {
  if (s.empty()) return;
  if (!runs.empty() && runs.back().color == c) {
    runs.back().text += s;
  } else {
    runs.push_back({std::string(s), c});
  }
}

}  // namespace

std::vector<RichText::Run> RichText::Parse(std::string_view text, Color base, bool markup) {
  std::vector<Run> runs;
  if (!markup) {
    Append(runs, text, base);
    return runs;
  }
  std::vector<Color> stack{base};
  std::size_t i = 0;
  while (i < text.size()) {
    std::size_t lt = text.find('<', i);
    if (lt == std::string_view::npos) lt = text.size();
    Append(runs, text.substr(i, lt - i), stack.back());
    if (lt == text.size()) break;
    std::size_t gt = text.find('>', lt);
    std::string_view tag = gt == std::string_view::npos ? std::string_view{} : text.substr(lt, gt - lt + 1);
    if (tag.starts_with("<color=") && tag.size() > 8) {
      std::string_view value = tag.substr(7, tag.size() - 8);
      if (value.size() >= 2 && value.front() == '"' && value.back() == '"') {
        value = value.substr(1, value.size() - 2);
      }
      if (auto c = Color::ParseHex(value)) {
        stack.push_back(*c);
        i = gt + 1;
        continue;
      }
    } else if (tag == "</color>" && stack.size() > 1) {
      stack.pop_back();
      i = gt + 1;
      continue;
    }
    // Only the '<' is taken as text and the scan goes on right after it, so a valid tag that
    // starts before the same '>' is still found.
    Append(runs, "<", stack.back());
    i = lt + 1;
  }
  return runs;
}

}  // namespace lm
