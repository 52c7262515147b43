/*
 * Answers whether the network is reachable from either a scripted value or the system's interface
 * list, as useSystem selects. The flags are atomic, so threads may set and read them without a
 * lock.
 */
#include "engine/network.h"

#include <ifaddrs.h>
#include <net/if.h>
#include <sys/socket.h>

#include <atomic>

namespace engine {

namespace {

std::atomic<bool> useSystem{false};
std::atomic<bool> scriptedOnline{true};
std::atomic<bool> backendOnLoopback{false};

}  // namespace

bool Network::IsReachable() {
  if (!useSystem) return scriptedOnline;
  // A loopback backend settles the answer without listing the interfaces.
  return backendOnLoopback || SystemHasNetwork();
}

void Network::UseSystem() {
  useSystem = true;
}

void Network::SetScripted(bool online) {
  useSystem = false;
  scriptedOnline = online;
}

void Network::SetBackendOnLoopback(bool onLoopback) {
  backendOnLoopback = onLoopback;
}

bool Network::SystemHasNetwork() {
  ifaddrs* interfaces = nullptr;
  if (getifaddrs(&interfaces) != 0) return false;
  bool found = false;
  for (ifaddrs* entry = interfaces; entry && !found; entry = entry->ifa_next) {
    // getifaddrs may list an interface without an address, which would crash the family check
    // below.
    if (!entry->ifa_addr) continue;
    int family = entry->ifa_addr->sa_family;
    unsigned flags = entry->ifa_flags;
    found = (family == AF_INET || family == AF_INET6) && (flags & IFF_UP) && (flags & IFF_RUNNING) &&
            !(flags & IFF_LOOPBACK);
  }
  freeifaddrs(interfaces);
  return found;
}

}  // namespace engine
