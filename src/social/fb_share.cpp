/*
 * Turns the stars and level of the running game into a link for the sharing server's page and
 * hands it to the SDK held by the login controller.
 */
#include "social/fb_share.h"

#include <fmt/format.h>

#include "backend/backend_hosts.h"
#include "engine/game_object.h"
#include "game/board/board.h"
#include "game/level_loader.h"
#include "kit/nimbo_logger.h"
#include "social/m_facebook_controller.h"

namespace social {

AdNetworks::SocialShareLink FBShare::BragLink(int stars, int level) {
  // Trailing slashes are dropped first, so a server setting that ends in "//" still gives exactly
  // one slash before "sharing/share.php".
  std::string base = BackendHostsSettings::i().sharingServer;
  while (!base.empty() && base.back() == '/') base.pop_back();
  AdNetworks::SocialShareLink link;
  link.contentAddress = base + "/sharing/share.php";
  link.title = "Checkout my score!";
  link.description = fmt::format(
      "I am on a roll! I earned {} stars when completing level {} in Crumblix! Play for free and see how you "
      "measure up!",
      stars, level);
  return link;
}

void FBShare::ShareBrag() {
  // Stays 0 when there is no object named "Board" or it carries no Board component; the text then
  // speaks of 0 stars.
  int stars = 0;
  if (engine::GameObject* board = engine::GameObject::Find("Board"))
    if (auto* component = board->GetComponent<game::Board>()) stars = component->star;
  int level = game::LevelLoader::instance().level;
  MFacebookController* controller = MFacebookController::instance();
  AdNetworks::SocialSdk* sdk = controller ? controller->sdk() : nullptr;
  // Without a controller or an SDK the share ends here, with nothing logged.
  if (!sdk) return;
  sdk->ShareLink(BragLink(stars, level), [](const AdNetworks::SocialShareResult& result) {
    NimboLogger::Log("ShareCallback");
    if (!result.error.empty()) {
      NimboLogger::LogError(result.error);
    } else {
      NimboLogger::Log(result.rawResult);
    }
  });
}

}  // namespace social
