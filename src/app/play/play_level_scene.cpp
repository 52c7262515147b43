/*
 * Assembles the play scene around the board that the game layer builds. Interface, audio, ads and
 * score reporting are each attached to that board, then the background and the view that fits it
 * to the camera are added.
 */
#include "app/play/play_level_scene.h"

#include "ads/manager_rewarded_video_source.h"
#include "app/identity/score_reporting.h"
#include "app/play/play_scene_view.h"
#include "engine/game_object.h"
#include "engine/render.h"
#include "game/board/play_scene.h"
#include "popups/audio/play_scene_audio.h"
#include "popups/play_scene_popups.h"

namespace app {

namespace {
// The background picture is square, so it crops evenly on portrait and landscape screens.
constexpr float kBackgroundAspect = 1;
}  // namespace

game::PlayScene BuildPlayLevelScene() {
  game::PlayScene scene = game::BuildPlayScene();
  popups::BuildPlayInterface(*scene.board);
  popups::StartPlaySceneAudio(*scene.board);
  AdNetworks::ConnectBoardToAds(*scene.board);
  ConnectBoardToScores(*scene.board);
  engine::GameObject* backgroundObject = engine::GameObject::Create("Background");
  auto* background = backgroundObject->AddComponent<engine::SpriteRenderer>();
  background->sprite = kPlayBackgroundPicture;
  background->sortingOrder = kPlayBackgroundOrder;

  // The view refits on every Update. Its fields are set before the first Fit, which does nothing
  // without a camera and skips the background while that is null.
  auto* view = scene.camera->gameObject()->AddComponent<PlaySceneView>();
  view->camera = scene.camera;
  view->background = background;
  view->backgroundAspect = kBackgroundAspect;
  view->Fit();  // right from the first drawing
  return scene;
}

}  // namespace app
