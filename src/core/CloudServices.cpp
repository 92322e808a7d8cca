#include "core/CloudServices.h"

#include "core/App.h"
#include "engine/platform/CloudFolderSetting.h"
#include "engine/platform/DevLog.h"
#include "engine/platform/DeviceServices.h"
#include "engine/platform/FolderCloudStore.h"
#include "engine/platform/FolderSignIn.h"

namespace lm {

CloudServices::CloudServices(const PlatformOptions& options)
    : m_store(std::make_unique<FolderCloudStore>(CloudFolderSetting::Resolve(options.cloudDir))),
      m_signIn(std::make_unique<FolderSignIn>(*m_store)) {
  DeviceServices::SetCloud(m_store.get());
  DeviceServices::SetCloudFolder(this);
  DeviceServices::SetSignIn(m_signIn.get());
  App::SetCloudInit([store = m_store.get()] { store->Initialize(); });
}

CloudServices::~CloudServices() {
  App::SetCloudInit({});
  DeviceServices::SetSignIn(nullptr);
  DeviceServices::SetCloudFolder(nullptr);
  DeviceServices::SetCloud(nullptr);
}

void CloudServices::Poll() { m_signIn->DeliverPending(); }

std::string CloudServices::Folder() const { return m_store->folder().string(); }

bool CloudServices::ChangeFolder(const std::string& folder) {
  const std::filesystem::path path(folder);
  if (folder.empty() || !path.is_absolute()) {
    DevLog::Warning("Cloud: the folder \"" + folder + "\" is not an absolute path; the cloud stays in " + Folder());
    return false;
  }
  // A folder that cannot be made or written (a name too long, a file in the way, no right to
  // write) is refused, so the copies made after a purchase keep going to the folder that works.
  std::string problem;
  if (!FolderCloudStore(path.lexically_normal()).CheckWritable(&problem)) {
    DevLog::Warning("Cloud: " + problem + "; the cloud stays in " + Folder());
    return false;
  }
  m_store->SetFolder(path.lexically_normal());
  m_store->Initialize();
  CloudFolderSetting::Save(m_store->folder());
  m_signIn->SignOut();
  DevLog::Info("Cloud: the folder is now " + Folder());
  return true;
}

}  // namespace lm
