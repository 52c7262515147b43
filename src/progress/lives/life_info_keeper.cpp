#include "progress/lives/life_info_keeper.h"

#include "engine/game_object.h"
#include "progress/lives/lives.h"

namespace progress {

LifeInfoKeeper* LifeInfoKeeper::Create() {
  if (engine::GameObject* existing = engine::GameObject::Find(kName))
    if (auto* keeper = existing->GetComponent<LifeInfoKeeper>()) return keeper;
  engine::GameObject* object = engine::GameObject::Create(kName);
  engine::GameObject::DontDestroyOnLoad(object);
  return object->AddComponent<LifeInfoKeeper>();
}

void LifeInfoKeeper::Awake() {
  LoadLifeInfo();
}

void LifeInfoKeeper::OnApplicationPause(bool paused) {
  // The time away is counted by the map from the stored instant when it shows again.
  if (paused) SaveLifeInfo();
}

void LifeInfoKeeper::OnApplicationQuit() {
  SaveLifeInfo();
}

}  // namespace progress
