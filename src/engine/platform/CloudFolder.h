#pragma once

#include <string>

namespace lm {

// The player's setting of where the cloud copy is kept (the folder store's folder).
class ICloudFolder {
 public:
  virtual ~ICloudFolder() = default;
  virtual std::string Folder() const = 0;
  // Points the store at `folder`, keeps the choice for later runs and signs in again. False, with
  // a developer-log line, for an empty or relative path; the store keeps its folder then.
  virtual bool ChangeFolder(const std::string& folder) = 0;
};

}  // namespace lm
