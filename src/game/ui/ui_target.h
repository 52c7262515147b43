#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "engine/object.h"
#include "engine/render.h"

namespace game {

class Board;
struct PlatformItemsStorageSO;

// The objective bar: per slot an icon, the amount still to collect and a tick once it is done.
// It counts the flying copies as they arrive; the board's counters count the collections.
class UITarget : public engine::Component {
 public:
  std::shared_ptr<const PlatformItemsStorageSO> itemsStorage;
  engine::Ref<engine::Image> target1, target2, target3, target4;  // icons
  engine::Ref<engine::Text> target1Amount, target2Amount, target3Amount, target4Amount;
  engine::Ref<engine::Image> target1Tick, target2Tick, target3Tick, target4Tick;
  // Canvas units between the centres of two shown slots.
  float slotSpacing = 96;

  void Start() override;
  // One copy arrived at slot 1 ... 4: its amount goes down by one; at 0 the tick shows instead.
  void UpdateTargetAmount(int32_t target);
  // A slot met all at once (a score reached): its amount goes and the tick shows.
  void MeetSlot(int32_t target);
  // The amount a slot shows (0 for a hidden slot).
  int32_t AmountShown(int32_t target) const;

 private:
  struct Slot {
    engine::Image* icon;
    engine::Text* amount;
    engine::Image* tick;
  };
  Slot SlotAt(int32_t target) const;
  void ShowSlot(int32_t target, bool shown);
  // Spreads the shown slots evenly around the bar's centre.
  void LayOutShownSlots();

  std::array<int32_t, 4> amounts_{};
  std::array<bool, 4> shown_{};
};

// The board's objective bar, when it has one.
UITarget* TargetBarOf(const Board& board);

}  // namespace game
