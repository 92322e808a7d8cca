#pragma once

// The registry's slots that the layers below the core read: the tables, the account and the
// settings. `Global` (src/core) derives from it, adds the managers' slots and controls the boot,
// so `Global::data()` and `Registry::data()` are the same slot; the state and the UI framework
// include only this header and never the core.

#include <stdexcept>
#include <string>

namespace lm {

class ILoader;
class AccountInfo;
class ConfigInfo;

class Registry {
 public:
  Registry() = delete;

  // The table holder; throws while the slot is empty (before the boot ends, after a restart).
  static const ILoader& data() { return Slot(s_data, "data"); }
  static bool hasData() { return s_data != nullptr; }
  // Set by the boot; tests set it directly.
  static void SetData(const ILoader* data) { s_data = data; }

  // The one account and the one settings record (loaded on first use; defined by src/state).
  static AccountInfo& account();
  static ConfigInfo& config();

 protected:
  template <class T>
  static T& Slot(T* slot, const char* name) {
    if (!slot) throw std::logic_error(std::string("Global.") + name + " is not set");
    return *slot;
  }

 private:
  inline static const ILoader* s_data = nullptr;
};

}  // namespace lm
