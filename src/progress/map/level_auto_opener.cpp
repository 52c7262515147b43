/*
 * Decides once per launch whether to bypass the map, then steers the scene changes. AwakeSingleton
 * reads the saved progress and raises the cover on a first launch; Start then gets the switch at
 * once, from the remote update event or after a timeout. These routes meet in OnUpdated, where
 * decided_ lets only the first one through. On the automatic path a scene listener leads from the
 * splash to the map and on to the play scene; otherwise the object destroys itself. OnDestroy ends
 * what is still subscribed and lifts the cover.
 */
#include "progress/map/level_auto_opener.h"

#include <algorithm>
#include <cctype>

#include "engine/files.h"
#include "engine/game_object.h"
#include "engine/player_prefs.h"
#include "engine/scene_manager.h"
#include "game/level_loader.h"
#include "kit/nimbo_logger.h"
#include "kit/scene_search.h"
#include "popups/call_outs.h"
#include "popups/scene_names.h"
#include "popups/transition.h"
#include "popups/waiting_for_player.h"
#include "progress/game_data.h"
#include "progress/nrbf_string_file.h"
#include "progress/player_progress.h"
#include "remote/firebase_remote_config_controller.h"

namespace progress {

namespace {

FirebaseRemoteConfigController* LiveRemote() {
  return NimboKit::FindActiveComponent<FirebaseRemoteConfigController>();
}

std::string Lower(std::string text) {
  // The parameter is unsigned char because std::tolower is undefined for negative values, which a
  // plain char may hold for non-ASCII bytes.
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char ch) { return std::tolower(ch); });
  return text;
}

}  // namespace

LevelAutoOpener* LevelAutoOpener::Live() {
  return NimboKit::FindActiveComponent<LevelAutoOpener>();
}

// A file that can't be read, decoded or parsed gives 0, the same as no progress, so callers can't
// tell these cases apart.
int32_t LevelAutoOpener::StoredOpenedLevel() {
  std::optional<std::string> bytes = engine::files::ReadFile(GameData::GameDataPath());
  if (!bytes) return 0;
  NrbfStringFile::Decoded decoded = NrbfStringFile::Decode(*bytes);
  if (!decoded) return 0;
  ParsedProgress parsed = ParseProgressJson(*decoded.text);
  return parsed ? parsed.progress->openedLevel : 0;
}

void LevelAutoOpener::AwakeSingleton() {
  int32_t opened = StoredOpenedLevel();
  // Both signs must agree: with no "isLaunched" key but a stored level of 5, this is not a first
  // launch and no cover is made.
  _isFirstLaunch = !engine::PlayerPrefs::HasKey("isLaunched") && opened <= 0;
  NimboLogger::Log(">>> " + std::to_string(opened));
  if (_isFirstLaunch) _transition = popups::Transition::CreateCover(c);
}

void LevelAutoOpener::Start() {
  FirebaseRemoteConfigController* remote = LiveRemote();
  // The default is added before any branch below can reach OnUpdated, which reads this key.
  if (remote) remote->AddDefault(std::string(AUTO_OPEN_KEY), "false", true);
  if (!popups::CallOuts::instance().IsInternetAvailable() || !remote) {
    NimboLogger::Log(" NO INTERNET - LOAD LEVEL BY DEFAULT...");
    OnUpdated();
    return;
  }
  if (FirebaseRemoteConfigController::IsUpdated()) {
    OnUpdated();
    return;
  }
  // The callback holds a Ref and checks it, so an update that arrives after this object is gone
  // does nothing.
  engine::Ref<LevelAutoOpener> self = this;
  updatedToken_ = remote->onUpdated.Add([self] {
    if (LevelAutoOpener* opener = self.get()) opener->OnUpdated();
  });
  StartCoroutine(BoundTheWait());
}

engine::Routine LevelAutoOpener::BoundTheWait() {
  co_await engine::WaitForSecondsRealtime{kLongestWaitSeconds};
  if (decided_) co_return;
  NimboLogger::Log(" NO REMOTE UPDATE IN TIME - LOAD LEVEL BY DEFAULT...");
  OnUpdated();
}

