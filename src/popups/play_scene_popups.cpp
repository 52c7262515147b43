#include "popups/play_scene_popups.h"

#include <utility>

#include "engine/game_object.h"
#include "game/board/board.h"
#include "game/boosters/booster_bar.h"
#include "game/tutorial/help_scene.h"
#include "popups/booster_popups.h"
#include "popups/popup_opener.h"
#include "popups/popup_templates.h"
#include "popups/ui_lose_popup.h"
#include "popups/ui_win_popup.h"

namespace popups {

namespace {

PopupOpener* AddOpener(engine::GameObject& holder, const char* popupPrefab) {
  auto* opener = holder.AddComponent<PopupOpener>();
  opener->popupPrefab = popupPrefab;
  return opener;
}

}  // namespace

void AttachPlayScenePopups(game::Board& board, LevelFlow flow) {
  RegisterPopupTemplates();
  engine::GameObject* holder = engine::GameObject::Create("Popup Openers");
  board.targetPopup = AddOpener(*holder, kTargetPopup);
  board.completedPopup = AddOpener(*holder, kCompletedPopup);
  board.plus5MovesPopup = AddOpener(*holder, kPlus5MovesPopup);
  board.amazingPopup = AddOpener(*holder, kAmazingPopup);
  board.excellentPopup = AddOpener(*holder, kExcellentPopup);
  board.greatPopup = AddOpener(*holder, kGreatPopup);
  board.noMatchesPopup = AddOpener(*holder, kNoMatchesPopup);
  PopupOpener* win = AddOpener(*holder, kWinPopup);
  win->onOpened = [flow](engine::GameObject& popup) {
    if (auto* shown = popup.GetComponent<UIWinPopup>()) shown->flow = flow;
  };
  board.winPopup = win;
  PopupOpener* lose = AddOpener(*holder, kLosePopup);
  lose->onOpened = [flow = std::move(flow)](engine::GameObject& popup) {
    if (auto* shown = popup.GetComponent<UILosePopup>()) shown->flow = flow;
  };
  board.losePopup = lose;
}

game::PlayHud BuildPlayInterface(game::Board& board, LevelFlow flow) {
  game::PlayHud hud = game::BuildPlayHud(board);
  GameHelp::BuildHelp(board, *hud.canvas);
  if (game::Booster* bar = game::BuildBoosterBar(board, *hud.canvas)) AttachBoosterPopups(*bar);
  AttachPlayScenePopups(board, std::move(flow));
  return hud;
}

}  // namespace popups
