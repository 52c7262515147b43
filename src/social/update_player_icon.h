#pragma once

#include "engine/component.h"
#include "engine/object.h"
#include "remote/action_event.h"

namespace engine {
class Image;
}

namespace social {

// Shows the player's profile picture on its image: the stored one, else the picture of this
// run's login; again after every login.
class UpdatePlayerIcon : public engine::Component {
 public:
  engine::Ref<engine::Image> spr;

  void Apply();

  void Start() override;
  void OnDestroy() override;

 private:
  ActionEvent::Token token_ = 0;
};

}  // namespace social
