#pragma once

#include <optional>
#include <string>

namespace lm {

// The cloud key-value store: one text per key.
class ICloudStore {
 public:
  virtual ~ICloudStore() = default;
  // Prepares the store; reads before it answer none, they never fail.
  virtual void Initialize() = 0;
  // False (and a developer-log line) when the text could not be stored.
  virtual bool SetString(const std::string& key, const std::string& text) = 0;
  // None when the key holds nothing (or cannot be read).
  virtual std::optional<std::string> GetString(const std::string& key) const = 0;
  virtual bool Remove(const std::string& key) = 0;
  // Whether the store can be reached now.
  virtual bool IsReachable() const = 0;
};

}  // namespace lm
