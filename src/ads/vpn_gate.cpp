/*
 * Keeps the gate in a function-local static, built at first use; an unset callback counts as
 * passed, and the action then runs at once.
 */
#include "ads/vpn_gate.h"

#include <utility>

namespace AdNetworks {

namespace {
VpnGate& Gate() {
  static VpnGate gate;
  return gate;
}
}  // namespace

void SetVpnGate(VpnGate gate) {
  Gate() = std::move(gate);
}

bool IsVpnTestPassed() {
  return !Gate().isTestPassed || Gate().isTestPassed();
}

void ExecuteWhenVpnPassed(std::function<void()> action) {
  if (Gate().executeWhenInited)
    Gate().executeWhenInited(std::move(action));
  else
    action();
}

}  // namespace AdNetworks
