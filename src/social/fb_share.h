#pragma once

#include <string>

#include "ads/partner_sdks.h"

namespace social {

// Shares a link that boasts of the level just played.
class FBShare {
 public:
  // The link for `stars` earned on `level`: the sharing server's page with its title and text.
  static AdNetworks::SocialShareLink BragLink(int stars, int level);
  // Stars of the play scene's board (0 elsewhere) on the loaded level; the answer is logged.
  static void ShareBrag();
};

}  // namespace social
