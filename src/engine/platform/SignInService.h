#pragma once

#include <functional>
#include <string>

namespace lm {

// Game-services sign-in of the local player.
class ISignInService {
 public:
  virtual ~ISignInService() = default;
  virtual bool IsAuthenticated() const = 0;
  // Asks to sign in; `done(success)` runs once, later, on the main thread (from the frame loop).
  virtual void Authenticate(std::function<void(bool)> done) = 0;
  // The signed-in player's user name ("" while signed out).
  virtual std::string UserName() const = 0;
  // The local player's display name ("" while signed out).
  virtual std::string DisplayName() const = 0;
  // Why the last sign-in failed, for the player ("" when it did not fail or the service cannot say).
  virtual std::string FailureReason() const { return {}; }
};

}  // namespace lm
