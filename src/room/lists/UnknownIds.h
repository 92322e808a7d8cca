#pragma once

#include <cstddef>
#include <string>

namespace lm {

// The ids of a saved list that the tables lack, reported in one line per drawing of the list
// (the first few named, the rest counted), so a damaged account with thousands of them does not
// write a line for each.
class UnknownIds {
 public:
  static constexpr std::size_t kNamed = 5;

  void Add(const std::string& id);
  std::size_t count() const { return m_count; }
  // Logs "<what>: <count> <ids>, …" as an error when there is any; `what` says where and what.
  void Report(const std::string& what) const;

 private:
  std::size_t m_count = 0;
  std::string m_named;
};

}  // namespace lm
