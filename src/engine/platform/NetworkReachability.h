#pragma once

namespace lm {

// Whether the internet may be reachable: some interface other than loopback is up and has an
// IPv4 or IPv6 address. `--offline` forces "not reachable" for the whole run.
class NetworkReachability {
 public:
  static bool IsReachable();
  // The machine's interfaces only, ignoring the forced state.
  static bool HasActiveInterface();
  static void SetForcedOffline(bool offline);
  static bool IsForcedOffline();
};

}  // namespace lm
