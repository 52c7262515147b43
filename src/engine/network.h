#pragma once

namespace engine {

// Whether the network is reachable. On the desktop it is read from the system: some
// interface other than loopback is up and has an address, or the backend the game talks
// to is on this machine. Headless runs answer what they are told (online unless a test or
// script says otherwise), so a run replays the same whatever machine it runs on.
class Network {
 public:
  static bool IsReachable();

  // The desktop: ask the system.
  static void UseSystem();
  // Headless: answer `online`, whatever the system says.
  static void SetScripted(bool online);
  // The backend is on this machine, so the network counts as reachable without an interface.
  static void SetBackendOnLoopback(bool onLoopback);

  // The system's answer: an interface up, running, not loopback, with an IPv4 or IPv6 address.
  static bool SystemHasNetwork();
};

}  // namespace engine
