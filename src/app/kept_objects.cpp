#include "app/kept_objects.h"

#include "engine/game_object.h"
#include "progress/game_data.h"

namespace app {

void CreateKeptObjects() {
  if (progress::GameData::instance() == nullptr)
    engine::GameObject::Create("GameData")->AddComponent<progress::GameData>();
}

}  // namespace app
