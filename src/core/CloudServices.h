#pragma once

#include <memory>
#include <string>

#include "engine/platform/CloudFolder.h"
#include "engine/platform/PlatformSession.h"

namespace lm {

class FolderCloudStore;
class FolderSignIn;

// The cloud of one run: a folder store (the folder from --cloud-dir, the player's kept choice or
// "cloud" in the data folder) and the local sign-in on it, installed into DeviceServices, with
// the boot object's "initialise the cloud service" pointed at the store. Poll, once per frame,
// delivers the sign-in answers.
class CloudServices final : public ICloudFolder {
 public:
  explicit CloudServices(const PlatformOptions& options);
  ~CloudServices() override;
  CloudServices(const CloudServices&) = delete;
  CloudServices& operator=(const CloudServices&) = delete;

  void Poll();

  std::string Folder() const override;
  bool ChangeFolder(const std::string& folder) override;

 private:
  std::unique_ptr<FolderCloudStore> m_store;
  std::unique_ptr<FolderSignIn> m_signIn;
};

}  // namespace lm
