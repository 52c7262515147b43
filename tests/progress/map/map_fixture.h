#pragma once

// The level map in a headless world on a scratch data folder, with the player's stored
// progress chosen by the test, a simulated wall clock, and taps through the pointer.

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/application.h"
#include "engine/camera.h"
#include "engine/files.h"
#include "engine/game_object.h"
#include "engine/input.h"
#include "engine/player_prefs.h"
#include "engine/render.h"
#include "engine/resources.h"
#include "engine/scene_manager.h"
#include "engine/wall_clock.h"
#include "engine/world.h"
#include "game/configure.h"
#include "game/level_loader.h"
#include "game/turn/level_result.h"
#include "popups/waiting_for_player.h"
#include "progress/game_data.h"
#include "progress/lives/life_info_keeper.h"
#include "progress/map/map_scene.h"
#include "progress/map/map_scene_builder.h"
#include "progress/nrbf_string_file.h"
#include "progress/player_progress.h"
#include "support/resources_environment.h"
#include "support/scratch_folder.h"

namespace progress {

class MapTest : public ::testing::Test {
 protected:
  static inline const engine::DateTime kStart = engine::DateTime::FromUnixSeconds(1'767'268'800);

  MapTest() {
    game::Configure::instance().Reset();
    game::LevelLoader::instance().level = 0;
    engine::Application::ResetQuitRequest();
    engine::Input::Reset();
    engine::DataFolder::SetPath(folder_.path());
    engine::PlayerPrefs::LoadFrom(folder_.path());
    engine::WallClock::SetCurrent(clock_);
    engine::Screen::SetSize(540, 960);
    engine::SceneManager::RegisterScene("MapScene", BuildMapScene);
    engine::SceneManager::RegisterScene("PlayScene", [] { engine::GameObject::Create("Play Stand-in"); });
  }
  ~MapTest() override {
    world_.reset();
    engine::Input::Reset();
    engine::WallClock::SetCurrent(nullptr);
    engine::PlayerPrefs::LoadFrom(folder_.path());
    engine::DataFolder::SetPath({});
    engine::Application::ResetQuitRequest();
    game::Configure::instance().Reset();
  }

  // Stores the progress of a player who has opened `opened` levels; each level played before it
  // has `stars` stars (the last one too when `lastWon`).
  void StoreProgress(int32_t opened, int32_t coins = 0, int32_t stars = 2, bool lastWon = false) {
    PlayerProgress progress;
    progress.openedLevel = opened;
    progress.playerCoin = coins;
    for (int32_t level = 1; level < opened + (lastWon ? 1 : 0); ++level)
      progress.levelStatistics.push_back({level, 100 * level, stars});
    ASSERT_TRUE(engine::files::WriteFileAtomically(folder_ / "cookie.dat",
                                                   NrbfStringFile::Encode(WriteProgressJson(progress))));
  }

  // A new run of the game on the stored data: the kept objects, then the map.
  void OpenMap() {
    world_.reset();
    world_.emplace();
    game::TheGameData();
    LifeInfoKeeper::Create();
    engine::SceneManager::LoadSceneImmediately("MapScene");
    Step();
  }
  void Step(int frames = 1) { world_->StepFrames(frames); }
  void Seconds(double seconds) { Step(static_cast<int>(seconds * 60) + 1); }
  // Steps until the game waits for the player (at most a minute).
  void Settle() {
    for (int frame = 0; frame < 3600 && (engine::Input::hasPendingEvents() || !popups::IsWaitingForPlayer());
         ++frame)
      Step();
    Step();
  }

  static engine::GameObject* Find(std::string_view name) { return engine::GameObject::Find(name); }
  template <class T>
  static T* Get(std::string_view name) {
    engine::GameObject* object = Find(name);
    return object ? object->GetComponent<T>() : nullptr;
  }
  MapScene& map() { return *Get<MapScene>("MapScene"); }

  // A finger down and up on the middle of the object, as a player taps; false when there is no
  // such object.
  static bool QueueTap(std::string_view name) {
    engine::GameObject* object = Find(name);
    auto* element = object ? object->GetComponent<engine::UIElement>() : nullptr;
    if (!element) return false;
    engine::Rect rect = element->CanvasRect();
    engine::Vector2 screen = engine::CanvasToScreen({rect.x + rect.width / 2, rect.y + rect.height / 2});
    engine::Input::Queue({engine::PointerEventType::Down, screen});
    engine::Input::Queue({engine::PointerEventType::Up, screen});
    return true;
  }
  void Tap(std::string_view name) {
    ASSERT_TRUE(QueueTap(name)) << name;
    Settle();
  }
  static bool IsOpen(std::string_view popup) {
    engine::GameObject* object = Find(std::string(popup) + "(Clone)");
    return object && !object->isDestroyed();
  }
  static std::string TextOf(std::string_view name) {
    engine::GameObject* object = Find(name);
    auto* text = object ? object->GetComponent<engine::Text>() : nullptr;
    return text ? text->text : "";
  }

  crumblix_test::ScratchFolder folder_;
  std::shared_ptr<engine::SimulatedWallClock> clock_ = std::make_shared<engine::SimulatedWallClock>(kStart);
  std::optional<engine::World> world_;
};

}  // namespace progress
