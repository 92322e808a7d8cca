/*
 * Turns a text key into display text in the current language and fills names into it. The
 * language, table and names are asked for through the shared seam slot during each call, so
 * nothing is cached here. A script text first goes through the plain lookup, then gets the
 * player's name and, if one is available, the cat's.
 */
#include "data/Localization.h"

#include "data/ConstValue.h"
#include "data/KoreanParticle.h"
#include "data/LoadableDataExtension.h"

namespace lm {
namespace {

Localization::Seams& SeamSlot() {
  static Localization::Seams seams;
  return seams;
}

}  // namespace

void Localization::SetSeams(Seams seams) { SeamSlot() = std::move(seams); }

const Localization::Seams& Localization::seams() { return SeamSlot(); }

std::string Localization::GetLocaleText(std::string_view key) {
  const Seams& s = SeamSlot();
  const LocaleType language = s.language ? s.language() : LocaleType::English;
  const std::vector<LocaleData>* table = s.table ? s.table() : nullptr;
  if (table) {
    if (const LocaleData* rec = LoadableDataExtension::First(*table, key)) return rec->GetVal(language);
  } else {
    // Validate the language even without a table, so a bad setting fails the same way.
    LocaleData().GetVal(language);
  }
  return "##<color=#ff0000ff>" + std::string(key) + "</color>##";
}

std::string Localization::GetLocaleText(LocalePreserveKey key) {
  return GetLocaleText(LocalePreserveKeyExtension::ToKey(key));
}

std::string Localization::GetLocaleScript(std::string_view key) {
  std::string text = GetLocaleText(key);
  if (text.empty()) return text;
  const Seams& s = SeamSlot();
  FillName(text, ConstValue::PLAYER_TAG, s.playerName ? s.playerName() : std::string());
  if (s.currentCatName) {
    if (const std::optional<std::string> cat = s.currentCatName()) FillName(text, ConstValue::CAT_TAG, *cat);
  }
  return text;
}

void Localization::FillName(std::string& text, std::string_view tag, std::string_view name) {
  if (tag.empty()) return;
  // The ending depends on the name alone, so one result serves every tag in the text.
  const KoreanParticle::Ending ending = KoreanParticle::EndingOf(name);
  std::size_t pos = 0;
  while ((pos = text.find(tag, pos)) != std::string::npos) {
    std::size_t end = pos + tag.size();
    std::string value(name);
    std::size_t pairLength = 0;
    if (const auto pair = KoreanParticle::Parse(std::string_view(text).substr(end), &pairLength)) {
      if (!name.empty()) value += KoreanParticle::Choose(*pair, ending);
      end += pairLength;
    }
    // With "Guess what, #PLAYER#!" and that tag, pos moves from 12 back to 10 while end stays at
    // 20, so the separator goes together with the tag.
    if (name.empty()) {
      const std::string_view before = std::string_view(text).substr(0, pos);
      if (before.ends_with(", ")) pos -= 2;
      else if (before.ends_with(' ')) pos -= 1;
    }
    text.replace(pos, end - pos, value);
    // Resuming behind the inserted value keeps a name that contains the tag from being expanded
    // again without end.
    pos += value.size();
  }
}

}  // namespace lm
