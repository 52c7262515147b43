#include "app/bot/bot_swaps.h"

#include <algorithm>
#include <array>
#include <set>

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
bool SpecialPair(const Item& a, const Item& b) {
  auto partnersRainbow = [](game::ITEM_TYPE t) {
    return game::IsCookie(t) || game::IsBreaker(t) || game::IsRainbow(t);
  };
  bool rainbowPair = (game::IsRainbow(a.type) && partnersRainbow(b.type)) ||
                     (game::IsRainbow(b.type) && partnersRainbow(a.type));
  return rainbowPair || (game::IsBreaker(a.type) && game::IsBreaker(b.type));
}

// Which objective slots still want what.
class OpenObjectives {
 public:
  explicit OpenObjectives(const game::Board& board) {
    const game::LevelLoader& level = game::LevelLoader::instance();
    for (int32_t slot = 1; slot <= 4; ++slot) slots_[static_cast<size_t>(slot - 1)] = level.Target(slot);
    left_ = {board.target1Left, board.target2Left, board.target3Left, board.target4Left};
  }
  bool Wants(const game::CollectedKind& kind) const {
    return game::FirstOpenSlot(slots_, left_, kind.target, kind.color) > 0;
  }
  // What clearing this cell would count: its piece, its waffle layer, its cage.
  int32_t CellGain(const Node& cell) const {
    int32_t gain = 0;
    if (const Item* piece = cell.item.get()) {
      if (auto kind = game::CollectedPiece(piece->type, piece->color); kind && Wants(*kind)) ++gain;
    }
    if (cell.waffle && Wants(game::CollectedWaffle())) ++gain;
    if (cell.cage && Wants(game::CollectedCage())) ++gain;
    return gain;
  }
  // An obstacle beside a cleared cell takes damage.
  int32_t NeighbourGain(const Node& cell) const {
    const Item* piece = cell.item.get();
    if (!piece || piece->Matchable()) return 0;
    auto kind = game::CollectedPiece(piece->type, piece->color);
    return kind && Wants(*kind) ? 1 : 0;
  }

 private:
  std::array<game::LevelTarget, 4> slots_{};
  std::array<int32_t, 4> left_{};
};

// Exchanges the pieces of two cells for the duration of a look, links only (no transforms).
class TrialExchange {
 public:
  TrialExchange(Node& a, Node& b) : a_(a), b_(b) { Exchange(); }
  ~TrialExchange() { Exchange(); }
  TrialExchange(const TrialExchange&) = delete;
  TrialExchange& operator=(const TrialExchange&) = delete;

 private:
  void Exchange() {
    Item* first = a_.item.get();
    Item* second = b_.item.get();
    a_.item = second;
    b_.item = first;
    first->node = &b_;
    second->node = &a_;
  }
  Node& a_;
  Node& b_;
};

void EstimateLines(BotSwap& swap, const std::vector<Item*>& cleared, const OpenObjectives& objectives,
                   size_t longest) {
  std::set<const Node*> beside;
  for (const Item* piece : cleared) {
    swap.objectiveGain += objectives.CellGain(*piece->node);
    if (game::IsBreaker(piece->type)) swap.scoreGain += 60;  // it blasts more on its way
    for (const Node* near : {piece->node->TopNeighbor(), piece->node->BottomNeighbor(),
                             piece->node->LeftNeighbor(), piece->node->RightNeighbor()}) {
      if (near) beside.insert(near);
    }
  }
  for (const Node* near : beside) swap.objectiveGain += objectives.NeighbourGain(*near);
  swap.scoreGain += static_cast<int32_t>(cleared.size()) * 10;
  if (longest >= 4) swap.scoreGain += 20;  // leaves a breaker
  if (longest >= 5) swap.scoreGain += 40;
}

// A combination clears far more than a line; its rows and columns stand in for what it reaches.
void EstimateCombination(BotSwap& swap, const game::Board& board, const Node& a, const Node& b,
                         const OpenObjectives& objectives) {
  swap.scoreGain = 300;
  std::set<const Node*> reached;
  for (const Node* cell : {&a, &b}) {
    for (Item* piece : board.RowItems(cell->i))
      if (piece) reached.insert(piece->node);
    for (Item* piece : board.ColumnItems(cell->j))
      if (piece) reached.insert(piece->node);
  }
  for (const Node* cell : reached) swap.objectiveGain += objectives.CellGain(*cell);
}

// Whether `arriving`, moved into `cell` from `other` (which `leaving` takes), could be part of a
// line: a line through the cell holds a neighbour of it of the same colour. A cheap test that
// spares the line search for most pairs; it never says no to a pair that makes a line.
bool MayMakeLine(const Node& cell, const Node& other, const Item& arriving, const Item& leaving) {
  if (!arriving.Matchable()) return false;
  if (leaving.color == arriving.color) return true;
  for (const Node* near :
       {cell.TopNeighbor(), cell.BottomNeighbor(), cell.LeftNeighbor(), cell.RightNeighbor()}) {
    if (!near || near == &other) continue;
    const Item* piece = near->item.get();
    if (piece && !piece->destroying && piece->Matchable() && piece->color == arriving.color) return true;
  }
  return false;
}

std::optional<BotSwap> Judge(const game::Board& board, Node& from, Node& to, game::SWAP_DIRECTION direction,
                             const OpenObjectives& objectives) {
  Item* dragged = from.item.get();
  Item* partner = to.item.get();
  if (!dragged || !partner || !dragged->Movable() || !partner->Movable()) return std::nullopt;
  if (!dragged->CheckHelpSwapable(direction)) return std::nullopt;
  BotSwap swap{.i = from.i, .j = from.j, .direction = direction};
  swap.special = SpecialPair(*dragged, *partner);
  std::vector<Item*> first, second;
  if (MayMakeLine(to, from, *dragged, *partner) || MayMakeLine(from, to, *partner, *dragged)) {
    TrialExchange trial(from, to);
    if (to.InLine(game::FIND_DIRECTION::NONE, 3)) first = to.FindMatches(game::FIND_DIRECTION::NONE, 3);
    if (from.InLine(game::FIND_DIRECTION::NONE, 3)) second = from.FindMatches(game::FIND_DIRECTION::NONE, 3);
  }
  bool lines = !first.empty() || !second.empty();
  if (!lines && !swap.special && game::Configure::instance().checkSwap) return std::nullopt;
  if (swap.special) {
    EstimateCombination(swap, board, from, to, objectives);
  } else {
    std::vector<Item*> cleared = first;
    cleared.insert(cleared.end(), second.begin(), second.end());
    EstimateLines(swap, cleared, objectives, std::max(first.size(), second.size()));
  }
  return swap;
}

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
  OpenObjectives objectives(board);
  std::vector<BotSwap> swaps;
  for (Node* cell : board.nodes) {
    if (!cell || !cell->item) continue;
    if (Node* right = cell->RightNeighbor()) {
      if (auto swap = Judge(board, *cell, *right, game::SWAP_DIRECTION::RIGHT, objectives))
        swaps.push_back(*swap);
    }
    if (Node* below = cell->BottomNeighbor()) {
      if (auto swap = Judge(board, *cell, *below, game::SWAP_DIRECTION::BOTTOM, objectives))
        swaps.push_back(*swap);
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
