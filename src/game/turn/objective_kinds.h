#pragma once

// What counts toward which objective, how a collected piece's flying copy looks, and which
// picture an objective slot shows. Pure functions of kinds and colours.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "game/enums.h"
#include "game/level_loader.h"

namespace game {

struct PlatformItemsStorageSO;

// A collected thing: the objective it counts toward and its flying copy.
struct CollectedKind {
  TARGET_TYPE target = TARGET_TYPE::NONE;
  int32_t color = 0;            // compared with the slot's colour for cookies and collectibles
  std::string_view flyingName;  // the copy's object name ("Flying Cookie")
  std::string picture;          // the copy's picture when the items storage has none
  float scale = 1;              // the copy's scale
};

// The objective a destroyed piece counts toward. Nothing for kinds that count for none, and for
// collectibles, which count when they leave through an exit instead.
std::optional<CollectedKind> CollectedPiece(ITEM_TYPE kind, int32_t color);
// Only the objective and colour CollectedPiece would give, without the flying copy's name and
// picture: for callers that just compare kinds with the objective slots, many times a frame.
struct CollectedTarget {
  TARGET_TYPE target = TARGET_TYPE::NONE;
  int32_t color = 0;
};
std::optional<CollectedTarget> CollectedPieceTarget(ITEM_TYPE kind, int32_t color);
// One waffle layer, one cage, and a collectible leaving through an exit.
CollectedKind CollectedWaffle();
CollectedKind CollectedCage();
CollectedKind CollectedCollectible(int32_t number);

// Cookie and collectible slots are for one colour (or number) only.
bool TargetHasColor(TARGET_TYPE type);

// The first slot (1 ... 4) of this type, and of this colour where the type has one, whose
// remaining count is above 0; 0 when there is none.
int32_t FirstOpenSlot(const std::array<LevelTarget, 4>& slots, const std::array<int32_t, 4>& left,
                      TARGET_TYPE type, int32_t color);

// The picture of an objective slot's icon and its scale; nothing for the types the objective bar
// hides (NONE and unknown ones). A score shows a cup with its points.
struct SlotIcon {
  std::string picture;
  float scale = 1;
};
std::optional<SlotIcon> ObjectiveIcon(TARGET_TYPE type, int32_t color, const PlatformItemsStorageSO* storage);

}  // namespace game
