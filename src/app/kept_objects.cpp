/*
 * Creates the objects that serve the whole run: progress store, first-run preferences, audio,
 * lives, pop-ups and shop. A second function starts the remote configuration and connects its
 * readers to the level loader and the hint delay.
 */
#include "app/kept_objects.h"

#include <memory>

#include "app/rate_us_wiring.h"
#include "app/remote_readers.h"
#include "engine/game_object.h"
#include "game/configure.h"
#include "game/level_loader.h"
#include "game/turn/level_result.h"
#include "kit/prefs/initial_player_prefs.h"
#include "kit/services_script.h"
#include "popups/audio/audio_manager.h"
#include "popups/audio/background_music.h"
#include "popups/one_more_chance_controller.h"
#include "popups/save_lost_notice.h"
#include "progress/lives/life_info_keeper.h"
#include "progress/shop/shop_objects.h"
#include "remote/remote_config_start.h"
#include "remote/simulated_remote_config_service.h"

namespace app {

void CreateKeptObjects() {
  game::TheGameData();  // the progress store, kept across scenes
  // The switches' first-run defaults are written before the sound and music players read them.
  if (engine::GameObject::Find("InitialPlayerPrefs") == nullptr) {
    // The lookup by name keeps this to one object: a later call finds the kept one and adds no
    // second component.
    engine::GameObject* defaults = engine::GameObject::Create("InitialPlayerPrefs");
    engine::GameObject::DontDestroyOnLoad(defaults);
    defaults->AddComponent<InitialPlayerPrefs>();
  }
  popups::AudioManager::instance();
  popups::BackgroundMusic::instance();
  progress::LifeInfoKeeper::Create();
  popups::OneMoreChanceController::instance();
  popups::SaveLostNotice::instance();
  CreateRateUsAndNativePopups();
  progress::shop::CreateShopObjects(NimboKit::ServicesScript::Current());
}

void CreateRemoteConfigObjects() {
  // The service is started first, and only then are the readers that depend on remote values
  // handed to the level loader and the configuration.
  StartRemoteConfig(std::make_shared<SimulatedRemoteConfigService>(NimboKit::ServicesScript::Current()));
  game::LevelLoader::instance().SetRemote(RemoteLevelSwitches());
  game::Configure::instance().hintDelayReader = CachedHintDelay();
}

}  // namespace app
