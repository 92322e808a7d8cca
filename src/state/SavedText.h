#pragma once

#include <string>
#include <string_view>

namespace lm {

// The saved texts in the process-wide preference store.
class SavedText {
 public:
  static std::string Read(std::string_view key);
  // Sets `text` under `key` and flushes the store before returning. A store that cannot be
  // written reports it on the developer log; the game goes on with the record in memory.
  static void Write(std::string_view key, std::string_view text);
  // Keeps a text that could not be read under "<key>.damaged.<UTC time, ISO 8601>" before it is
  // replaced, flushes, and says so on the developer log. A text already kept under such a key is
  // not kept twice. Returns the key that holds it.
  static std::string KeepDamaged(std::string_view key, std::string_view text, std::string_view reason);
  // Keeps `text` under "<key>.<tag>.<UTC time, ISO 8601>" ("-2", "-3" … added when that key is
  // taken), flushes, and says so on the developer log. Returns the key that holds it, or "" when
  // the store could not take it.
  static std::string KeepAside(std::string_view key, std::string_view tag, std::string_view text);
  // The current UTC time as "YYYY-MM-DDTHH:MM:SSZ".
  static std::string UtcStamp();
};

}  // namespace lm
