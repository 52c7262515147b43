#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/component.h"
#include "engine/game_object.h"
#include "engine/math.h"
#include "engine/object.h"
#include "engine/routine.h"
#include "game/board/board_hooks.h"
#include "game/board/item.h"
#include "game/board/node.h"
#include "game/board/platform_items_storage_so.h"
#include "game/enums.h"

namespace game {

class LevelLoader;

// Match lists hold raw pointers: they are made and used within one frame, and objects are freed
// only at the end of a frame.
using MatchList = std::vector<Item*>;

// The board of the play scene: builds the loaded level, takes the player's swaps and runs the
// cascades. It sits on the object "Board" at the world origin; its nodes are its children.
class Board : public engine::Component {
 public:
  std::shared_ptr<const PlatformItemsStorageSO> itemsStorage;
  // Node objects are children of the board object and live exactly as long as it does.
  std::vector<Node*> nodes;
  GAME_STATE state = GAME_STATE::PREPARING_LEVEL;
  bool _lockSwap = false;
  bool isItemsSwap = false;
  int32_t moveLeft = 0;
  int32_t dropTime = 0;
  int32_t score = 0;
  int32_t star = 0;
  int32_t target1Left = 0;
  int32_t target2Left = 0;
  int32_t target3Left = 0;
  int32_t target4Left = 0;
  BOOSTER_TYPE booster = BOOSTER_TYPE::NONE;
  std::vector<engine::Ref<Item>> boosterItems;
  engine::Ref<Item> ovenTouchItem;
  int32_t destroyingItems = 0;
  int32_t droppingItems = 0;
  int32_t flyingItems = 0;
  int32_t matching = 0;
  bool movingGingerbread = false;
  bool generatingGingerbread = false;
  bool skipGenerateGingerbread = false;
  bool showingInspiringPopup = false;
  int32_t skipGingerbreadCount = 0;
  std::vector<engine::Ref<Item>> changingList;
  std::vector<engine::Ref<Item>> sameColorList;
  engine::Ref<Item> touchedItem;
  engine::Ref<Item> swappedItem;
  engine::Ref<engine::GameObject> target1, target2, target3, target4;
  // The objective bar, the top bar and the popup openers arrive with their own components.
  engine::Ref<engine::Component> UITarget, UITop;
  engine::Ref<engine::Component> targetPopup, completedPopup, winPopup, losePopup, noMatchesPopup,
      plus5MovesPopup, amazingPopup, excellentPopup, greatPopup;
  int32_t checkHintCall = 0;
  int32_t showHintCall = 0;
  std::vector<engine::Ref<Item>> hintItems;
  engine::Vector3 firstNodePosition;
  int32_t PlayCount = 0;
  float _timerHint = -1;

  BoardHooks hooks;

  // Input and hints are locked: a cascade runs or a swap animates.
  bool lockSwap() const { return _lockSwap || isItemsSwap; }
  const std::shared_ptr<const PlatformItemsStorageSO>& ItemsStorage() const { return itemsStorage; }

  void Awake() override;
  void Start() override;
  void Update() override;

  // Waiting for a swap, unlocked, no counter raised, no cascade running and no piece animating:
  // the next swap is taken as soon as it is made.
  bool IsSettled() const;
  // Nothing moves and no cascade runs, whatever the state (also after the level ended).
  bool IsQuiet() const;
  // The problem met while building the level ("" when none).
  const std::string& generationError() const { return generationError_; }

  // Cells (board.cpp).
  Node* GetNode(int32_t row, int32_t column) const;
  int32_t NodeOrder(int32_t i, int32_t j) const { return j + i * columns_; }
  std::vector<Item*> GetListItems() const;
  int32_t rowCount() const { return rows_; }
  int32_t columnCount() const { return columns_; }
  bool IsLevelCompleted() const;

  // Generation (board_generation.cpp).
  void GenerateBoard();
  void GenerateTileLayer();
  void GenerateTileBorder();
  void GenerateWaffleLayer();
  void GenerateItemLayer();
  void GenerateCageLayer();
  void GenerateCollectibleBoxByColumn();
  void GenerateCollectibleBoxByNode();
  // Recolours random pieces until no line of three is left; false (and a logged error naming the
  // level file) when the level's own pieces keep a line or the passes run out.
  bool GenerateNoMatches();
  static float NodeSize();
  engine::Vector3 CalculateFirstNodePosition() const;
  engine::Vector3 NodeLocalPosition(int32_t i, int32_t j);
  engine::Vector3 ColumnFirstItemPosition(int32_t i, int32_t j) const;

  // Matches (board_matches.cpp): one list per cell in board order, each at least `matches` long.
  std::vector<MatchList> GetMatches(FIND_DIRECTION direction, int32_t matches) const;

  // Cascade (board_cascade.cpp).
  void FindMatches();
  engine::Routine DestroyMatches();

  // Gravity and refill (board_gravity.cpp).
  void Drop();
  void SetDropTargets();
  void GenerateNewItems(bool IsDrop, engine::Vector3 pos);
  void Move();
  void DropItems();
  // Moves the piece's links into `target` and re-parents it there, keeping its world position.
  void MoveItemToNode(Item* item, Node* target);

  void PlaySound(std::string_view cue) const;

  // Features that come later (board_placeholders.cpp); each does nothing or logs for now.
  void BeginBooster();
  engine::Routine StartTargetPopup();
  void SetBombBreakerOrXBreakerCombine(const std::vector<MatchList>& rowMatches);
  void SetColRowBreakerCombine(const MatchList& list);
  void SetRainbowCombine(const MatchList& list);
  void CollectItem(Item* item);
  void DestroyNeighborItems(Item* item);
  void CollectCage(Cage* cage);
  bool CollectCollectible();
  std::vector<ITEM_TYPE> CheckGenerateCollectible();
  bool CheckGenerateMarshmallow();
  bool MoveGingerbread();
  bool GenerateGingerbread();
  engine::Routine PreWinAutoPlay();
  void SaveLevelInfo();
  void CallNotifyGameOver();
  void ShowAds();
  void ShowInspiringPopup();
  void CheckHint();
  void ShowHint();
  void HideHint();
  void BoosterTouch(Item* item);
  void UpdateScoreOnTopBar();
  void DecreaseMovesOnTopBar();

 private:
  void HandleTouch();
  void ReturnToWaitingWhenIdle();
  void ReportGenerationError(const std::string& problem);
  engine::Routine PollWhile(std::function<bool()> busy);
  // One destroy pass of the cascade; answers how many destructions began.
  int32_t DestroyPass(const std::vector<MatchList>& matches);
  engine::Routine EndOfTurn();
  void ShowTutorialOrHint();
  bool CascadeRunning() const;

  int32_t rows_ = 0;
  int32_t columns_ = 0;
  std::string generationError_;
  std::vector<engine::Coroutine> cascades_;
};

}  // namespace game
