#pragma once

#include <memory>
#include <vector>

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

 private:
  std::unique_ptr<T> m_current;
  std::vector<std::unique_ptr<T>> m_retired;
};

}  // namespace lm
