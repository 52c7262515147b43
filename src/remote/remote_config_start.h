#pragma once

#include <memory>

#include "remote/firebase_remote_config_controller.h"
#include "remote/firebase_remote_config_service.h"

// Makes the remote configuration's kept objects, the initializer and the controller, and hands
// both the service; they begin in the next frame. `waitForInternet` as for the controller.
void StartRemoteConfig(std::shared_ptr<FirebaseRemoteConfigService> service,
                       FirebaseRemoteConfigController::WaitForInternet waitForInternet = {});
