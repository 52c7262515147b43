#pragma once

#include <array>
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
#include "game/turn/busy_hold.h"
#include "game/turn/turn_services.h"

namespace game {

class LevelLoader;
struct CollectedKind;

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
  TurnServices services;

  // Input and hints are locked: a cascade runs or a swap animates.
  bool lockSwap() const { return _lockSwap || isItemsSwap; }
  const std::shared_ptr<const PlatformItemsStorageSO>& ItemsStorage() const { return itemsStorage; }

  void Awake() override;
  void Start() override;
  void Update() override;

  // Waiting for a swap, unlocked, no counter raised, no cascade running and no piece animating:
  // the next swap is taken as soon as it is made.
  bool IsSettled() const;
  // Nothing moves, no cascade runs and nothing holds the board busy, whatever the state (also
  // after the level ended).
  bool IsQuiet() const;
  // While the hold lives the board is not quiet, and the per-frame check does not hand it back
  // to the player (routines that run over several frames hold one).
  BusyHold HoldBusy() { return BusyHold(busyHolds_); }
  bool IsHeldBusy() const { return *busyHolds_ > 0; }
  // The problem met while building the level ("" when none).
  const std::string& generationError() const { return generationError_; }

  // Cells (board.cpp).
  // Inline: the line searches ask for neighbours many thousand times a move.
  Node* GetNode(int32_t row, int32_t column) const {
    if (row < 0 || column < 0 || row >= rows_ || column >= columns_) return nullptr;
    auto order = static_cast<size_t>(NodeOrder(row, column));
    return order < nodes.size() ? nodes[order] : nullptr;
  }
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
  engine::Coroutine FindMatches();  // the cascade it started (empty when none could start)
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

  // Breakers chosen for the lines of a cascade (game/breakers/breaker_choice.cpp).
  void SetBombBreakerOrXBreakerCombine(const std::vector<MatchList>& rowMatches);
  void SetColRowBreakerCombine(const MatchList& list);
  void SetRainbowCombine(const MatchList& list);

  // Blast areas (game/breakers/blast_areas.cpp); missing cells are skipped, empty cells give null.
  std::vector<Item*> ItemAround(const Node* cell) const;
  std::vector<Item*> XCrossItems(const Node* cell) const;
  std::vector<Item*> ColumnItems(int32_t column) const;
  std::vector<Item*> RowItems(int32_t row) const;

  // The slow clearing lists (game/breakers/clearing_lists.cpp). Each run takes the entries queued
  // so far as its own, so that overlapping runs do not lose each other's entries.
  void DestroySameColorList();
  void DestroyChangingList();
  // Two rainbows: every piece but collectibles, one column after another
  // (game/breakers/whole_board_clear.cpp).
  void DoubleRainbowDestroy();

  // Start-of-level boosters chosen before the level (game/boosters/begin_boosters.cpp).
  void BeginBooster();
  void BoosterTouch(Item* item);

  // Hints and the no-move reshuffle (game/hints/).
  void Hint();
  void CheckHint();
  void ShowHint();
  // End of one piece's shake: the piece turns back upright.
  void OnCompleteShowHint(Item* item);
  void HideHint();
  bool GetHintByRainbowItem();
  bool GetHintByBreaker();
  bool GetHintByColor();
  void CheckHintNode(const Node* node, int32_t color, bool needMove);
  // Fisher-Yates; the order follows the seed but draws nothing from the shared generator.
  static std::vector<int32_t>& Shuffle(std::vector<int32_t>& list);
  void NoMoveRegenerate();

  // Obstacles (game/obstacles/): damage beside a destroyed piece, and marshmallows entering
  // with the refill.
  void DestroyNeighborItems(Item* item);
  bool CheckGenerateMarshmallow();
  int32_t MarshmallowOnBoard() const;
  // Collectibles: one at an exit leaves (answers whether one did); the kinds that may enter.
  bool CollectCollectible();
  std::vector<ITEM_TYPE> CheckGenerateCollectible();
  int32_t CollectibleOnBoard(int32_t color) const;  // colour 0: any
  static ITEM_TYPE ColorToCollectible(int32_t color);
  // Gingerbread: its climb and its creation, each at most once per player move.
  bool IsGingerbreadTarget() const;
  std::vector<Item*> GingerbreadOnBoard() const;
  Item* GetUpperItem(const Node* cell) const;
  bool MoveGingerbread();
  bool GenerateGingerbread();

