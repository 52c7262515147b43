/*
 * Gives the tests a started board with the bar on the HUD canvas, and helpers that reach the
 * button, marker, label and popup of a booster by its type. The constructor only registers a
 * callback; StartBar saves the stocks and starts the board, and the callback then builds the bar.
 * Helpers that read the bar therefore have to be called after StartBar. The order of kBarOrder
 * ties a type to its place in each lookup table.
 */
#pragma once

// A play scene with the booster bar under a five-row board without a line, taps on its buttons
// and pieces made through pointer input, and the purchase popups the bar opens recorded.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <vector>

#include "engine/camera.h"
#include "engine/input.h"
#include "engine/render.h"
#include "game/board/play_scene.h"
#include "game/boosters/booster_bar.h"
#include "game/boosters/booster_stock.h"
#include "game/turn/level_result.h"
#include "game/turn/turn_fixture.h"

namespace game::testing {

// Notes which booster's popup the bar asked for.
class RecordingOpener : public PopupOpenerBase {
 public:
  BOOSTER_TYPE booster = BOOSTER_TYPE::NONE;
  // Not owned: it points at the fixture's list and has to be set before OpenPopup, which writes
  // through it without a check.
  std::vector<BOOSTER_TYPE>* opened = nullptr;
  void OpenPopup() override { opened->push_back(booster); }
};

// The position of a type in this list is its index in the pointer tables of the fixture, so those
// tables must name their fields in the same order: single, row, column, rainbow, oven.
inline constexpr BOOSTER_TYPE kBarOrder[] = {BOOSTER_TYPE::SINGLE_BREAKER, BOOSTER_TYPE::ROW_BREAKER,
                                             BOOSTER_TYPE::COLUMN_BREAKER, BOOSTER_TYPE::RAINBOW_BREAKER,
                                             BOOSTER_TYPE::OVEN_BREAKER};

class BoosterBarTest : public TurnTest {
 protected:
  BoosterBarTest() {
    // Set before a scene is built, so that canvas positions turn into the same pointer pixels in
    // each test.
    engine::Screen::SetSize(540, 960);
    // Runs for each board that is started, so bar_ and the openers are replaced with it. The list
    // opened_ is kept, and a test that starts several boards has to clear it.
    beforeStart_ = [this](Board& board) {
      bar_ = BuildBoosterBar(board, *hud_.canvas);
      engine::GameObject* holder = engine::GameObject::Create("Recording Openers");
      for (BOOSTER_TYPE type : kBarOrder) {
        auto* opener = holder->AddComponent<RecordingOpener>();
        opener->booster = type;
        opener->opened = &opened_;
        // Puts the recorder in the place of the bar's purchase popup, so a request is noted
        // instead of shown.
        Popup(type) = opener;
      }
    };
  }
  // Pointer state is shared by the whole program and must not reach the next test.
  ~BoosterBarTest() override { engine::Input::Reset(); }

  // Starts `level` with these stocks (the others 0).
  Board& StartBar(int32_t level, const std::map<BOOSTER_TYPE, int32_t>& stocks = {}) {
    // Writes the zeros too, so an amount saved for an earlier board cannot carry over.
    for (BOOSTER_TYPE type : kBarOrder) {
      auto found = stocks.find(type);
      SaveBoosterStock(TheGameData(), type, found == stocks.end() ? 0 : found->second);
    }
    // Each row is the one above shifted by one cell, so neighbours always differ both along rows
    // and down columns.
    BoardLevel setup({"b g o p r", "g o p r b", "o p r b g", "p r b g o", "r b g o p"});
    setup.level = level;
    return StartTurnBoard(setup);
  }

  engine::GameObject* Group(BOOSTER_TYPE type) { return Field(type, 0).get(); }
  engine::Button* ButtonOf(BOOSTER_TYPE type) { return bar_->ButtonOf(type); }
  engine::GameObject* Marker(BOOSTER_TYPE type) { return Field(type, 1).get(); }
  std::string Amount(BOOSTER_TYPE type) {
    engine::Ref<engine::Text>* amounts[] = {&bar_->singleAmount, &bar_->rowAmount, &bar_->columnAmount,
                                            &bar_->rainbowAmount, &bar_->ovenAmount};
    return (*amounts[Index(type)])->text;
  }
  // Returns the bar's own field by reference, so that a test can replace or clear the popup.
  engine::Ref<PopupOpenerBase>& Popup(BOOSTER_TYPE type) {
    engine::Ref<PopupOpenerBase>* popups[] = {&bar_->singleBoosterPopup, &bar_->rowBoosterPopup,
                                              &bar_->columnBoosterPopup, &bar_->rainbowBoosterPopup,
                                              &bar_->ovenBoosterPopup};
    return *popups[Index(type)];
  }

  // A finger pressed and lifted on the booster's button.
  void Tap(BOOSTER_TYPE type) {
    // Aims at the middle of the button and goes through pointer input, so an element lying on top
    // of the button takes the tap instead.
    engine::Rect rect = ButtonOf(type)->CanvasRect();
    engine::Vector2 centre = engine::CanvasToScreen({rect.x + rect.width / 2, rect.y + rect.height / 2});
    engine::Input::Queue({engine::PointerEventType::Down, centre});
    engine::Input::Queue({engine::PointerEventType::Up, centre});
    DrainInput();
  }
  // A finger pressed and lifted on the piece of cell (i, j).
  void TapPiece(int32_t i, int32_t j) {
    engine::Vector2 at = WorldToScreen(board_->NodeLocalPosition(i, j));
    engine::Input::Queue({engine::PointerEventType::Down, at});
    engine::Input::Queue({engine::PointerEventType::Up, at});
    DrainInput();
  }

  // Asks the engine's draw list rather than the element's own active flag.
  static bool Drawn(const engine::Component* element) {
    std::vector<engine::UIElement*> drawn = engine::UIElementsInDrawOrder();
    return std::find(drawn.begin(), drawn.end(), element) != drawn.end();
  }

  // Null until the first board has started.
  Booster* bar_ = nullptr;
  std::vector<BOOSTER_TYPE> opened_;

 private:
  // The type has to be in kBarOrder: for another one the search ends at index 5, one past the last
  // entry of the tables.
  static size_t Index(BOOSTER_TYPE type) {
    return static_cast<size_t>(std::find(std::begin(kBarOrder), std::end(kBarOrder), type) -
                               std::begin(kBarOrder));
  }
  // With 0 for which it gives the booster's group, with another value its active marker.
  engine::Ref<engine::GameObject>& Field(BOOSTER_TYPE type, int which) {
    engine::Ref<engine::GameObject>* groups[] = {&bar_->singleBoosterGroup, &bar_->rowBoosterGroup,
                                                 &bar_->columnBoosterGroup, &bar_->rainbowBoosterGroup,
                                                 &bar_->ovenBoosterGroup};
    engine::Ref<engine::GameObject>* markers[] = {&bar_->singleActive, &bar_->rowActive, &bar_->columnActive,
                                                  &bar_->rainbowActive, &bar_->ovenActive};
    return which == 0 ? *groups[Index(type)] : *markers[Index(type)];
  }
};

}  // namespace game::testing