void LevelAutoOpener::Unsubscribe() {
  // Token 0 means not subscribed. The remote is looked up again here because it may have gone
  // since Start.
  if (updatedToken_ != 0)
    if (FirebaseRemoteConfigController* remote = LiveRemote()) remote->onUpdated.Remove(updatedToken_);
  updatedToken_ = 0;
}

void LevelAutoOpener::OnUpdated() {
  if (decided_) return;
  Unsubscribe();
  decided_ = true;
  _isAutoOpen = FirebaseRemoteConfigController::GetValue<bool>(AUTO_OPEN_KEY, false);
  NimboLogger::Log("# isAutoLoad: " + std::string(_isAutoOpen ? "True" : "False") + " = " +
                   FirebaseRemoteConfigController::GetValue<std::string>(AUTO_OPEN_KEY, ""));
  if (_isFirstLaunch && _isAutoOpen) {
    engine::Ref<LevelAutoOpener> self = this;
    sceneListener_ = engine::SceneManager::AddSceneLoadedListener([self](const std::string& name) {
      if (LevelAutoOpener* opener = self.get()) opener->OnSceneLoaded(name);
    });
    // The listener reports later loads, so the scene already active is handled by a direct call;
    // without it, an opener started in the splash would wait there.
    OnSceneLoaded(engine::SceneManager::activeSceneName());
    return;
  }
  LiftCover();
  engine::GameObject::Destroy(gameObject());
}

void LevelAutoOpener::OnSceneLoaded(const std::string& name) {
  NimboLogger::Log(">>> Scene loaded: " + name);
  std::string lower = Lower(name);
  // Matching is by part of the lower-cased name, splash first. Other scenes, the play scene among
  // them, are only logged.
  if (lower.find("splash") != std::string::npos) {
    StartCoroutine(LoadMapNextFrame());
  } else if (lower.find("map") != std::string::npos) {
    NimboLogger::Log(">>> Load PLAY");
    game::LevelLoader& loader = game::LevelLoader::instance();
    // The level is chosen before LoadLevel, and both come before the transition, so the play scene
    // starts with level 1 set.
    loader.level = 1;
    loader.LoadLevel();
    LoadGame(popups::kPlayScene, kPlayWaitSeconds);
    LiftCover();
    engine::SceneManager::RemoveSceneLoadedListener(sceneListener_);
    // Zero tells OnDestroy that the listener has already been removed.
    sceneListener_ = 0;
    engine::GameObject::Destroy(gameObject());
  }
}

engine::Routine LevelAutoOpener::LoadMapNextFrame() {
  co_await engine::NextFrame{};
  // Works on a copy, so the wait keeps its condition even if the static is reassigned meanwhile.
  // If leaving is allowed at the first check, the cover stays up.
  if (std::function<bool()> mayLeave = mayLeaveSplash; mayLeave && !mayLeave()) {
    // The player answers what holds the splash (the consent dialog) without the cover over it.
    LiftCover();
    engine::WaitUntil leaving{mayLeave};
    co_await leaving;
  }
  LoadGame(popups::kMapScene, kMapWaitSeconds);
}

void LevelAutoOpener::LoadGame(const std::string& name, float waiting) {
  NimboLogger::Log(">>> LoadGame: " + name);
  popups::Transition::LoadLevel(name, kFadeSeconds, c, waiting);
}

void LevelAutoOpener::LiftCover() {
  // There is no cover unless this was a first launch. Lifting twice is harmless, which lets
  // OnDestroy call this again.
  if (popups::Transition* cover = _transition.get()) cover->isShow = false;
}

void LevelAutoOpener::OnDestroy() {
  SingletonMono::OnDestroy();
  Unsubscribe();
  if (sceneListener_ != 0) engine::SceneManager::RemoveSceneLoadedListener(sceneListener_);
  LiftCover();
}

}  // namespace progress
