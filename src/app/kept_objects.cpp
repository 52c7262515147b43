#include "app/kept_objects.h"

#include "engine/game_object.h"
#include "kit/prefs/initial_player_prefs.h"
#include "popups/audio/audio_manager.h"
#include "popups/audio/background_music.h"
#include "progress/game_data.h"

namespace app {

void CreateKeptObjects() {
  if (progress::GameData::instance() == nullptr)
    engine::GameObject::Create("GameData")->AddComponent<progress::GameData>();
  // The switches' first-run defaults are written before the sound and music players read them.
  if (engine::GameObject::Find("InitialPlayerPrefs") == nullptr) {
    engine::GameObject* defaults = engine::GameObject::Create("InitialPlayerPrefs");
    engine::GameObject::DontDestroyOnLoad(defaults);
    defaults->AddComponent<InitialPlayerPrefs>();
  }
  popups::AudioManager::instance();
  popups::BackgroundMusic::instance();
}

}  // namespace app
