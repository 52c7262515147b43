/*
 * Copies a ranking entry's name, picture and score onto whichever of the row's three widgets are
 * set, passing over the others.
 */
#include "social/fb_top_player_ui.h"

#include "engine/render.h"

namespace social {

void FBTopPlayerUI::UpdatePlayerUI(const std::string& playerName, const std::string& image,
                                   const std::string& score) {
  if (playerName.empty() || score.empty()) return;
  if (profileImage) profileImage->sprite = image;
  if (playerNameText) playerNameText->text = playerName;
  if (scoreText) scoreText->text = score;
}

}  // namespace social
