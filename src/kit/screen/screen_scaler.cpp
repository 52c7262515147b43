/*
 * Adjusts cameras on narrow screens through one component that survives scene changes. Awake
 * decides which instance stays, Start subscribes to scene loads and makes the first pass, and
 * ScaleAll changes the cameras it has not yet recorded. The record in _listScaled keeps a later
 * pass from applying the size change to the same camera twice.
 */
#include "kit/screen/screen_scaler.h"

#include "engine/camera.h"
#include "engine/game_object.h"
#include "engine/scene_manager.h"
#include "engine/world.h"
#include "kit/screen/screen_fitting.h"

namespace NimboKit {

void ScreenScaler::Awake() {
  if (_instance && _instance != this) {
    engine::GameObject::Destroy(gameObject());
    return;
  }
  _instance = this;
  engine::GameObject::DontDestroyOnLoad(gameObject());
}

void ScreenScaler::Start() {
  // A duplicate turned away in Awake must not add a second listener.
  if (_instance != this) return;
  sceneListener_ = engine::SceneManager::AddSceneLoadedListener([](const std::string&) {
    if (ScreenScaler* scaler = ScreenScaler::instance()) scaler->ScaleAll();
  });
  ScaleAll();
}

void ScreenScaler::OnDestroy() {
  if (_instance != this) return;
  _instance = nullptr;
  // Still -1 when Start never subscribed.
  if (sceneListener_ >= 0) engine::SceneManager::RemoveSceneLoadedListener(sceneListener_);
}

void ScreenScaler::ScaleAll() {
  if (!engine::World::Exists()) return;
  std::vector<engine::Camera*> cameras;
  for (const auto& object : engine::World::Current().objects()) {
    if (object->isDestroyed() || object->GetComponent<ScreenScalerIgnore>()) continue;
    if (auto* camera = object->GetComponent<engine::Camera>()) cameras.push_back(camera);
  }
  for (engine::Camera* camera : cameras) {
    if (IsScaled(camera->gameObject())) continue;
    float aspect = camera->aspect();
    // Wide enough cameras are not recorded, so later passes check them again.
    if (aspect >= screen_fitting::aspectRatioOriginal) continue;
    camera->orthographicSize = screen_fitting::NarrowScreenCameraSize(camera->orthographicSize, aspect);
    _listScaled.emplace_back(camera->gameObject());
  }
}

bool ScreenScaler::IsScaled(const engine::GameObject* object) {
  // Backwards, so erasing a dead entry does not shift those still to be visited.
  for (size_t i = _listScaled.size(); i-- > 0;) {
    engine::GameObject* scaled = _listScaled[i].get();
    if (!scaled) {
      _listScaled.erase(_listScaled.begin() + static_cast<std::ptrdiff_t>(i));
      continue;
    }
    if (scaled == object) return true;
  }
  return false;
}

}  // namespace NimboKit
