/*
 * Connects a board to its interface and popups. BuildPlayInterface installs the text lookup,
 * builds the HUD, puts the settings button, help and booster bar on its canvas, and attaches the
 * popup openers last. The openers share one holder object, and the board keeps a pointer to each
 * that it opens itself.
 */
#include "popups/play_scene_popups.h"

#include <optional>
#include <string>
#include <string_view>

#include "engine/game_object.h"
#include "game/board/board.h"
#include "game/boosters/booster_bar.h"
#include "game/tutorial/help_scene.h"
#include "popups/booster_popups.h"
#include "popups/player_texts.h"
#include "popups/popup_opener.h"
#include "popups/popup_templates.h"
#include "popups/settings_popups.h"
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

void AttachPlayScenePopups(game::Board& board) {
  RegisterPopupTemplates();
  engine::GameObject* holder = engine::GameObject::Create("Popup Openers");
  board.targetPopup = AddOpener(*holder, kTargetPopup);
  board.completedPopup = AddOpener(*holder, kCompletedPopup);
  board.plus5MovesPopup = AddOpener(*holder, kPlus5MovesPopup);
  board.amazingPopup = AddOpener(*holder, kAmazingPopup);
  board.excellentPopup = AddOpener(*holder, kExcellentPopup);
  board.greatPopup = AddOpener(*holder, kGreatPopup);
  board.noMatchesPopup = AddOpener(*holder, kNoMatchesPopup);
  board.winPopup = AddOpener(*holder, kWinPopup);
  // The lose popup's coin shop, for continues and skips the player cannot pay.
  engine::Ref<PopupOpener> shop = AddOpener(*holder, kShopPopupPlay);
  PopupOpener* lose = AddOpener(*holder, kLosePopup);
  // The shop opener can only be handed over once a lose popup exists, so this is done at opening.
  // The Ref yields null if the shop opener is gone by then.
  lose->onOpened = [shop](engine::GameObject& popup) {
    if (auto* shown = popup.GetComponent<UILosePopup>()) shown->shopPopup = shop.get();
  };
  board.losePopup = lose;
}

game::PlayHud BuildPlayInterface(game::Board& board) {
  // The board's texts come from the same table as the popups'.
  board.services.localizedText = [](std::string_view key) -> std::optional<std::string> {
    // PlayerText would answer an unknown key with the key itself, so the English table is asked
    // first and the board gets nullopt instead. A key known only to the installed source therefore
    // counts as unknown here.
    if (!EnglishText(key)) return std::nullopt;
    return PlayerText(key);
  };
  game::PlayHud hud = game::BuildPlayHud(board);
  AddSettingsButton(board, hud.canvas->transform());
  GameHelp::BuildHelp(board, *hud.canvas);
  // Booster popups are attached only when a bar was built.
  if (game::Booster* bar = game::BuildBoosterBar(board, *hud.canvas)) AttachBoosterPopups(*bar);
  AttachPlayScenePopups(board);
  return hud;
}

}  // namespace popups
