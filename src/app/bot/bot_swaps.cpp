#include "app/bot/bot_swaps.h"

#include <algorithm>
#include <array>
#include <vector>

#include "app/bot/bot_swap_grid.h"
#include "game/board/board.h"
#include "game/board/item.h"
#include "game/board/node.h"
#include "game/configure.h"
#include "game/item_kinds.h"
#include "game/level_loader.h"
#include "game/turn/objective_kinds.h"

namespace app {

namespace {

using game::Item;
using game::Node;

// The board's rule for a pair that stands without a line: a rainbow with a cookie, breaker or
// rainbow, or two breakers.
bool SpecialPair(const SwapGrid::Piece& a, const SwapGrid::Piece& b) {
  auto partnersRainbow = [](const SwapGrid::Piece& piece) {
    return piece.cookie || piece.breaker || piece.rainbow;
  };
  bool rainbowPair = (a.rainbow && partnersRainbow(b)) || (b.rainbow && partnersRainbow(a));
  return rainbowPair || (a.breaker && b.breaker);
}

// Which objective slots still want what. Waffles and cages are asked once per board.
class OpenObjectives {
 public:
  explicit OpenObjectives(const game::Board& board) {
    const game::LevelLoader& level = game::LevelLoader::instance();
    for (int32_t slot = 1; slot <= 4; ++slot) slots_[static_cast<size_t>(slot - 1)] = level.Target(slot);
    left_ = {board.target1Left, board.target2Left, board.target3Left, board.target4Left};
    game::CollectedKind waffle = game::CollectedWaffle();
    game::CollectedKind cage = game::CollectedCage();
    wantsWaffle_ = Wants(waffle.target, waffle.color);
    wantsCage_ = Wants(cage.target, cage.color);
  }
  // What clearing this cell would count: its piece, its waffle layer, its cage.
  int32_t CellGain(const Node& cell) const {
    int32_t gain = 0;
    if (const Item* piece = cell.item.get(); piece && WantsKind(piece->type, piece->color)) ++gain;
    if (cell.waffle && wantsWaffle_) ++gain;
    if (cell.cage && wantsCage_) ++gain;
    return gain;
  }
  // Whether a piece of this kind counts toward an objective when it is cleared (or, made by a
  // swap, once it is used).
  bool WantsKind(game::ITEM_TYPE kind, int32_t color) const {
    auto counted = game::CollectedPieceTarget(kind, color);
    return counted && Wants(counted->target, counted->color);
  }
  // An obstacle beside a cleared cell takes damage.
  int32_t NeighbourGain(const Node& cell) const {
    const Item* piece = cell.item.get();
    if (!piece || piece->Matchable()) return 0;
    return WantsKind(piece->type, piece->color) ? 1 : 0;
  }

 private:
  bool Wants(game::TARGET_TYPE target, int32_t color) const {
    return game::FirstOpenSlot(slots_, left_, target, color) > 0;
  }

  std::array<game::LevelTarget, 4> slots_{};
  std::array<int32_t, 4> left_{};
  bool wantsWaffle_ = false;
  bool wantsCage_ = false;
};

// Tells which cells a look has counted already: a stamp per cell, so that a new look starts
// without clearing anything.
class CellMarks {
 public:
  explicit CellMarks(size_t cells) : stamps_(cells, 0) {}
  void NewLook() { ++look_; }
  // True the first time the cell is marked in this look.
  bool Mark(const Node& cell) {
    auto order = static_cast<size_t>(cell.OrderOnBoard());
    if (stamps_[order] == look_) return false;
    stamps_[order] = look_;
    return true;
  }

 private:
  std::vector<uint32_t> stamps_;
  uint32_t look_ = 0;
};

// Judges the pairs of one resting board. What a look needs is kept between pairs, so judging a
// pair allocates nothing, and the board is only read.
class SwapJudge {
 public:
  explicit SwapJudge(const game::Board& board)
      : board_(board),
        objectives_(board),
        grid_(board),
        marks_(board.nodes.size()),
        tutorialMayForbid_(board.hooks.tutorialStep != nullptr),
        linesRequired_(game::Configure::instance().checkSwap) {}

  std::optional<BotSwap> Judge(const Node& from, const Node& to, game::SWAP_DIRECTION direction) {
    const SwapGrid::Piece& dragged = grid_.At(from.i, from.j);
    const SwapGrid::Piece& partner = grid_.At(to.i, to.j);
    if (!dragged.item || !partner.item || !dragged.movable || !partner.movable) return std::nullopt;
    // Without a tutorial step to ask, every direction is allowed.
    if (tutorialMayForbid_ && !dragged.item->CheckHelpSwapable(direction)) return std::nullopt;
    BotSwap swap{.i = from.i, .j = from.j, .direction = direction};
    swap.special = SpecialPair(dragged, partner);
    bool lines = grid_.LineAfterExchange(from, to, to, &first_);
    lines = grid_.LineAfterExchange(from, to, from, &second_) || lines;
    if (!lines && !swap.special && linesRequired_) return std::nullopt;
    if (swap.special) {
      EstimateCombination(swap, from, to);
    } else {
      EstimateLines(swap, first_, second_);
      if (!first_.empty()) EstimateBreaker(swap, from, to, to);
      if (!second_.empty()) EstimateBreaker(swap, from, to, from);
    }
    return swap;
  }

