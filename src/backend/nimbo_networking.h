#pragma once

#include <functional>

// Reachability of the internet, and the wait for it.
class NimboNetworking {
 public:
  static bool isInternetConnectionAvailable();
  // Runs `action` once the internet is reachable: looked at now and then every 5 s, without
  // limit, on the kit's routine host.
  static void WaitInternetConnection(std::function<void()> action);

  static constexpr float kCheckInterval = 5.0f;
};
