/*
 * Counts destroyed pieces, waffle layers and cages against the four objective slots, and flies a
 * copy of each counted one to the objective bar. The collecting methods describe the thing as a
 * CollectedKind and hand it to CollectTarget, which lowers the slot's count at once and starts
 * CollectItemAnim. The bar is told when the copy lands, so the board's counts run ahead of what
 * the player sees. Score objectives involve no flight: OnScoreChanged checks them before it
 * refreshes the top bar. Slots are numbered 1 to 4 in calls and 0 to 3 in the arrays.
 */
#include <array>

#include "engine/debug.h"
#include "engine/game_object.h"
#include "engine/random.h"
#include "engine/render.h"
#include "engine/time.h"
#include "game/board/board.h"
#include "game/board/board_layers.h"
#include "game/board/cage.h"
#include "game/board/waffle.h"
#include "game/configure.h"
#include "game/level_loader.h"
#include "game/turn/draw_layers.h"
#include "game/turn/flight_curve.h"
#include "game/turn/objective_kinds.h"
#include "game/turn/world_points.h"
#include "game/ui/ui_target.h"
#include "game/ui/ui_top.h"

// Objectives: what a destroyed piece, a waffle layer or a cage counts toward, the copy that flies
// to the objective bar, and the score objective.

namespace game {

namespace {

std::array<LevelTarget, 4> LevelSlots() {
  const LevelLoader& level = LevelLoader::instance();
  return {level.Target(1), level.Target(2), level.Target(3), level.Target(4)};
}

}  // namespace

// Points at the board's own counters, so a write through the array changes the count itself. Index
// k belongs to slot k + 1, the same order as LevelSlots.
std::array<int32_t*, 4> Board::TargetsLeft() {
  return {&target1Left, &target2Left, &target3Left, &target4Left};
}

void Board::CollectItem(Item* item) {
  std::optional<CollectedKind> kind = CollectedPiece(item->type, item->color);
  if (!kind) return;
  // A picture from the items storage wins over the one CollectedPiece chose, which stays when
  // there is no storage or no entry.
  if (std::optional<std::string> stored =
          itemsStorage ? itemsStorage->FindSpriteByItemType(item->type) : std::nullopt) {
    kind->picture = *stored;
  }
  CollectTarget(*kind, item->node, item->transform().position());
}

void Board::CollectWaffle(Waffle* waffle) {
  if (!waffle) return;
  CollectTarget(CollectedWaffle(), waffle->gameObject()->GetComponentInParent<Node>(),
                waffle->transform().position());
}

void Board::CollectCage(Cage* cage) {
  if (!cage) return;
  CollectTarget(CollectedCage(), cage->gameObject()->GetComponentInParent<Node>(),
                cage->transform().position());
}

// Returns false, with no report and no copy, when no open slot wants this kind. FirstOpenSlot
// accepts counts above 0 only, so the decrement cannot take one below 0.
bool Board::CollectTarget(const CollectedKind& kind, const Node* cell, engine::Vector3 from) {
  std::array<int32_t*, 4> left = TargetsLeft();
  int32_t slot =
      FirstOpenSlot(LevelSlots(), {*left[0], *left[1], *left[2], *left[3]}, kind.target, kind.color);
  if (slot == 0) return false;
  int32_t& remaining = *left[static_cast<size_t>(slot - 1)];
  remaining -= 1;
  hooks.Collected(cell ? cell->i : -1, cell ? cell->j : -1, slot, kind.target, remaining);

  engine::GameObject* copy = engine::GameObject::Create(std::string(kind.flyingName));
  copy->transform().SetPosition({from.x, from.y, 0});
  copy->transform().localScale = {kind.scale, kind.scale, 1};
  auto* sprite = copy->AddComponent<engine::SpriteRenderer>();
  sprite->sprite = kind.picture;
  sprite->size = {board_layers::kPieceSize, board_layers::kPieceSize};
  sprite->sortingLayer = kOnTopUiSortingLayer;
  StartCoroutine(CollectItemAnim(copy, slot));
  return true;
}

engine::Vector3 Board::TargetIconPoint(int32_t order) const {
  const engine::Ref<engine::GameObject>* icons[] = {&target1, &target2, &target3, &target4};
  engine::GameObject* icon = order >= 1 && order <= 4 ? icons[order - 1]->get() : nullptr;
  return icon ? WorldPointOf(*icon) : TopOfView();
}

// `speed` is the time one unit of d takes, so a larger value means a slower flight. The copy lands
// at d = 0.4: with a speed of 1.5 that is after 0.6 seconds. The counter goes up first, so a copy
// counts itself in its own flight time.
engine::Routine Board::CollectItemAnim(engine::Ref<engine::GameObject> item, int32_t order) {
  flyingItems += 1;
  engine::Vector3 from = item ? item->transform().position() : TopOfView();
  engine::Vector3 to = TargetIconPoint(order);
  engine::Random& random = engine::Random::Shared();
  FlightCurve x{from.x, from.x + random.Range(-2.0f, 2.0f), to.x};
  FlightCurve y{from.y, from.y + random.Range(-1.0f, 0.0f), to.y};
  // The more copies are in the air, the slower each new one flies.
  const Configure& configure = Configure::instance();
  float speed =
      static_cast<float>(flyingItems) * configure.collectFlightPerCopy + configure.collectFlightBase;
  float startTime = engine::Time::time();
  // A flight of no time lands at once, with the same sound and bar update.
  while (speed > 0) {
    float d = (engine::Time::time() - startTime) / speed;
    if (d >= FlightCurve::kEnd) break;
    // The reference is tested again after each wait. If the copy has gone meanwhile, the routine
    // still runs to its end, so the bar is updated and flyingItems comes back down.
    if (item) item->transform().SetPosition({x.At(d), y.At(d), 0});
    co_await engine::NextFrame{};
  }
  PlaySound("CollectTargetAudio");
  if (auto* bar = TargetBarOf(*this)) bar->UpdateTargetAmount(order);
  if (item) engine::GameObject::Destroy(item.get());
  flyingItems -= 1;
}

void Board::MeetScoreObjectives() {
  std::array<LevelTarget, 4> slots = LevelSlots();
  std::array<int32_t*, 4> left = TargetsLeft();
  for (size_t k = 0; k < slots.size(); ++k) {
    // Reaching the amount exactly is enough: with an amount of 5000, a score of 4990 is skipped
    // and 5000 meets it. The count then drops to 0, which keeps later score changes from reporting
    // the slot again.
    if (slots[k].type != TARGET_TYPE::SCORE || *left[k] <= 0 || score < slots[k].amount) continue;
    *left[k] = 0;
    hooks.Collected(-1, -1, static_cast<int32_t>(k) + 1, TARGET_TYPE::SCORE, 0);
    if (auto* bar = TargetBarOf(*this)) bar->MeetSlot(static_cast<int32_t>(k) + 1);
  }
}

void Board::OnScoreChanged() {
  MeetScoreObjectives();
  if (auto* top = TopBarOf(*this)) {
    top->UpdateProgressBar(score);
    top->UpdateScoreAmount(score);
  }
}

void Board::DecreaseMovesOnTopBar() {
  if (auto* top = TopBarOf(*this)) top->DecreaseMoves(false);
}

}  // namespace game
