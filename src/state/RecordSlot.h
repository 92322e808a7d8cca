#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "data/JsonBind.h"
#include "state/SavedText.h"

namespace lm {

// Holds the one process-wide object of a saved record. Replacing it keeps the old object alive,
// detached, so a reference taken before a replacement never dangles (an account is replaced
// only by a clear or a cloud load, a few times per run at most).
template <class T>
class RecordSlot {
 public:
  // The slot of the process.
  static RecordSlot& Process() {
    static RecordSlot slot;
    return slot;
  }

  T* get() const { return m_current.get(); }

  // Makes `value` the current object: a copy of it, unless it already is the current object.
  T& MakeCurrent(const T& value) {
    if (&value != m_current.get()) Replace(std::make_unique<T>(value));
    return *m_current;
  }
  void Replace(std::unique_ptr<T> next) {
    if (m_current) m_retired.push_back(std::move(m_current));
    m_current = std::move(next);
  }
  void Drop() { Replace(nullptr); }

  // Reads the record saved under `key` into the slot; false when the store holds none. A text
  // that is not such a record is kept aside under its damaged key, then its JsonError is thrown
  // again and the slot is left as it was.
  bool LoadSaved(std::string_view key) {
    const std::string text = SavedText::Read(key);
    if (text.empty()) return false;
    try {
      Replace(std::make_unique<T>(T::FromJson(text)));
    } catch (const JsonError& e) {
      SavedText::KeepDamaged(key, text, e.what());
      throw;
    }
    return true;
  }
  // Makes `value` the current object and writes its text under `key`.
  void Save(std::string_view key, const T& value) { SavedText::Write(key, MakeCurrent(value).ToJson()); }

 private:
  std::unique_ptr<T> m_current;
  std::vector<std::unique_ptr<T>> m_retired;
};

}  // namespace lm
