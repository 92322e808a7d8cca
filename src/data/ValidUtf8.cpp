/*
 * Checks, decodes and repairs UTF-8 text. All three operations rest on one scanner, which either
 * accepts the sequence at a position or reports how many bytes belong to the broken part. Callers
 * step by that amount, so validation, decoding and repair agree on where a sequence ends.
 */
#include "data/ValidUtf8.h"

namespace lm {
namespace {

constexpr std::string_view kReplacement = "\xEF\xBF\xBD";

bool InRange(unsigned char c, unsigned char lo, unsigned char hi) { return c >= lo && c <= hi; }

}  // namespace

// Requires i < s.size(), since the lead byte is read unchecked.
std::size_t ValidUtf8::SequenceAt(std::string_view s, std::size_t i, std::size_t& prefix) {
  const auto lead = static_cast<unsigned char>(s[i]);
  prefix = 1;
  if (lead < 0x80) return 1;
  std::size_t length = 0;
  unsigned char lo = 0x80, hi = 0xBF;  // the range of the second byte
  if (InRange(lead, 0xC2, 0xDF)) {
    length = 2;
  } else if (InRange(lead, 0xE0, 0xEF)) {
    length = 3;
    if (lead == 0xE0) lo = 0xA0;  // overlong below U+0800
    if (lead == 0xED) hi = 0x9F;  // surrogates
  } else if (InRange(lead, 0xF0, 0xF4)) {
    length = 4;
    if (lead == 0xF0) lo = 0x90;  // overlong below U+10000
    if (lead == 0xF4) hi = 0x8F;  // past U+10FFFF
  } else {
    return 0;  // a continuation byte, C0/C1 or F5…FF: never a lead
  }
  for (std::size_t k = 1; k < length; ++k) {
    if (i + k >= s.size()) return 0;
    const auto c = static_cast<unsigned char>(s[i + k]);
    if (!(k == 1 ? InRange(c, lo, hi) : InRange(c, 0x80, 0xBF))) return 0;
    // The prefix grows only past accepted bytes: E2 82 41 fails at 41 with prefix 2, so repair
    // writes one replacement and keeps the "A".
    prefix = k + 1;
  }
  return length;
}

char32_t ValidUtf8::DecodeAt(std::string_view s, std::size_t i, std::size_t& length) {
  std::size_t prefix = 0;
  length = SequenceAt(s, i, prefix);
  if (length == 0) {
    length = prefix;
    return 0xFFFD;
  }
  const auto lead = static_cast<unsigned char>(s[i]);
  // The shift strips the length marker from the lead: for E2 82 AC the mask is 0x0F, leaving 2,
  // and the loop then gives 0x82 and 0x20AC.
  char32_t c = length == 1 ? lead : lead & (0x7F >> length);
  for (std::size_t k = 1; k < length; ++k) c = (c << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
  return c;
}

bool ValidUtf8::IsValid(std::string_view s) {
  std::size_t prefix = 0;
  for (std::size_t i = 0; i < s.size();) {
    const std::size_t n = SequenceAt(s, i, prefix);
    if (n == 0) return false;
    i += n;
  }
  return true;
}

std::string ValidUtf8::Repaired(std::string_view s) {
  std::string out;
  out.reserve(s.size() + 8);
  std::size_t prefix = 0;
  for (std::size_t i = 0; i < s.size();) {
    const std::size_t n = SequenceAt(s, i, prefix);
    if (n == 0) {
      out += kReplacement;
      // The prefix is at least 1, so the loop advances on broken input too.
      i += prefix;
    } else {
      out.append(s.substr(i, n));
      i += n;
    }
  }
  return out;
}

}  // namespace lm
