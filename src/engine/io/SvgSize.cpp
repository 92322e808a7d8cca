#include "engine/io/SvgSize.h"

#include <cmath>

namespace lm {

namespace {

constexpr std::string_view kSpace = " \t\n\v\f\r";
constexpr std::size_t kSniffBytes = 4095;  // what SDL_image reads to tell an SVG
constexpr std::size_t kMaxDigits = 9;

bool IsSpace(char c) { return kSpace.find(c) != std::string_view::npos; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The attributes of the root element that decide its size (empty when absent).
struct RootAttributes {
  std::string_view width;
  std::string_view height;
  std::string_view viewBox;
  bool hasViewBox = false;
};

// A number as nanosvg reads it (optional sign, digits, optional fraction), from the front of
// `s`, which it advances; nothing for exponents, over-long digit runs or no digits at all.
std::optional<float> Number(std::string_view& s, bool allowSign) {
  std::size_t i = 0;
  double sign = 1;
  if (allowSign && i < s.size() && (s[i] == '-' || s[i] == '+')) sign = s[i++] == '-' ? -1 : 1;
  const auto digits = [&](double& value) {
    std::size_t start = i;
    for (value = 0; i < s.size() && IsDigit(s[i]); ++i) value = value * 10 + (s[i] - '0');
    return i - start;
  };
  double whole = 0;
  double fraction = 0;
  std::size_t wholeDigits = digits(whole);
  std::size_t fractionDigits = 0;
  if (i < s.size() && s[i] == '.') {
    ++i;
    fractionDigits = digits(fraction);
  }
  if (wholeDigits + fractionDigits == 0 || wholeDigits > kMaxDigits || fractionDigits > kMaxDigits) {
    return std::nullopt;
  }
  if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) return std::nullopt;
  s.remove_prefix(i);
  return static_cast<float>(sign * (whole + fraction / std::pow(10.0, static_cast<double>(fractionDigits))));
}

// A width or height: a plain number, "px" allowed.
std::optional<float> Length(std::string_view s) {
  std::optional<float> v = Number(s, false);
  return v && (s.empty() || s == "px") ? v : std::nullopt;
}

// The viewBox's width and height: four numbers apart by spaces, commas or '%'.
std::optional<Vec2> ViewBoxSize(std::string_view s) {
  float n[4] = {};
  for (int k = 0; k < 4; ++k) {
    if (k > 0) {
      std::size_t skip = s.find_first_not_of(" \t\n\v\f\r%,");
      if (skip == 0 || skip == std::string_view::npos) return std::nullopt;
      s.remove_prefix(skip);
    }
    std::optional<float> v = Number(s, true);
    if (!v) return std::nullopt;
    n[k] = *v;
  }
  return Vec2{n[2], n[3]};
}

// The element name of a tag's text (between '<' and '>'); empty for end tags, comments,
// declarations and processing instructions.
std::string_view ElementName(std::string_view tag, std::string_view& rest) {
  std::size_t i = tag.find_first_not_of(kSpace);
  if (i == std::string_view::npos || tag[i] == '/' || tag[i] == '?' || tag[i] == '!') return {};
  std::size_t end = std::min(tag.find_first_of(kSpace, i), tag.size());
  rest = tag.substr(end);
  return tag.substr(i, end - i);
}

// The size attributes of a start tag's attribute text, tokenised as nanosvg does; a later
// attribute of the same name wins.
RootAttributes ReadAttributes(std::string_view s) {
  RootAttributes root;
  std::size_t i = 0;
  while (i < s.size()) {
    while (i < s.size() && IsSpace(s[i])) ++i;
    if (i == s.size() || s[i] == '/') break;
    std::size_t nameStart = i;
    while (i < s.size() && !IsSpace(s[i]) && s[i] != '=') ++i;
    std::string_view name = s.substr(nameStart, i - nameStart);
    if (i < s.size()) ++i;
    while (i < s.size() && s[i] != '"' && s[i] != '\'') ++i;
    if (i == s.size()) break;
    char quote = s[i++];
    std::size_t valueStart = i;
    while (i < s.size() && s[i] != quote) ++i;
    std::string_view value = s.substr(valueStart, i - valueStart);
    if (i < s.size()) ++i;
    if (name == "width") root.width = value;
    if (name == "height") root.height = value;
    if (name == "viewBox") {
      root.viewBox = value;
      root.hasViewBox = true;
    }
  }
  return root;
}

// The attribute text of the one <svg> element; nothing when there is none or more than one.
std::optional<std::string_view> OnlySvgElement(std::string_view text) {
  std::optional<std::string_view> found;
  std::size_t pos = 0;
  while ((pos = text.find('<', pos)) != std::string_view::npos) {
    std::size_t close = text.find('>', pos + 1);
    std::string_view tag = text.substr(pos + 1, close == std::string_view::npos ? close : close - pos - 1);
    std::string_view rest;
    if (close != std::string_view::npos && ElementName(tag, rest) == "svg") {
      if (found) return std::nullopt;
      found = rest;
    }
    if (close == std::string_view::npos) break;
    pos = close + 1;
  }
  return found;
}

// One side: the attribute when it is a positive length, else the viewBox's when that is.
std::optional<float> Side(std::string_view attribute, std::optional<float> fromViewBox) {
  std::optional<float> v = attribute.empty() ? std::optional<float>(0) : Length(attribute);
  if (!v) return std::nullopt;
  if (*v == 0) v = fromViewBox;
  if (!v || *v <= 0) return std::nullopt;
  return std::ceil(*v);
}

}  // namespace

std::optional<Vec2> SvgSize::Of(std::string_view text) {
  text = text.substr(0, text.find('\0'));
  if (text.substr(0, kSniffBytes).find("<svg") == std::string_view::npos) return std::nullopt;
  std::optional<std::string_view> element = OnlySvgElement(text);
  if (!element) return std::nullopt;
  RootAttributes root = ReadAttributes(*element);
  std::optional<Vec2> box;
  if (root.hasViewBox && !(box = ViewBoxSize(root.viewBox))) return std::nullopt;
  std::optional<float> w = Side(root.width, box ? std::optional<float>(box->x) : std::nullopt);
  std::optional<float> h = Side(root.height, box ? std::optional<float>(box->y) : std::nullopt);
  if (!w || !h) return std::nullopt;
  return Vec2{*w, *h};
}

}  // namespace lm
