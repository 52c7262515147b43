/*
 * Starts the VPN checker and its panel, then gives the ads two callbacks: one asks whether the
 * test has passed, the other hands the checker an action to run once it is ready.
 */
#include "app/identity/vpn_check.h"

#include <utility>

#include "ads/vpn_gate.h"
#include "identity/vpn/vpn_checker_controller.h"
#include "identity/vpn/vpn_checker_panel.h"

namespace app {

void CreateVpnCheck() {
  using identity::VpnCheckerController;
  VpnCheckerController::instance();
  identity::VpnCheckerPanel::instance();
  AdNetworks::SetVpnGate({[] {
                            // Without a checker the test counts as not passed.
                            VpnCheckerController* check = VpnCheckerController::instance();
                            return check && check->isTestPassed();
                          },
                          [](std::function<void()> action) {
                            if (VpnCheckerController* check = VpnCheckerController::instance())
                              check->ExecuteWhenInited(std::move(action));
                          }});
}

}  // namespace app
