// The game in a window.
#include "ads/ad_stand_ins.h"
#include "ads/social_login_sheet.h"
#include "app/game/game_command_line.h"
#include "app/game/window_shape.h"
#include "app/identity/launch_link.h"
#include "app/identity/score_reporting.h"
#include "app/identity/vpn_check.h"
#include "app/kept_objects.h"
#include "app/splash/splash_to_map.h"
#include "engine/scene_manager.h"
#include "engine/world.h"
#include "frontend/sdl/picture_decoding.h"
#include "frontend/sdl/window.h"
#include "progress/shop/shop_objects.h"

// Prepares the game and creates its objects first, then hands control to the window, whose result
// becomes the exit code.
int main(int argc, char** argv) {
  app::GameCommandLine commandLine = app::ParseGameCommandLine(argc, argv);
  // Without options the run ends here with the parser's exit code, before any world exists.
  if (!commandLine.options) return commandLine.exitCode;
  const app::GameOptions& options = *commandLine.options;
  if (int code = app::PrepareGame(options, argv[0]); code != 0) return code;

  // The window must never wait for the network.
  engine::World world(engine::WorldOptions{.stepHz = 60, .seed = 0, .settleOutsideWork = false});
  frontend::sdl::InstallPictureDecoder();
  progress::shop::ShowStoreSheetForEveryPurchase();
  AdNetworks::ShowStandInsForEveryAd();
  AdNetworks::UseSocialLoginSheet();
  app::CreateKeptObjects();
  app::CreateRemoteConfigObjects();
  // Must precede the score reporting, which is given the link read back from here.
  app::SetLaunchLink(options.launchLink);
  app::CreateScoreReporting(app::LaunchLink());
  app::CreateVpnCheck();
  app::StartGameAfterSplash();
  frontend::sdl::WindowOptions window;
  // Without a size the window options keep their defaults.
  if (auto size = app::UseWindowShape(options.screenShape)) {
    window.width = size->width;
    window.height = size->height;
  }
  // The scene loads only once the window reports ready. The captured reference points into
  // commandLine, which lives until main returns.
  window.onReady = [&options] { engine::SceneManager::LoadSceneImmediately(options.scene); };
  return frontend::sdl::RunWindow(world, window);
}
