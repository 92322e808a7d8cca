#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/SignInService.h"

namespace lm {

class FolderCloudStore;

// Sign-in of the local player for the folder store: it succeeds when the store's folder can be
// created and written, and the player is the operating system's account (its full name from the
// passwd entry where one is set, else the login name). A failure is a developer-log line, and
// its reason is kept for the cloud panel.
// Results are delivered by DeliverPending, which the frame loop calls.
class FolderSignIn final : public ISignInService {
 public:
  explicit FolderSignIn(const FolderCloudStore& store) : m_store(store) {}

  bool IsAuthenticated() const override { return m_authenticated; }
  void Authenticate(std::function<void(bool)> done) override { m_pending.push_back(std::move(done)); }
  std::string UserName() const override { return m_authenticated ? m_name : std::string(); }
  std::string DisplayName() const override { return UserName(); }
  std::string FailureReason() const override { return m_authenticated ? std::string() : m_failure; }

  // Checks the folder once for every request waiting, then calls each request once.
  void DeliverPending();
  // Back to signed out (the folder changed).
  void SignOut() { m_authenticated = false; }

  // The full name of a passwd GECOS field (its text up to the first ','), or "".
  static std::string FullNameOf(std::string_view gecos);
  // The operating system's name for the user running the game.
  static std::string AccountName();

 private:
  const FolderCloudStore& m_store;
  std::vector<std::function<void(bool)>> m_pending;
  bool m_authenticated = false;
  std::string m_name;
  std::string m_failure;  // why the last check failed
};

}  // namespace lm
