/*
 * Keeps the list of fuzz targets, looks one up by name and ends the process when an invariant
 * breaks.
 */
#include "FuzzTargets.h"

#include <cstdio>
#include <cstdlib>

namespace lm::fuzz {
namespace {

constexpr Target kTargets[] = {
    {"table", Table},   {"saved_record", SavedRecord}, {"rules", Rules},
    {"layout", Layout}, {"svg", Svg},                  {"script", Script},
    {"cloud_text", CloudText}, {"text", Text},
};

}  // namespace

const Target* begin() { return std::begin(kTargets); }
const Target* end() { return std::end(kTargets); }

const Target* Find(std::string_view name) {
  for (const Target& t : kTargets)
    if (name == t.name) return &t;
  return nullptr;
}

void Broken(std::string_view why) {
  // A string_view need not end in a zero byte, so the precision bounds what is printed.
  std::fprintf(stderr, "fuzz invariant broken: %.*s\n", static_cast<int>(why.size()), why.data());
  std::abort();
}

}  // namespace lm::fuzz
