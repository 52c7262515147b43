#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/component.h"
#include "engine/math.h"
#include "engine/object.h"
#include "engine/tween.h"
#include "game/board/platform_items_storage_so.h"
#include "game/enums.h"

namespace game {

class Board;
class Node;

// One piece, on the object "Item" under its cell's node. The piece tracks a drag that started on
// it, swaps with a neighbour, falls and shrinks away; the board's counters record each animation.
class Item : public engine::Component {
 public:
  Item();
  // Update has work only while a drag goes on, so the piece updates only meanwhile.
  void SetDrag(bool dragging);

  std::shared_ptr<const PlatformItemsStorageSO> itemsStorage;
  // The board object is an ancestor of every piece, so it outlives the piece.
  Board* board = nullptr;
  // The piece's object is always a child of its node's object (every move re-parents it), so
  // the node outlives the piece.
  Node* node = nullptr;
  int32_t color = 0;
  ITEM_TYPE type = ITEM_TYPE::NONE;
  ITEM_TYPE next = ITEM_TYPE::NONE;  // kind created in this cell once this piece is gone
  BREAKER_EFFECT effect = BREAKER_EFFECT::NORMAL;
  bool drag = false;  // a drag that began on this piece goes on; set it through SetDrag
  bool nextSound = true;
  bool destroying = false;
  bool dropping = false;
  bool changing = false;
  engine::Vector3 mousePostion;
  engine::Vector3 deltaPosition;
  engine::Vector3 swapDirection;
  // Nodes live as long as the board, which outlives every piece.
  Node* neighborNode = nullptr;
  engine::Ref<Item> swapItem;
  std::vector<engine::Vector3> dropPath;

  // What the piece is (its own `type`, or the kind given).
  bool IsCookie() const;
  bool IsColumnBreaker(ITEM_TYPE check) const;
  bool IsRowBreaker(ITEM_TYPE check) const;
  bool IsBombBreaker(ITEM_TYPE check) const;
  bool IsXBreaker(ITEM_TYPE check) const;
  bool IsBreaker(ITEM_TYPE check) const;
  bool IsGingerbread() const;
  bool IsMarshmallow() const;
  bool IsChocolate() const;
  bool IsRockCandy() const;
  bool IsCollectible() const;
  // The kind may move and the cell has no cage.
  bool Movable() const;
  bool Matchable() const;
  bool Destroyable() const;
  // The kind the level put into this piece's cell.
  ITEM_TYPE OriginCookieType() const;

  void Update() override;
  void OnDestroy() override;

  // The pointer in world units, through the main camera.
  static engine::Vector3 GetMousePosition();

  // Swapping (item_swap.cpp).
  void SwapDirection(engine::Vector3 delta);
  bool CheckHelpSwapable(SWAP_DIRECTION direction) const;
  void Swap(bool forced);
  void OnStartSwap();
  void OnCompleteSwap(bool forced);
  void OnStartSwapBack();
  void OnCompleteSwapBack();
  void SwapItem();
  void SwapItemBack();
  void Reset();
  void ShowCircle(engine::Vector3 position);

  // Recolouring of random pieces (item.cpp).
  void GenerateColor(int32_t exclude);
  void ChangeSpriteAndType(int32_t newColor);

  // Falling (item_drop.cpp).
  void Drop();
  void OnStartDrop();
  void OnCompleteDrop();

  // Destruction (item_destroy.cpp). Destroy answers whether a destruction (or a cage hit) began.
  bool Destroy(bool forced);
  void OnStartDestroy();
  void OnCompleteDestroy();
  void ResetDestroying();

  // A swap, fall or shrink animation of this piece is running.
  bool IsAnimating() const;
  void SetSprite(const std::string& picture);
  void SetSortingOrder(int order);

  // The finishing play (game/turn/item_next_type.cpp): a plain cookie is to become a column,
  // row or bomb breaker of its colour when it is destroyed.
  void SetRandomNextType();

  // The breaker a standing swap leaves (game/breakers/breaker_choice.cpp).
  void ChooseSwapBreaker(int32_t m1, int32_t m2);

  // Explosions (game/breakers/item_explosions.cpp): by `effect`, then by kind.
  void Explode();
  void CookieExplosion();
  void ColumnBreakerExplosion();
  void RowBreakerExplosion();
  void BombBreakerExplosion();
  void XBreakerExplosion();
  void RainbowExplosion();
  void BigColumnBreakerExplosion();
  void BigRowBreakerExplosion();
  void CrossBreakerExplosion();
  void CrossXBreakerExplosion();
  void BombXBreakerExplosion();
  // Area clearers; -1 is this piece's own column or row.
  void ColumnDestroy(int32_t column = -1);
  void RowDestroy(int32_t row = -1);
  void BombBreakerDestroy();
  void XBreakerDestroy();
  // Destroys every piece of the list, reported as one blast of this name.
  void DestroyArea(const std::vector<Item*>& pieces, std::string_view blast);
  // Queues every piece of this colour for the slow same-colour clear.
  void DestroyItemsSameColor(int32_t clearColor);

  // In-place conversions (game/breakers/item_conversions.cpp): the piece keeps its cell.
  void ChangeToColRowBreaker();
  void ChangeToBombBreaker();
  void ChangeToXBreaker();
  void ChangeToRainbow();
  void ChangeKindInPlace(ITEM_TYPE kind);

  // Two special pieces swapped together (game/breakers/combinations.cpp); each handler acts
  // only on its own pair, called with the dragged piece first.
  void RunCombinations();
  static void RainbowDestroy(Item* thisItem, Item* otherItem);
  static void TwoColRowBreakerDestroy(Item* thisItem, Item* otherItem);
  static void TwoBombBreakerDestroy(Item* thisItem, Item* otherItem);
  static void TwoXBreakerDestory(Item* thisItem, Item* otherItem);
  static void ColRowBreakerAndBombBreakerDestroy(Item* thisItem, Item* otherItem);
  static void ColRowBreakerAndXBreakerDestroy(Item* thisItem, Item* otherItem);
  static void BombBreakerAndXBreakerDestroy(Item* thisItem, Item* otherItem);
  // Every plain cookie of the colour becomes that kind of breaker and joins the changing list.
  void ChangeItemsType(int32_t changeColor, ITEM_TYPE kind);
  void ChangeToBig();
  void CompleteChangeToBig();

  // Obstacles (game/obstacles/): their explosions (false for other kinds) and the kind a hit
  // chocolate leaves in its cell (NONE empties it).
  bool ObstacleExplosion();
  void MarshmallowExplosion();
  void ChocolateExplosion();
  void RockCandyExplosion();
  void GingerbreadExplosion();
  void CollectibleExplosion();
  ITEM_TYPE LayerBelow() const;
  // An uncaged plain cookie becomes a gingerbread of this kind; false when it may not.
  bool ChangeToGingerbread(ITEM_TYPE kind);

 private:
  void StartSwapBack();
  void LowerCounters();

  engine::Tween moveTween_;
  engine::Tween scaleTween_;
  bool countsDestroying_ = false;  // this piece raised the board's destroyingItems
};

// Exchanges the cells of two pieces: the links both ways, and each object re-parented under its
// new node at the world position it has.
void ExchangeCells(Item& a, Item& b);

}  // namespace game
