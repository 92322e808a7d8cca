/*
 * Answers queued sign-in requests with one writability check of the store's folder, and takes the
 * player's name from the passwd entry of the current user.
 */
#include "engine/platform/FolderSignIn.h"

#include <pwd.h>
#include <unistd.h>

#include "engine/platform/DevLog.h"
#include "engine/platform/FolderCloudStore.h"

namespace lm {

std::string FolderSignIn::FullNameOf(std::string_view gecos) {
  const std::string_view full = gecos.substr(0, gecos.find(','));
  const auto first = full.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  // Spaces at both ends are cut: " Player One ,x" has first = 1 and its last non-space at 10, so
  // 10 characters, "Player One", remain.
  return std::string(full.substr(first, full.find_last_not_of(' ') - first + 1));
}

std::string FolderSignIn::AccountName() {
  passwd entry{};
  passwd* found = nullptr;
  std::vector<char> buf(16384);
  if (::getpwuid_r(::getuid(), &entry, buf.data(), buf.size(), &found) == 0 && found) {
    if (std::string full = FullNameOf(found->pw_gecos ? found->pw_gecos : ""); !full.empty()) return full;
    if (found->pw_name && *found->pw_name) return found->pw_name;
  }
  return "uid " + std::to_string(::getuid());
}

void FolderSignIn::DeliverPending() {
  if (m_pending.empty()) return;
  std::vector<std::function<void(bool)>> requests;
  // Emptied before any callback runs, so a callback that calls Authenticate queues for the next
  // delivery instead of growing the vector being looped over.
  requests.swap(m_pending);
  std::string error;
  m_authenticated = m_store.CheckWritable(&error);
  if (m_authenticated) {
    m_name = AccountName();
    m_failure.clear();
  } else {
    DevLog::Warning("Cloud sign-in failed: " + error);
    m_failure = error;
  }
  for (auto& done : requests)
    if (done) done(m_authenticated);
}

}  // namespace lm
