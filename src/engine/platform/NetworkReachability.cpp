/*
 * Answers from the system's interface list, read anew on each query, combined with a process-wide
 * offline switch that is tested first. No packet is sent, so a positive answer does not prove a
 * connection.
 */
#include "engine/platform/NetworkReachability.h"

#include <ifaddrs.h>
#include <net/if.h>
#include <sys/socket.h>

namespace lm {
namespace {

bool& ForcedOffline() {
  static bool offline = false;
  return offline;
}

bool IsActive(const ifaddrs& a) {
  // getifaddrs may list an interface without an address, and the family is read through this
  // pointer.
  if (!a.ifa_addr) return false;
  const int family = a.ifa_addr->sa_family;
  if (family != AF_INET && family != AF_INET6) return false;
  return (a.ifa_flags & IFF_UP) && (a.ifa_flags & IFF_RUNNING) && !(a.ifa_flags & IFF_LOOPBACK);
}

}  // namespace

bool NetworkReachability::IsReachable() { return !ForcedOffline() && HasActiveInterface(); }

bool NetworkReachability::HasActiveInterface() {
  ifaddrs* list = nullptr;
  // A failed query counts as no interface.
  if (getifaddrs(&list) != 0) return false;
  bool found = false;
  for (const ifaddrs* a = list; a && !found; a = a->ifa_next) found = IsActive(*a);
  freeifaddrs(list);
  return found;
}

void NetworkReachability::SetForcedOffline(bool offline) { ForcedOffline() = offline; }

bool NetworkReachability::IsForcedOffline() { return ForcedOffline(); }

}  // namespace lm
