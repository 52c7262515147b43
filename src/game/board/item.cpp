/*
 * Answers what a piece is and whether it may move, follows a drag, recolours the piece and keeps
 * the board's counters balanced. SetDrag switches Update on; Update then passes the pointer's
 * offset to SwapDirection for as long as swapDirection is zero. GenerateColor picks a colour and
 * leaves kind and picture to ChangeSpriteAndType.
 */
#include "game/board/item.h"

#include "engine/camera.h"
#include "engine/game_object.h"
#include "engine/input.h"
#include "engine/random.h"
#include "engine/render.h"
#include "game/board/board.h"
#include "game/board/board_templates.h"
#include "game/board/node.h"
#include "game/configure.h"
#include "game/item_kinds.h"
#include "game/level_loader.h"

namespace game {

bool Item::IsCookie() const {
  return game::IsCookie(type);
}
bool Item::IsColumnBreaker(ITEM_TYPE check) const {
  return game::IsColumnBreaker(check);
}
bool Item::IsRowBreaker(ITEM_TYPE check) const {
  return game::IsRowBreaker(check);
}
bool Item::IsBombBreaker(ITEM_TYPE check) const {
  return game::IsBombBreaker(check);
}
bool Item::IsXBreaker(ITEM_TYPE check) const {
  return game::IsXBreaker(check);
}
bool Item::IsBreaker(ITEM_TYPE check) const {
  return game::IsBreaker(check);
}
bool Item::IsGingerbread() const {
  return game::IsGingerbread(type);
}
bool Item::IsMarshmallow() const {
  return game::IsMarshmallow(type);
}
bool Item::IsChocolate() const {
  return game::IsChocolate(type);
}
bool Item::IsRockCandy() const {
  return game::IsRockCandy(type);
}
bool Item::IsCollectible() const {
  return game::IsCollectible(type);
}
bool Item::Matchable() const {
  return game::Matchable(type);
}
bool Item::Destroyable() const {
  return game::Destroyable(type);
}

// Only a CAGE_1 cage holds the piece; a piece without a node counts as uncaged.
bool Item::Movable() const {
  if (!game::Movable(type)) return false;
  return !(node && node->cage && node->cage->type == CAGE_TYPE::CAGE_1);
}

// The cell's board order indexes the level's item layer. A missing node becomes -1 and, like an
// order past the end, yields NONE.
ITEM_TYPE Item::OriginCookieType() const {
  const std::vector<ITEM_TYPE>& layer = LevelLoader::instance().itemLayerData;
  int32_t order = node ? node->OrderOnBoard() : -1;
  return order >= 0 && static_cast<size_t>(order) < layer.size() ? layer[static_cast<size_t>(order)]
                                                                 : ITEM_TYPE::NONE;
}

engine::Vector3 Item::GetMousePosition() {
  engine::Camera* camera = engine::Camera::main();
  return camera ? camera->ScreenToWorldPoint(engine::Input::mousePosition()) : engine::Vector3::zero();
}

Item::Item() {
  SetUpdating(false);  // until a drag begins
}

void Item::SetDrag(bool dragging) {
  drag = dragging;
  SetUpdating(dragging);
}

void Item::Update() {
  // A locked swap only pauses the drag: the flag stays set, so tracking resumes once the lock is
  // gone.
  if (!board || board->lockSwap() || !drag) return;
  // Press point minus current point, so it runs against the movement: pressed at x = 1.0 and now
  // at 1.3 gives -0.3.
  engine::Vector3 delta = mousePostion - GetMousePosition();
  const engine::Vector3& s = swapDirection;
  if (s.x * s.x + s.y * s.y + s.z * s.z < 1e-10f) SwapDirection(delta);
}

void Item::OnDestroy() {
  LowerCounters();
}

// Every raise of a board counter is matched by exactly one lowering, also when the piece's
// object goes away before its animation ends.
void Item::LowerCounters() {
  if (!board) return;
  // This flag is tested rather than destroying, which a cage hit also sets without raising the
  // counter. Clearing it makes a second call harmless, as when OnDestroy follows
  // OnCompleteDestroy.
  if (countsDestroying_) {
    countsDestroying_ = false;
    board->destroyingItems -= 1;
  }
  if (dropping) {
    dropping = false;
    board->droppingItems -= 1;
  }
}

void Item::GenerateColor(int32_t exclude) {
  const std::vector<int32_t>& colors = LevelLoader::instance().usingColors;
  if (colors.empty()) return;  // a level without colours has nothing to recolour with
  // The piece must already have a node. The cell below is not considered.
  Node* around[] = {node->TopNeighbor(), node->LeftNeighbor(), node->RightNeighbor()};
  std::vector<int32_t> candidates;
  for (int32_t c : colors) {
    bool taken = c == exclude;
    for (Node* cell : around) taken = taken || (cell && cell->item && cell->item->color == c);
    if (!taken) candidates.push_back(c);
  }
  // With colours {1, 2, 3, 4}, exclude 2 and a 3 on the left, the choice is 1 or 4. If nothing is
  // left, the full list is used, so even the excluded colour can return, but the bag is never
  // empty.
  const std::vector<int32_t>& bag = candidates.empty() ? colors : candidates;
  color = bag[static_cast<size_t>(engine::Random::Shared().Range(0, static_cast<int>(bag.size())))];
  ChangeSpriteAndType(color);
}

// A colour without a cookie leaves kind and picture as they are. The color field is the caller's
// to set.
void Item::ChangeSpriteAndType(int32_t newColor) {
  ITEM_TYPE cookie = CookieOfColor(newColor);
  if (cookie == ITEM_TYPE::NONE) return;
  type = cookie;
  // Without a storage, or without an entry in it, the picture derived from the template name is
  // used.
  std::optional<std::string> picture =
      itemsStorage ? itemsStorage->FindSpriteByItemType(cookie) : std::nullopt;
  SetSprite(picture ? *picture : PictureForTemplate(Configure::ItemResource(cookie)));
}

bool Item::IsAnimating() const {
  // state() is tested first, so IsActive() is asked only of a tween that has a state.
  auto active = [](const engine::Tween& t) { return t.state() && t.IsActive(); };
  return active(moveTween_) || active(scaleTween_);
}

void Item::SetSprite(const std::string& picture) {
  if (auto* renderer = gameObject()->GetComponent<engine::SpriteRenderer>()) renderer->sprite = picture;
}

void Item::SetSortingOrder(int order) {
  if (auto* renderer = gameObject()->GetComponent<engine::SpriteRenderer>()) renderer->sortingOrder = order;
}

}  // namespace game
