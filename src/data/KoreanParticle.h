#pragma once

// Korean particles after a filled-in name. A Korean text writes the particle that follows a name
// as a pair in braces, "#CAT#{이/가}": the first form follows a last syllable with a final
// consonant, the second a vowel ("{으로/로}" also takes 로 after a final ㄹ). A name that does not
// end in a Hangul syllable is read the way a Korean reader would say it: digits by their Korean
// reading, Latin letters by a short spelling rule, ん/ン as a final ㄴ; anything else (Han, other
// kana, emoji, symbols) takes the vowel form.

#include <optional>
#include <string>
#include <string_view>

namespace lm {

class KoreanParticle {
 public:
  // How the end of a name sounds to a Korean reader.
  enum class Ending { Vowel, Consonant, Rieul };

  struct Pair {
    std::string_view afterConsonant;
    std::string_view afterVowel;
    bool rieulTakesVowelForm;  // 으로/로
  };

  // The pair written as "{A/B}" at the start of `text`; none when `text` does not start with a
  // known pair. `length` receives the bytes the pair takes.
  static std::optional<Pair> Parse(std::string_view text, std::size_t* length = nullptr);
  // True when `text` starts with "{" and so claims to be a pair (known or not).
  static bool LooksLikePair(std::string_view text) { return !text.empty() && text.front() == '{'; }
  // The pair's braces as written, up to and including "}" (or the rest of the text when the
  // brace is never closed): the text a content check names.
  static std::string_view Written(std::string_view text);

  static Ending EndingOf(std::string_view name);
  static std::string_view Choose(const Pair& pair, Ending ending);
};

}  // namespace lm
