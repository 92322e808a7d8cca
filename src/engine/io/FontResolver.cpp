/*
 * Finds installed fonts through fontconfig and records their file, face index and character
 * coverage. Resolve reads a JSON descriptor and hands it to Match, which asks BestMatch for the
 * nearest face and accepts it only if family and style are the ones wanted. Fallbacks runs the
 * same search over a fixed list of families, ordered by language, and keeps those that add
 * characters. There is no state between calls apart from fontconfig's own configuration.
 */
#include "engine/io/FontResolver.h"

#include <fontconfig/fontconfig.h>
#include <rapidjson/document.h>
#include <strings.h>

#include <memory>

namespace lm {

namespace {

const FcChar8* U(const std::string& s) { return reinterpret_cast<const FcChar8*>(s.c_str()); }

// Whether any value of a string property equals `want` (case-insensitive).
bool HasValue(FcPattern* p, const char* object, const std::string& want) {
  // A pattern can hold several values for one property, such as a family's name in more than one
  // language, so each index is tried until fontconfig reports no more.
  FcChar8* v = nullptr;
  for (int i = 0; FcPatternGetString(p, object, i, &v) == FcResultMatch; ++i) {
    if (strcasecmp(reinterpret_cast<const char*>(v), want.c_str()) == 0) return true;
  }
  return false;
}

std::string FirstValue(FcPattern* p, const char* object) {
  FcChar8* v = nullptr;
  // The question mark only stands in for a name in messages and in a fallback's style; a missing
  // value is no failure here.
  if (FcPatternGetString(p, object, 0, &v) != FcResultMatch) return "?";
  return reinterpret_cast<const char*>(v);
}

struct PatternDeleter {
  void operator()(FcPattern* p) const { FcPatternDestroy(p); }
};
struct CharSetDeleter {
  void operator()(FcCharSet* c) const { FcCharSetDestroy(c); }
};
using PatternPtr = std::unique_ptr<FcPattern, PatternDeleter>;
using CharSetPtr = std::unique_ptr<FcCharSet, CharSetDeleter>;

// fontconfig's best match for the family, style and language (null when none at all).
PatternPtr BestMatch(const Font& wanted) {
  FcPattern* pattern = FcPatternCreate();
  FcPatternAddString(pattern, FC_FAMILY, U(wanted.family));
  FcPatternAddString(pattern, FC_STYLE, U(wanted.style));
  FcLangSet* langs = FcLangSetCreate();
  FcLangSetAdd(langs, U(wanted.lang));
  FcPatternAddLangSet(pattern, FC_LANG, langs);
  // The pattern took its own copy of the language set, so this one is still ours to free.
  FcLangSetDestroy(langs);
  // FcFontMatch expects both substitutions to have run on the pattern: first the configuration's
  // rules, then the defaults for properties left unset. The null means the current configuration.
  FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
  FcDefaultSubstitute(pattern);
  FcResult result = FcResultNoMatch;
  PatternPtr match(FcFontMatch(nullptr, pattern, &result));
  // The match is a pattern of its own, so the request can go.
  FcPatternDestroy(pattern);
  return match;
}

// The charset as sorted ranges of characters.
std::vector<std::pair<char32_t, char32_t>> Ranges(const FcCharSet* charset) {
  std::vector<std::pair<char32_t, char32_t>> out;
  FcChar32 map[FC_CHARSET_MAP_SIZE];
  FcChar32 next = 0;
  // The charset comes in pages of bitmaps, one bit for each character. On the page with base 0,
  // word 2 and bit 1 give 2 * 32 + 1 = 65, the letter A.
  for (FcChar32 base = FcCharSetFirstPage(charset, map, &next); base != FC_CHARSET_DONE;
       base = FcCharSetNextPage(charset, map, &next)) {
    for (int word = 0; word < FC_CHARSET_MAP_SIZE; ++word) {
      for (int bit = 0; map[word] != 0 && bit < 32; ++bit) {
        if (!(map[word] & (1u << bit))) continue;
        const char32_t c = base + static_cast<char32_t>(word * 32 + bit);
        // Characters arrive in ascending order, so only the last range can grow, across word and
        // page borders too. After 65 comes 66, and {65, 65} becomes {65, 66}; a following 70 opens
        // a new range.
        if (!out.empty() && out.back().second + 1 == c) {
          out.back().second = c;
        } else {
          out.emplace_back(c, c);
        }
      }
    }
  }
  return out;
}

// The match's file, face and coverage in `out` (false with `error` set when it has no file).
bool TakeFile(FcPattern* match, Font& out, std::string& error) {
  FcChar8* file = nullptr;
  int index = 0;
  if (FcPatternGetString(match, FC_FILE, 0, &file) != FcResultMatch) {
    error = "the match has no file";
    return false;
  }
  // The result goes unchecked on purpose of the default: without an index the face stays 0.
  FcPatternGetInteger(match, FC_INDEX, 0, &index);
  // The string belongs to the match, so it is copied before the match is destroyed.
  out.file = reinterpret_cast<const char*>(file);
  out.faceIndex = index & 0xFFFF;  // the upper bits number named instances
  FcCharSet* charset = nullptr;
  if (FcPatternGetCharSet(match, FC_CHARSET, 0, &charset) == FcResultMatch) out.coverage = Ranges(charset);
  return true;
}

struct Fallback {
  const char* family;
  const char* lang;
};

// The CJK faces in the order a reader of `lang` prefers their forms of the shared characters.
std::vector<Fallback> CjkOrder(const std::string& lang) {
  const Fallback kr{"Noto Sans CJK KR", "ko"}, jp{"Noto Sans CJK JP", "ja"}, tc{"Noto Sans CJK TC", "zh-tw"},
      sc{"Noto Sans CJK SC", "zh-cn"};
  if (lang.starts_with("ja")) return {jp, kr, tc, sc};
  // These must be compared before the general "zh" test below, which would claim them for the
  // simplified forms.
  if (lang == "zh-tw" || lang == "zh-hk" || lang == "zh-mo") return {tc, sc, jp, kr};
  if (lang.starts_with("zh")) return {sc, tc, jp, kr};
  // Korean, and each language not named above, gets the Korean face first.
  return {kr, jp, tc, sc};
}

}  // namespace

std::optional<Font> FontResolver::Resolve(std::string_view json, std::string& error) {
  rapidjson::Document doc;
  // The length is passed because a string_view need not end in a null character.
  doc.Parse(json.data(), json.size());
  if (doc.HasParseError() || !doc.IsObject()) {
    error = "not a JSON object";
    return std::nullopt;
  }
  Font f;
  struct Key {
    const char* name;
    std::string* out;
  } keys[] = {{"name", &f.name}, {"family", &f.family}, {"style", &f.style}, {"lang", &f.lang}};
  // Each entry points at the field of f it fills, and the first key that is missing, empty or not
  // a string ends the read with its name in the error.
  for (const Key& k : keys) {
    auto it = doc.FindMember(k.name);
    if (it == doc.MemberEnd() || !it->value.IsString() || it->value.GetStringLength() == 0) {
      error = std::string("\"") + k.name + "\" must be a non-empty string";
      return std::nullopt;
    }
    *k.out = it->value.GetString();
  }
  return Match(f, error);
}

std::optional<Font> FontResolver::Match(const Font& wanted, std::string& error) {
  // Once the configuration is loaded, further calls do nothing and succeed, so each entry point
  // can call it.
  if (!FcInit()) {
    error = "fontconfig did not start";
    return std::nullopt;
  }
  PatternPtr match = BestMatch(wanted);
  if (!match) {
    error = "no installed font at all";
    return std::nullopt;
  }
  // Family is checked before style, because the style of a different family would make a
  // misleading message.
  if (!HasValue(match.get(), FC_FAMILY, wanted.family)) {
    error = "family \"" + wanted.family + "\" is not installed (nearest: " + FirstValue(match.get(), FC_FAMILY) + ")";
    return std::nullopt;
  }
  if (!HasValue(match.get(), FC_STYLE, wanted.style)) {
    error = "style \"" + wanted.style + "\" of " + wanted.family + " is not installed (nearest: " +
            FirstValue(match.get(), FC_STYLE) + ")";
    return std::nullopt;
  }
  // Starting from the request keeps its name, language and spelling; TakeFile adds what was found.
  Font out = wanted;
  if (!TakeFile(match.get(), out, error)) return std::nullopt;
  return out;
}

std::vector<Font> FontResolver::Fallbacks(const Font& first, std::vector<std::string>& missing) {
  std::vector<Font> out;
  if (!FcInit()) return out;
  std::vector<Fallback> chain = CjkOrder(first.lang);
  chain.push_back({"DejaVu Sans", "en"});
  chain.push_back({"Symbola", "en"});
  // What the chain draws so far, starting with the first font's own characters.
  CharSetPtr have(FcCharSetCreate());
  // Coverage ranges include both ends.
  for (const auto& [lo, hi] : first.coverage)
    for (char32_t c = lo; c <= hi; ++c) FcCharSetAddChar(have.get(), c);
  for (const Fallback& f : chain) {
    const Font wanted{first.name + " > " + f.family, f.family, first.style, f.lang, {}, 0, {}, {}};
    PatternPtr match = BestMatch(wanted);
    FcCharSet* charset = nullptr;
    // Only the family has to match here. Another style is accepted, and the style really found is
    // recorded below.
    if (!match || !HasValue(match.get(), FC_FAMILY, f.family) ||
        FcPatternGetCharSet(match.get(), FC_CHARSET, 0, &charset) != FcResultMatch) {
      missing.emplace_back(f.family);
      continue;
    }
    // A face whose characters are all covered already is skipped without being reported, since it
    // is installed.
    if (FcCharSetIsSubset(charset, have.get())) continue;
    Font font = wanted;
    font.style = FirstValue(match.get(), FC_STYLE);
    std::string error;
    if (!TakeFile(match.get(), font, error)) continue;
    // Done only after TakeFile succeeded, so a face that is dropped does not hide its characters
    // from later ones. The union is a new set, built before reset frees the old.
    have.reset(FcCharSetUnion(have.get(), charset));
    out.push_back(std::move(font));
  }
  return out;
}

}  // namespace lm
