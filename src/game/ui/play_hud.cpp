/*
 * Builds the play scene's canvas with two bars and wires them to the board. Each bar is a rounded
 * panel whose own object carries the component that runs it, UITop or UITarget; the builder
 * creates the child images and texts and stores them in that component's fields. The contents
 * placed here are mostly placeholders: the components' Start methods fill in the level's texts,
 * pictures and positions. Links run both ways, since the components take data from the board and
 * the board receives the bars and the four icon objects.
 */
#include "game/ui/play_hud.h"

#include <string>

#include "engine/game_object.h"
#include "engine/render.h"
#include "game/board/board.h"
#include "game/ui/interface_parts.h"
#include "game/ui/ui_target.h"
#include "game/ui/ui_top.h"
#include "localization/localizators.h"

namespace game {

namespace {

using engine::Color;
using engine::GameObject;
using engine::Image;
using engine::Text;
using engine::Transform;
using engine::Vector2;

// Canvas units, origin at the centre of the 540 x 960 screen, y up.
constexpr float kTopBarY = 412;
// Centred at y 412 and 136 high, the top bar spans 344 to 480 and so touches the upper edge of the
// 960-high screen.
constexpr Vector2 kTopBarSize{540, 136};
constexpr float kTargetBarY = 300;
// Centred at y 300 and 86 high, the objective bar spans 257 to 343, one unit below the top bar.
// Changing either bar's height or position means checking the other.
constexpr Vector2 kTargetBarSize{420, 86};
constexpr Vector2 kBarSize{250, 24};
constexpr Vector2 kStarSize{34, 34};
constexpr Vector2 kIconSize{56, 56};
constexpr Color kCream = kInterfaceCream;
constexpr Color kChocolate = kInterfaceChocolate;
constexpr Color kTopFace = Color::FromHex(0xd9577e);
constexpr Color kTargetFace = Color::FromHex(0xf6c6d6);
constexpr float kRimWidth = 5;
constexpr float kCorner = 22;

// A rounded panel: a dark rim around a coloured face.
Image* AddPanel(const char* name, Transform& parent, Vector2 size, Vector2 position, Color face) {
  return AddRoundedPanel(name, parent, size, position, face, kCorner, kRimWidth);
}

// The sprite-less counterpart of AddImage for words: each text gets the same cream face and
// chocolate outline, so it stays readable on both panel colours.
Text* AddText(const char* name, Transform& parent, const std::string& words, float fontSize, Vector2 position,
              Vector2 size) {
  auto* text = AddChild(name, parent, position)->AddComponent<Text>();
  text->text = words;
  text->fontSize = fontSize;
  text->size = size;
  text->color = kCream;
  text->outlineColor = kChocolate;
  return text;
}

UITop* BuildTopBar(Transform& canvas, Board& board) {
  Image* panel = AddPanel("Top Bar", canvas, kTopBarSize, {0, kTopBarY}, kTopFace);
  Transform& bar = panel->transform();
  // UITop sits on the panel's object, and the fields below must be set before its Start runs,
  // because Start writes the level's values through them and skips those that are null.
  auto* top = panel->gameObject()->AddComponent<UITop>();
  top->board = &board;
  // Has no picture yet; UITop::Start sets the cake's first stage.
  top->cake = AddImage("Cake", bar, "", {92, 92}, {-196, -6});
  top->levelText = AddText("Level", bar, "", 24, {0, 44}, {240, 34});
  top->scoreText = AddText("Score", bar, "0", 34, {0, 8}, {240, 44});
  top->scoreText->bold = true;
  // Only this label is tied to a localization key; the number texts beside it are rewritten by
  // UITop.
  NimboLocalization::LocalizeText(*AddText("Moves Label", bar, "Moves", 18, {196, 34}, {120, 26}),
                                  "txt_moves");
  top->movesText = AddText("Moves", bar, "0", 44, {196, -4}, {120, 56});
  top->movesText->bold = true;
  AddImage("Progress Track", bar, "Pictures/UI/ProgressTrack", kBarSize, {0, -36});
  // Same size and position as the track, so the filled part covers the track exactly.
  Image* fill = AddImage("Progress", bar, "Pictures/UI/ProgressFill", kBarSize, {0, -36});
  fill->fillMethod = engine::FillMethod::Horizontal;
  fill->fillAmount = 0;
  top->progressImage = fill;
  std::string grey = "Pictures/UI/StarGrey";
  // The stars must be children of the fill image: UITop::PlaceStarAnchors computes their local x
  // from that image's width. Until then all three lie at its centre.
  top->progressStar1 = AddImage("Star 1", fill->transform(), grey, kStarSize, {0, 0});
  top->progressStar2 = AddImage("Star 2", fill->transform(), grey, kStarSize, {0, 0});
  top->progressStar3 = AddImage("Star 3", fill->transform(), grey, kStarSize, {0, 0});
  return top;
}

UITarget* BuildTargetBar(Transform& canvas, Board& board) {
  Image* panel = AddPanel("Target Bar", canvas, kTargetBarSize, {0, kTargetBarY}, kTargetFace);
  auto* targets = panel->gameObject()->AddComponent<UITarget>();
  targets->itemsStorage = board.itemsStorage;
  // These arrays point at the numbered fields, so one loop can fill slot k + 1 of each. All four
  // must keep the same order, or an icon would be paired with another slot's amount or tick.
  engine::Ref<Image>* icons[] = {&targets->target1, &targets->target2, &targets->target3, &targets->target4};
  engine::Ref<Text>* amounts[] = {&targets->target1Amount, &targets->target2Amount, &targets->target3Amount,
                                  &targets->target4Amount};
  engine::Ref<Image>* ticks[] = {&targets->target1Tick, &targets->target2Tick, &targets->target3Tick,
                                 &targets->target4Tick};
  engine::Ref<GameObject>* destinations[] = {&board.target1, &board.target2, &board.target3, &board.target4};
  for (int k = 0; k < 4; ++k) {
    std::string name = "Target " + std::to_string(k + 1);
    // With the default spacing of 96 the slots start at x -144, -48, 48 and 144.
    // UITarget::LayOutShownSlots moves the shown ones again once the level's objectives are known.
    GameObject* slot = AddChild(name, panel->transform(), {targets->slotSpacing * (k - 1.5f), 6});
    // Icon, amount and tick share the slot as parent, because UITarget hides and moves a slot
    // through the icon's parent. Amount and tick also share one position, as the tick takes the
    // amount's place.
    Image* icon = AddImage("Icon", slot->transform(), "", kIconSize, {0, 0});
    *icons[k] = icon;
    *amounts[k] = AddText("Amount", slot->transform(), "0", 22, {26, -24}, {60, 30});
    *ticks[k] = AddImage("Tick", slot->transform(), "Pictures/UI/Tick", {30, 30}, {26, -24});
    *destinations[k] = icon->gameObject();
  }
  return targets;
}

}  // namespace

PlayHud BuildPlayHud(Board& board) {
  GameObject* canvasObject = GameObject::Create("Canvas");
  auto* canvas = canvasObject->AddComponent<engine::Canvas>();
  UITop* top = BuildTopBar(canvasObject->transform(), board);
  UITarget* targets = BuildTargetBar(canvasObject->transform(), board);
  board.UITop = top;
  board.UITarget = targets;
  return {canvas, top, targets};
}

}  // namespace game
