#pragma once

// The fuzz targets' bodies: each takes one input and must return without a crash, a sanitizer
// report or a hang, whatever the bytes. An input the reader refuses is fine; an input that breaks
// an invariant calls Broken(), which aborts. The libFuzzer programs and the regression test
// (tests/fuzz) call the same bodies.

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace lm::fuzz {

using Body = void (*)(std::string_view input);

struct Target {
  const char* name;
  Body body;
};

// A table file: the first byte picks one of the thirteen table types, the rest is its text.
void Table(std::string_view input);
// The account (first byte even) or the settings (odd) reader, with a write–read round trip.
void SavedRecord(std::string_view input);
// A saved account given to the rules: set-up on the shipped tables, then player actions and
// frames picked by the bytes after the first blank line.
void Rules(std::string_view input);
// A cloud copy of the account through the check a load makes; an accepted copy is then given to
// the rules as a saved account.
void CloudText(std::string_view input);
// The saved account `saved` set up by the rules, then the player actions of `actions`.
void Play(std::string_view saved, std::string_view actions);
// A layout file read with every component kind of the game, then laid out.
void Layout(std::string_view input);
// The SVG size reader.
void Svg(std::string_view input);
// The scenario script parser.
void Script(std::string_view input);
// Markup parsing and text layout: the first byte picks the box, the rest is the text.
void Text(std::string_view input);

// Every target, by name.
const Target* Find(std::string_view name);
const Target* begin();
const Target* end();

// An invariant failed on this input: prints why and aborts.
[[noreturn]] void Broken(std::string_view why);

}  // namespace lm::fuzz
