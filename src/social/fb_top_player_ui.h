#pragma once

#include <string>

#include "engine/component.h"
#include "engine/object.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace social {

// One row of a players' ranking: picture, name and score.
class FBTopPlayerUI : public engine::Component {
 public:
  engine::Ref<engine::Image> profileImage;
  engine::Ref<engine::Text> playerNameText;
  engine::Ref<engine::Text> scoreText;

  // Nothing changes when the name or the score is empty. `image` is a picture name.
  void UpdatePlayerUI(const std::string& playerName, const std::string& image, const std::string& score);
};

}  // namespace social
