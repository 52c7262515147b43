/*
 * Runs the objective bar's four slots. Start asks the level for each objective, hides the slots
 * that get no icon and centres the rest; after that UpdateTargetAmount and MeetSlot change single
 * slots. The remaining amounts live in amounts_, and the texts are written from it, never read
 * back. Slots are numbered from 1 outside and from 0 in the arrays.
 */
#include "game/ui/ui_target.h"

#include <string>

#include "engine/game_object.h"
#include "game/board/board.h"
#include "game/level_loader.h"
#include "game/turn/objective_kinds.h"

namespace game {

// Null when the board's link is empty or holds some other component.
UITarget* TargetBarOf(const Board& board) {
  return dynamic_cast<UITarget*>(board.UITarget.get());
}

UITarget::Slot UITarget::SlotAt(int32_t target) const {
  switch (target) {
    case 1:
      return {target1, target1Amount, target1Tick};
    case 2:
      return {target2, target2Amount, target2Tick};
    case 3:
      return {target3, target3Amount, target3Tick};
    case 4:
      return {target4, target4Amount, target4Tick};
    default:
      return {nullptr, nullptr, nullptr};
  }
}

// A slot's icon, amount and tick share a parent, the slot's own object.
void UITarget::ShowSlot(int32_t target, bool shown) {
  // The slot's object is found through its icon, so a slot without an icon is left as it is.
  Slot slot = SlotAt(target);
  if (!slot.icon) return;
  engine::Transform* holder = slot.icon->transform().parent();
  (holder ? holder->gameObject() : slot.icon->gameObject())->SetActive(shown);
}

void UITarget::Start() {
  const LevelLoader& level = LevelLoader::instance();
  for (int32_t target = 1; target <= 4; ++target) {
    LevelTarget objective = level.Target(target);
    // No icon means that the slot has nothing to show: it is hidden and its amount stays 0.
    std::optional<SlotIcon> icon = ObjectiveIcon(objective.type, objective.color, itemsStorage.get());
    auto index = static_cast<size_t>(target - 1);
    shown_[index] = icon.has_value();
    amounts_[index] = icon ? objective.amount : 0;
    ShowSlot(target, shown_[index]);
    if (!icon) continue;
    Slot slot = SlotAt(target);
    slot.icon->sprite = icon->picture;
    slot.icon->transform().localScale = {icon->scale, icon->scale, 1};
    if (slot.amount) {
      slot.amount->text = std::to_string(objective.amount);
      slot.amount->gameObject()->SetActive(true);
    }
    if (slot.tick) slot.tick->gameObject()->SetActive(false);
  }
  // Has to follow the loop, since the layout depends on how many slots are shown in all.
  LayOutShownSlots();
}

void UITarget::LayOutShownSlots() {
  int32_t count = 0;
  for (bool shown : shown_) count += shown ? 1 : 0;
  // Three shown slots at spacing 96 start at -96 and go on to 0 and 96; two lie at -48 and 48.
  float x = -slotSpacing * static_cast<float>(count - 1) / 2;
  for (int32_t target = 1; target <= 4; ++target) {
    Slot slot = SlotAt(target);
    // Skipping without advancing x closes the gap that a hidden slot would leave.
    if (!shown_[static_cast<size_t>(target - 1)] || !slot.icon) continue;
    engine::Transform* holder = slot.icon->transform().parent();
    // An icon placed directly under the bar has the bar as its parent; moving that would shift the
    // whole bar.
    if (holder && holder != &transform()) holder->localPosition.x = x;
    x += slotSpacing;
  }
}

void UITarget::UpdateTargetAmount(int32_t target) {
  // Guards the array index below, which is target - 1.
  if (target < 1 || target > 4) return;
  int32_t& amount = amounts_[static_cast<size_t>(target - 1)];
  if (amount > 0) amount -= 1;  // an arrival beyond the amount never shows a negative number
  Slot slot = SlotAt(target);
  if (slot.amount) {
    slot.amount->text = std::to_string(amount);
    slot.amount->gameObject()->SetActive(amount > 0);
  }
  // Tests for exactly 0, so further arrivals at a finished slot just show the tick again.
  if (slot.tick && amount == 0) slot.tick->gameObject()->SetActive(true);
}

void UITarget::MeetSlot(int32_t target) {
  if (target < 1 || target > 4) return;
  // Zeroing the amount keeps AmountShown in step and makes a later arrival leave the slot
  // finished.
  amounts_[static_cast<size_t>(target - 1)] = 0;
  Slot slot = SlotAt(target);
  if (slot.amount) slot.amount->gameObject()->SetActive(false);
  if (slot.tick) slot.tick->gameObject()->SetActive(true);
}

int32_t UITarget::AmountShown(int32_t target) const {
  return target >= 1 && target <= 4 ? amounts_[static_cast<size_t>(target - 1)] : 0;
}

}  // namespace game
