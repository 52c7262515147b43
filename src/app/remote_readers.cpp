/*
 * Builds the functions through which the game reads remote values. Each falls back to a local
 * default: false for the level switches, the configuration's _hintDelay for the hint.
 */
#include "app/remote_readers.h"

#include <memory>

#include "game/configure.h"
#include "remote/firebase_remote_cached_value.h"
#include "remote/firebase_remote_config_controller.h"
#include "remote/remote_keys.h"

namespace app {

game::LevelLoaderRemote RemoteLevelSwitches() {
  return {
      .rotateLevels =
          [] { return FirebaseRemoteConfigController::GetValue<bool>(remote_keys::kRotateLevels, false); },
      .level1MoreMoves =
          [] {
            return FirebaseRemoteConfigController::GetValue<bool>(remote_keys::kLevel1MoreMoves, false);
          }};
}

std::function<float()> CachedHintDelay() {
  // Copies of the returned function share this one cached value, which lives as long as the last
  // of them. The default is read once, here.
  auto cached = std::make_shared<FirebaseRemoteCachedValue<float>>(std::string(remote_keys::kHintDelay),
                                                                   game::Configure::instance()._hintDelay);
  return [cached] { return cached->Value(); };
}

std::function<float()> OverriddenHintDelay() {
  // Unlike in CachedHintDelay, the default is read again at each call, so a changed _hintDelay
  // shows.
  return [] {
    return FirebaseRemoteConfigController::GetValue<float>(remote_keys::kHintDelay,
                                                           game::Configure::instance()._hintDelay);
  };
}

}  // namespace app
