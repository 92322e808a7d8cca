/*
 * A JSON font descriptor becomes the file and face index of an installed font. Resolve checks the
 * descriptor and hands it to Match, which asks fontconfig for the nearest font and accepts it only
 * when family and style are the requested ones. Both report failure as an empty result with a
 * message in error, and leave error untouched on success.
 */
#include "engine/io/FontResolver.h"

#include <fontconfig/fontconfig.h>
#include <rapidjson/document.h>
#include <strings.h>

namespace lm {

namespace {

const FcChar8* U(const std::string& s) { return reinterpret_cast<const FcChar8*>(s.c_str()); }

// Whether any value of a string property equals `want` (case-insensitive).
bool HasValue(FcPattern* p, const char* object, const std::string& want) {
  // A font can carry several names for one property, such as translated family names, so each
  // value is compared. The strings belong to the pattern and are not freed here.
  FcChar8* v = nullptr;
  for (int i = 0; FcPatternGetString(p, object, i, &v) == FcResultMatch; ++i) {
    if (strcasecmp(reinterpret_cast<const char*>(v), want.c_str()) == 0) return true;
  }
  return false;
}

// Used for error messages, hence "?" when the property is missing.
std::string FirstValue(FcPattern* p, const char* object) {
  FcChar8* v = nullptr;
  if (FcPatternGetString(p, object, 0, &v) != FcResultMatch) return "?";
  return reinterpret_cast<const char*>(v);
}

}  // namespace

std::optional<Font> FontResolver::Resolve(std::string_view json, std::string& error) {
  rapidjson::Document doc;
  doc.Parse(json.data(), json.size());
  if (doc.HasParseError() || !doc.IsObject()) {
    error = "not a JSON object";
    return std::nullopt;
  }
  Font f;
  // All four strings are required, and the first bad one in this order is the one reported.
  struct Key {
    const char* name;
    std::string* out;
  } keys[] = {{"name", &f.name}, {"family", &f.family}, {"style", &f.style}, {"lang", &f.lang}};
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
  if (!FcInit()) {
    error = "fontconfig did not start";
    return std::nullopt;
  }
  FcPattern* pattern = FcPatternCreate();
  FcPatternAddString(pattern, FC_FAMILY, U(wanted.family));
  FcPatternAddString(pattern, FC_STYLE, U(wanted.style));
  FcLangSet* langs = FcLangSetCreate();
  FcLangSetAdd(langs, U(wanted.lang));
  FcPatternAddLangSet(pattern, FC_LANG, langs);
  // The pattern holds its own copy of the language set, so this one can go at once.
  FcLangSetDestroy(langs);
  // FcFontMatch expects both substitutions to have run. They may add other families to the
  // pattern, which is one way the match can differ from the request.
  FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
  FcDefaultSubstitute(pattern);
  FcResult result = FcResultNoMatch;
  FcPattern* match = FcFontMatch(nullptr, pattern, &result);
  FcPatternDestroy(pattern);
  if (!match) {
    error = "no installed font at all";
    return std::nullopt;
  }
  std::optional<Font> out;
  FcChar8* file = nullptr;
  int index = 0;
  if (!HasValue(match, FC_FAMILY, wanted.family)) {
    error = "family \"" + wanted.family + "\" is not installed (nearest: " +
            FirstValue(match, FC_FAMILY) + ")";
  } else if (!HasValue(match, FC_STYLE, wanted.style)) {
    error = "style \"" + wanted.style + "\" of " + wanted.family + " is not installed (nearest: " +
            FirstValue(match, FC_STYLE) + ")";
  } else if (FcPatternGetString(match, FC_FILE, 0, &file) != FcResultMatch) {
    error = "the match has no file";
  } else {
    // index stays 0 when the match names none.
    FcPatternGetInteger(match, FC_INDEX, 0, &index);
    out = wanted;
    out->file = reinterpret_cast<const char*>(file);
    // An index of 0x20003 gives face 3.
    out->faceIndex = index & 0xFFFF;  // the upper bits number named instances
  }
  // file points into the match, so it has to be copied into the result before this.
  FcPatternDestroy(match);
  return out;
}

}  // namespace lm
