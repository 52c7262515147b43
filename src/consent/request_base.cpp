/*
 * Gives requests one place for connection checks, waiting and prefixed logging.
 */
#include "consent/request_base.h"

#include "backend/nimbo_networking.h"
#include "kit/nimbo_logger.h"

namespace NimboUserConsent {

bool RequestBase::isInternetConnectionAvailable() {
  return NimboNetworking::isInternetConnectionAvailable();
}

void RequestBase::WaitInternetConnection(std::function<void()> action) {
  NimboNetworking::WaitInternetConnection(std::move(action));
}

// The logger takes the two flags in the opposite order; both are bool, so a mix-up would still
// compile.
void RequestBase::Log(const std::string& msg, bool isForced, bool isPrivate) {
  NimboLogger::Log("[Request]:" + msg, isPrivate, isForced);
}

}  // namespace NimboUserConsent