  // The level's popups (game/turn/board_popups.cpp). Popups open through the opener fields above
  // (and are told to hooks.openPopup by the opener field's name); they close by object name.
  void OpenPopup(std::string_view popup);
  engine::Routine StartTargetPopup();
  void TargetPopup();
  engine::Routine Plus5MovesPopup();
  void ShowInspiringPopup();
  engine::Routine InspiringPopup(std::string popupOpener, int32_t encouraging);

  // Objectives and score (game/turn/board_objectives.cpp). Each collection counts toward the
  // first open slot of its objective and flies a copy there; none is counted when no slot needs it.
  void CollectItem(Item* item);
  void CollectWaffle(Waffle* waffle);
  void CollectCage(Cage* cage);
  bool CollectTarget(const CollectedKind& kind, const Node* cell, engine::Vector3 from);
  engine::Routine CollectItemAnim(engine::Ref<engine::GameObject> item, int32_t order);
  // The score went up: score objectives reached by it are met, the top bar counts up.
  void OnScoreChanged();
  // A standing player move: the top bar shows one move fewer.
  void DecreaseMovesOnTopBar();

  // The finishing play (game/turn/board_finishing_play.cpp).
  engine::Routine PreWinAutoPlay();
  std::vector<Item*> GetRandomItems(int32_t number) const;
  std::vector<Item*> GetAllSpecialItems() const;

  // The level's end (game/turn/board_level_end.cpp). A won level is recorded once per attempt.
  void SaveLevelInfo();
  void CallNotifyGameOver();
  void ShowAds();
  engine::Routine ShowPopupAds();
  // Continuing after the lose popup: exactly five moves, waiting for a swap again, and the level
  // may end once more.
  void ContinueLevel();
  // The level is lost now (the moves ran out, or no move can be made): the lose popup opens,
  // unless the level's end was already reached.
  void LoseLevel();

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
  void SetState(GAME_STATE next);
  // False when the level's end (finishing play, win or lose popup) was already reached and the
  // level has not been continued since: however many routines end a turn, it ends once.
  bool TakeLevelOutcome();
  // A state of the level's end (the finishing play's steps), kept for TakeLevelOutcome.
  void SetLevelEndState(GAME_STATE next);
  engine::Ref<engine::Component>* PopupOpenerField(std::string_view popup);
  std::array<int32_t*, 4> TargetsLeft();
  int32_t GingerbreadStillNeeded();
  bool SkipGingerbreadTurn();
  engine::Vector3 TargetIconPoint(int32_t order) const;
  void MeetScoreObjectives();
  engine::Routine TurnMovesIntoBreakers();
  engine::Routine FlyStarTo(engine::Ref<Item> piece);
  engine::Routine ExplodeSpecialItems();
  engine::Routine WaitForTheBoardToSettle();
  engine::Routine StartDestroySameColorList(std::vector<engine::Ref<Item>> list);
  engine::Routine StartDestroyChangingList(std::vector<engine::Ref<Item>> list);
  engine::Routine DestroyWholeBoard();
  // Clearing lists may overlap: the first to begin remembers the state and sets DESTROYING_ITEMS,
  // the last to end restores it, unless something else changed it meanwhile. Only the cascade
  // the last one starts can thus end the turn.
  void BeginClearing();
  void EndClearing();

  int32_t rows_ = 0;
  int32_t columns_ = 0;
  std::string generationError_;
  std::vector<engine::Coroutine> cascades_;
  // GetMatches' per-cell colours and run lengths, kept to spare allocations per search.
  mutable std::vector<int32_t> lineColors_;
  mutable std::vector<int32_t> rowRuns_;
  mutable std::vector<int32_t> columnRuns_;
  std::shared_ptr<int32_t> busyHolds_ = std::make_shared<int32_t>(0);
  bool levelOutcomeTaken_ = false;
  GAME_STATE levelEndState_ = GAME_STATE::OPENING_POPUP;
  bool levelInfoSaved_ = false;
  int32_t clearingRuns_ = 0;
  GAME_STATE clearingRemembered_ = GAME_STATE::WAITING_USER_SWAP;
};

}  // namespace game