 private:
  // The pieces of both lines are counted (a piece in both twice), their neighbours once. Each
  // piece's cell is the one it stands in now, before the exchange.
  void EstimateLines(BotSwap& swap, const std::vector<Item*>& first, const std::vector<Item*>& second) {
    marks_.NewLook();
    for (const std::vector<Item*>* line : {&first, &second}) {
      for (const Item* piece : *line) {
        swap.objectiveGain += objectives_.CellGain(*piece->node);
        if (game::IsBreaker(piece->type)) swap.scoreGain += 60;  // it blasts more on its way
      }
    }
    for (const std::vector<Item*>* line : {&first, &second}) {
      for (const Item* piece : *line) {
        const Node& cell = *piece->node;
        for (const Node* near :
             {cell.TopNeighbor(), cell.BottomNeighbor(), cell.LeftNeighbor(), cell.RightNeighbor()}) {
          if (near && marks_.Mark(*near)) swap.objectiveGain += objectives_.NeighbourGain(*near);
        }
      }
    }
    size_t longest = std::max(first.size(), second.size());
    swap.scoreGain += static_cast<int32_t>(first.size() + second.size()) * 10;
    if (longest >= 4) swap.scoreGain += 20;  // leaves a breaker
    if (longest >= 5) swap.scoreGain += 40;
  }

  // The breaker the board leaves where a swapped piece makes its lines: four in a line a line
  // breaker, five a rainbow, crossing lines a bomb. (An X needs the crossing inside both lines,
  // which the swapped cell never is: the cell it came from no longer holds its colour.) Making
  // one that an objective asks for counts as progress toward it.
  void EstimateBreaker(BotSwap& swap, const Node& a, const Node& b, const Node& cell) {
    const Node& other = &cell == &a ? b : a;
    int32_t color = grid_.At(other.i, other.j).item->color;
    SwapGrid::LineShape shape = grid_.ShapeAfterExchange(a, b, cell);
    int32_t line = shape.row >= 3 ? shape.row : shape.column;
    game::ITEM_TYPE breaker = game::ITEM_TYPE::NONE;
    if (line == 4) {
      breaker = game::ColumnBreakerOfColor(color);
    } else if (line >= 5) {
      breaker = game::ITEM_TYPE::COOKIE_RAINBOW;
    } else if (shape.row >= 3 && shape.column >= 3) {
      breaker = game::BombBreakerOfColor(color);
      swap.scoreGain += 30;
    }
    if (breaker != game::ITEM_TYPE::NONE && objectives_.WantsKind(breaker, color)) swap.objectiveGain += 1;
  }

  // A combination clears far more than a line; its rows and columns stand in for what it
  // reaches, each cell counted once.
  void EstimateCombination(BotSwap& swap, const Node& a, const Node& b) {
    swap.scoreGain = 300;
    marks_.NewLook();
    for (const Node* cell : {&a, &b}) {
      for (int32_t column = 0; column < board_.columnCount(); ++column)
        Reach(swap, board_.GetNode(cell->i, column));
      for (int32_t row = 0; row < board_.rowCount(); ++row) Reach(swap, board_.GetNode(row, cell->j));
    }
  }
  void Reach(BotSwap& swap, const Node* cell) {
    const Item* piece = cell ? cell->item.get() : nullptr;
    if (piece && marks_.Mark(*piece->node)) swap.objectiveGain += objectives_.CellGain(*piece->node);
  }

  const game::Board& board_;
  OpenObjectives objectives_;
  SwapGrid grid_;
  CellMarks marks_;
  // The lines through the two cells of the pair being judged; kept to spare allocations.
  std::vector<Item*> first_;
  std::vector<Item*> second_;
  bool tutorialMayForbid_;
  bool linesRequired_;
};

}  // namespace

std::string_view ToName(BotPolicy policy) {
  return policy == BotPolicy::Greedy ? "greedy" : "random";
}

std::optional<BotPolicy> BotPolicyFromName(std::string_view name) {
  if (name == "random") return BotPolicy::Random;
  if (name == "greedy") return BotPolicy::Greedy;
  return std::nullopt;
}

std::vector<BotSwap> StandingSwaps(const game::Board& board) {
  SwapJudge judge(board);
  std::vector<BotSwap> swaps;
  swaps.reserve(board.nodes.size());  // seldom outgrown: few cells have two standing swaps
  for (const Node* cell : board.nodes) {
    if (!cell || !cell->item) continue;
    if (const Node* right = cell->RightNeighbor()) {
      if (auto swap = judge.Judge(*cell, *right, game::SWAP_DIRECTION::RIGHT)) swaps.push_back(*swap);
    }
    if (const Node* below = cell->BottomNeighbor()) {
      if (auto swap = judge.Judge(*cell, *below, game::SWAP_DIRECTION::BOTTOM)) swaps.push_back(*swap);
    }
  }
  return swaps;
}

const BotSwap& ChooseSwap(BotPolicy policy, const std::vector<BotSwap>& swaps, engine::Random& random) {
  if (policy == BotPolicy::Random)
    return swaps[static_cast<size_t>(random.Range(0, static_cast<int>(swaps.size())))];
  auto better = [](const BotSwap& a, const BotSwap& b) {
    return a.objectiveGain != b.objectiveGain ? a.objectiveGain > b.objectiveGain : a.scoreGain > b.scoreGain;
  };
  std::vector<size_t> best;
  for (size_t k = 0; k < swaps.size(); ++k) {
    if (best.empty() || better(swaps[k], swaps[best.front()])) {
      best.assign(1, k);
    } else if (!better(swaps[best.front()], swaps[k])) {
      best.push_back(k);
    }
  }
  return swaps[best[static_cast<size_t>(random.Range(0, static_cast<int>(best.size())))]];
}

}  // namespace app
