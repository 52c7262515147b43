#pragma once

#include <functional>

namespace AdNetworks {

// The VPN check as the ads see it (the check lives above this layer; its wiring sets it). Until
// set, no check runs and the gate is open.
struct VpnGate {
  std::function<bool()> isTestPassed;
  std::function<void(std::function<void()>)> executeWhenInited;
};

void SetVpnGate(VpnGate gate);
bool IsVpnTestPassed();
void ExecuteWhenVpnPassed(std::function<void()> action);

}  // namespace AdNetworks
