/*
 * Hands the service to the initializer, then to the controller, skipping one whose instance() is
 * null. The first gets a copy, since the controller still needs the pointer.
 */
#include "remote/remote_config_start.h"

#include "remote/firebase_initializer.h"

void StartRemoteConfig(std::shared_ptr<FirebaseRemoteConfigService> service,
                       FirebaseRemoteConfigController::WaitForInternet waitForInternet) {
  if (FirebaseInitializer* initializer = FirebaseInitializer::instance()) initializer->UseService(service);
  if (FirebaseRemoteConfigController* controller = FirebaseRemoteConfigController::instance())
    controller->UseService(std::move(service), std::move(waitForInternet));
}
