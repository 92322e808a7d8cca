#include "data/KoreanParticle.h"

#include <array>
#include <vector>

#include "data/ValidUtf8.h"

namespace lm {
namespace {

constexpr std::array<KoreanParticle::Pair, 10> kPairs{{
    {"이", "가", false},
    {"은", "는", false},
    {"을", "를", false},
    {"과", "와", false},
    {"아", "야", false},
    {"이나", "나", false},
    {"이라", "라", false},
    {"이랑", "랑", false},
    {"으로", "로", true},
    {"이에요", "예요", false},
}};

// The code points of `s`; an ill-formed part counts as U+FFFD.
std::vector<char32_t> CodePoints(std::string_view s) {
  std::vector<char32_t> out;
  std::size_t length = 1;
  for (std::size_t i = 0; i < s.size(); i += length) out.push_back(ValidUtf8::DecodeAt(s, i, length));
  return out;
}

bool IsUpper(char32_t c) { return c >= 'A' && c <= 'Z'; }
bool IsLatin(char32_t c) { return IsUpper(c) || (c >= 'a' && c <= 'z'); }
char32_t Lower(char32_t c) { return IsUpper(c) ? c - 'A' + 'a' : c; }
bool IsLatinVowel(char32_t c) {
  const char32_t l = Lower(c);
  return l == 'a' || l == 'e' || l == 'i' || l == 'o' || l == 'u';
}

// A Hangul syllable by its final consonant (jongseong index 0 none, 8 ㄹ).
KoreanParticle::Ending SyllableEnding(char32_t c) {
  const int final = static_cast<int>((c - 0xAC00) % 28);
  return final == 0 ? KoreanParticle::Ending::Vowel
         : final == 8 ? KoreanParticle::Ending::Rieul
                      : KoreanParticle::Ending::Consonant;
}

// A lone jamo: consonants ㄱ..ㅎ end in a consonant (ㄹ as itself), vowels ㅏ..ㅣ in a vowel.
KoreanParticle::Ending JamoEnding(char32_t c) {
  if (c == 0x3139) return KoreanParticle::Ending::Rieul;
  return c <= 0x314E ? KoreanParticle::Ending::Consonant : KoreanParticle::Ending::Vowel;
}

// The Korean reading of a run of digits ends in: 영 (all zeros), 십/백/천/만… (trailing zeros),
// or the last digit: 일 칠 팔 in ㄹ, 삼 육 in a consonant, 이 사 오 구 in a vowel.
KoreanParticle::Ending DigitsEnding(const std::vector<char32_t>& cps, std::size_t end) {
  std::size_t begin = end;
  while (begin > 0 && cps[begin - 1] >= '0' && cps[begin - 1] <= '9') --begin;
  std::size_t last = end;
  while (last > begin && cps[last - 1] == '0') --last;
  if (last != end) return KoreanParticle::Ending::Consonant;  // 영, 십, 백, 천, 만 all close
  switch (cps[end - 1]) {
    case '1': case '7': case '8': return KoreanParticle::Ending::Rieul;
    case '3': case '6': return KoreanParticle::Ending::Consonant;
    default: return KoreanParticle::Ending::Vowel;
  }
}

// Letters read one by one (a short all-capital name: "DJ", "R"): 엘 and 알 end in ㄹ, 엠 and 엔
// in a consonant, every other letter name in a vowel.
KoreanParticle::Ending LetterNameEnding(char32_t c) {
  if (c == 'L' || c == 'R') return KoreanParticle::Ending::Rieul;
  if (c == 'M' || c == 'N') return KoreanParticle::Ending::Consonant;
  return KoreanParticle::Ending::Vowel;
}

// A Latin word as Korean writes it: a final l is ㄹ (Bill 빌), m, n and ng close the syllable
// (Tom 톰, Ben 벤), and so do b, c, k, p and t right after a vowel (Bob 밥, Jack 잭, Kit 킷);
// every other ending is spelled out with a vowel (Max 맥스, Ted 테드, Mike 마이크, Leo 레오).
KoreanParticle::Ending WordEnding(const std::vector<char32_t>& cps, std::size_t end) {
  std::size_t begin = end;
  while (begin > 0 && IsLatin(cps[begin - 1])) --begin;
  const std::size_t length = end - begin;
  bool allUpper = true;
  for (std::size_t i = begin; i < end; ++i) allUpper &= IsUpper(cps[i]);
  if (length == 1 || (allUpper && length <= 3)) return LetterNameEnding(Lower(cps[end - 1]) - 'a' + 'A');
  std::size_t last = end - 1;
  if (Lower(cps[last]) == Lower(cps[last - 1]) && !IsLatinVowel(cps[last])) --last;  // Nell, Mitt
  const char32_t c = Lower(cps[last]);
  if (c == 'l') return KoreanParticle::Ending::Rieul;
  if (c == 'm' || c == 'n') return KoreanParticle::Ending::Consonant;
  if (c == 'g' && last > begin && Lower(cps[last - 1]) == 'n') return KoreanParticle::Ending::Consonant;
  const bool stop = c == 'b' || c == 'c' || c == 'k' || c == 'p' || c == 't';
  std::size_t before = last;
  if (c == 'k' && before > begin && Lower(cps[before - 1]) == 'c') --before;  // Jack
  if (stop && before > begin && IsLatinVowel(cps[before - 1])) return KoreanParticle::Ending::Consonant;
  return KoreanParticle::Ending::Vowel;
}

}  // namespace

std::optional<KoreanParticle::Pair> KoreanParticle::Parse(std::string_view text, std::size_t* length) {
  if (!LooksLikePair(text)) return std::nullopt;
  for (const Pair& pair : kPairs) {
    const std::string written = "{" + std::string(pair.afterConsonant) + "/" + std::string(pair.afterVowel) + "}";
    if (text.substr(0, written.size()) == written) {
      if (length) *length = written.size();
      return pair;
    }
  }
  return std::nullopt;
}

std::string_view KoreanParticle::Written(std::string_view text) {
  const std::size_t close = text.find('}');
  return close == std::string_view::npos ? text : text.substr(0, close + 1);
}

KoreanParticle::Ending KoreanParticle::EndingOf(std::string_view name) {
  const std::vector<char32_t> cps = CodePoints(name);
  std::size_t end = cps.size();
  while (end > 0 && (cps[end - 1] == ' ' || cps[end - 1] == 0x3000)) --end;
  if (end == 0) return Ending::Vowel;
  const char32_t c = cps[end - 1];
  if (c >= 0xAC00 && c <= 0xD7A3) return SyllableEnding(c);
  if (c >= 0x3131 && c <= 0x3163) return JamoEnding(c);
  if (c >= '0' && c <= '9') return DigitsEnding(cps, end);
  if (IsLatin(c)) return WordEnding(cps, end);
  if (c == U'ん' || c == U'ン') return Ending::Consonant;
  return Ending::Vowel;
}

std::string_view KoreanParticle::Choose(const Pair& pair, Ending ending) {
  if (ending == Ending::Vowel) return pair.afterVowel;
  if (ending == Ending::Rieul && pair.rieulTakesVowelForm) return pair.afterVowel;
  return pair.afterConsonant;
}

}  // namespace lm
