/*
 * Reads and writes saved texts in the current preference store and keeps copies of texts about to
 * be replaced. Copies get a key made of the original key, a tag and a UTC stamp, with a numeric
 * suffix if that key is taken. Writing and keeping both flush before they return.
 */
#include "state/SavedText.h"

#include <time.h>

#include <chrono>
#include <ctime>

#include "engine/platform/DevLog.h"
#include "engine/platform/PrefsStore.h"

namespace lm {
namespace {

std::string DamagedPrefix(std::string_view key) { return std::string(key) + ".damaged."; }

// The key already holding `text` among the kept copies, or "".
std::string KeptCopyOf(const PrefsStore& store, std::string_view key, std::string_view text) {
  // Compares whole texts, so loading the same damaged save again finds the earlier copy even
  // though the stamp has changed.
  for (const std::string& kept : store.Keys(DamagedPrefix(key)))
    if (store.GetString(kept) == text) return kept;
  return {};
}

// "<prefix><stamp>", with "-2", "-3" … when that key already holds another text.
std::string FreeKey(const PrefsStore& store, const std::string& base) {
  std::string candidate = base;
  // The stamp has a resolution of one second, so two copies can want the same key. With base and
  // base-2 taken, the loop ends at base-3, and no kept text is overwritten.
  for (int n = 2; store.HasKey(candidate); ++n) candidate = base + "-" + std::to_string(n);
  return candidate;
}

// Sets `text` under the first free key of `base` and flushes; returns that key.
std::string KeepUnder(PrefsStore& store, const std::string& base, std::string_view text) {
  std::string kept = FreeKey(store, base);
  store.SetString(kept, text);
  store.Flush();
  return kept;
}

}  // namespace

std::string SavedText::Read(std::string_view key) { return PrefsStore::Current().GetString(key, ""); }

void SavedText::Write(std::string_view key, std::string_view text) {
  PrefsStore& store = PrefsStore::Current();
  store.SetString(key, text);
  store.Flush();
}

std::string SavedText::KeepDamaged(std::string_view key, std::string_view text, std::string_view reason) {
  PrefsStore& store = PrefsStore::Current();
  // Looks for an existing copy first; a new key is made just when there is none.
  std::string kept = KeptCopyOf(store, key, text);
  if (kept.empty()) kept = KeepUnder(store, DamagedPrefix(key) + UtcStamp(), text);
  DevLog::Error("Save: the text under \"" + std::string(key) + "\" cannot be read (" + std::string(reason) +
                "); it is kept under \"" + kept + "\" and replaced");
  return kept;
}

std::string SavedText::KeepAside(std::string_view key, std::string_view tag, std::string_view text) {
  PrefsStore& store = PrefsStore::Current();
  const std::string kept = FreeKey(store, std::string(key) + "." + std::string(tag) + "." + UtcStamp());
  store.SetString(kept, text);
  // The caller learns from the empty result that the text was not written out, and can hold back
  // from replacing the original.
  if (!store.Flush()) {
    DevLog::Error("Save: the text under \"" + std::string(key) + "\" could not be kept aside");
    return {};
  }
  DevLog::Info("Save: the text under \"" + std::string(key) + "\" is kept under \"" + kept + "\"");
  return kept;
}

std::string SavedText::UtcStamp() {
  const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
  // gmtime_r fills this local struct instead of the static buffer that gmtime shares between
  // callers.
  std::tm utc{};
  gmtime_r(&now, &utc);
  char buf[40];
  // The count leaves out the terminator: 20 characters for a four-digit year.
  const std::size_t n = std::strftime(buf, sizeof buf, "%Y-%m-%dT%H:%M:%SZ", &utc);
  return std::string(buf, n);
}

}  // namespace lm
