/*
 * Turns the board and its events into JSON for the sim. BoardStateJson takes a snapshot, putting
 * together objectives, tutorial, hint and cells from the helpers above it, while BoardEventJson
 * writes a single event with its frame. Both read the game objects without changing them. The
 * ordered JSON type keeps the keys in the order written here.
 */
#include "app/sim/board_state_json.h"

#include "game/tutorial/help.h"

namespace app {

namespace {

using nlohmann::ordered_json;

// A cell as [i, j]; null for an event of no cell (a score objective met).
ordered_json Cell(int32_t i, int32_t j) {
  // One negative coordinate is enough: (-1, 3) gives null, (0, 3) gives [0, 3].
  if (i < 0 || j < 0) return nullptr;
  return ordered_json::array({i, j});
}

int32_t TargetLeft(const game::Board& board, int32_t slot) {
  const int32_t left[] = {board.target1Left, board.target2Left, board.target3Left, board.target4Left};
  // Slots count from 1 and the array from 0, so slot 3 reads index 2. The slot must be 1 to 4,
  // which the loop in Targets keeps to.
  return left[slot - 1];
}

ordered_json Targets(const game::Board& board, const game::LevelLoader& level) {
  // Starts as an explicit array, so a level without objectives gives [] and not null.
  ordered_json targets = ordered_json::array();
  for (int32_t slot = 1; slot <= 4; ++slot) {
    game::LevelTarget target = level.Target(slot);
    // Empty slots are left out but the others keep their numbers. With slot 2 empty, slot 3 may
    // come second in the array, so a reader must go by "slot" and not by position.
    if (target.type == game::TARGET_TYPE::NONE) continue;
    targets.push_back({{"slot", slot},
                       {"type", ToName(target.type)},
                       {"color", target.color},
                       {"amount", target.amount},
                       {"left", TargetLeft(board, slot)}});
  }
  return targets;
}

ordered_json Piece(const game::Item* piece) {
  // A cell without a piece has a null item.
  if (!piece) return nullptr;
  return {{"type", ToName(piece->type)},
          {"color", piece->color},
          {"next", ToName(piece->next)},
          {"effect", ToName(piece->effect)}};
}

// The cells of the current hint's pieces, in hint order.
ordered_json HintCells(const game::Board& board) {
  ordered_json cells = ordered_json::array();
  for (const engine::Ref<game::Item>& hinted : board.hintItems) {
    const game::Item* piece = hinted.get();
    // Hinted pieces that are gone or no longer sit on a cell are skipped, so the list can be
    // shorter than hintItems.
    if (piece && piece->node) cells.push_back(Cell(piece->node->i, piece->node->j));
  }
  return cells;
}

ordered_json CellState(const game::Node& node) {
  // A missing tile, waffle or cage is written with the name of its NONE member, so these keys hold
  // a name in every cell; "item" is the one that can be null.
  return {{"i", node.i},
          {"j", node.j},
          {"order", node.OrderOnBoard()},
          {"tile", ToName(node.tile ? node.tile->type : game::TILE_TYPE::NONE)},
          {"waffle", ToName(node.waffle ? node.waffle->type : game::WAFFLE_TYPE::NONE)},
          {"cage", ToName(node.cage ? node.cage->type : game::CAGE_TYPE::NONE)},
          {"item", Piece(node.item.get())}};
}

// The running tutorial's step and shown overlay; null when no tutorial runs.
ordered_json Tutorial() {
  const GameHelp::Help* help = GameHelp::Help::instance;
  // A tutorial counts as running when the instance exists, its help flag is set and its object is
  // active in the hierarchy.
  if (!help || !help->help || !help->gameObject()->activeInHierarchy()) return nullptr;
  const engine::GameObject* overlay = help->ShownOverlay();
  // Both branches are wrapped in ordered_json because the conditional needs one common type. The
  // overlay is null while the step shows none.
  return {{"step", help->step}, {"overlay", overlay ? ordered_json(overlay->name) : ordered_json(nullptr)}};
}

}  // namespace

std::string_view ToName(PlayStatus status) {
  // There is no default case, so a compiler that checks enum switches can point out a member added
  // later. The empty text after the switch answers a value outside the enum.
  switch (status) {
    case PlayStatus::Settled:
      return "settled";
    case PlayStatus::Won:
      return "won";
    case PlayStatus::Lost:
      return "lost";
    case PlayStatus::Hung:
      return "hung";
  }
  return "";
}

ordered_json BoardStateJson(const game::Board& board, const game::LevelLoader& level,
                            const StateHeader& header) {
  ordered_json cells = ordered_json::array();
  for (const game::Node* node : board.nodes) cells.push_back(CellState(*node));
  // "state" is the board's own state, while "status" is the caller's verdict on the whole play,
  // taken from the header.
  return {{"level", header.level},
          {"seed", header.seed},
          {"state", ToName(board.state)},
          {"status", ToName(header.status)},
          {"row", board.rowCount()},
          {"column", board.columnCount()},
          {"moveLeft", board.moveLeft},
          {"score", board.score},
          {"star", board.star},
          {"dropTime", board.dropTime},
          {"targets", Targets(board, level)},
          {"tutorial", Tutorial()},
          {"hintItems", HintCells(board)},
          {"cells", std::move(cells)}};
}

ordered_json BoardEventJson(const game::BoardEvent& event, int64_t frame) {
  using EventKind = game::BoardEvent::Kind;
  // Some event fields change meaning with the kind. The value is written as "left" for Collect,
  // "score" for Score and "passes" for Reshuffle, and the why text appears as "by", "cause",
  // "why", "kind" or "how".
  switch (event.kind) {
    case EventKind::Swap: {
      ordered_json swap = {{"event", "swap"},
                           {"frame", frame},
                           {"from", Cell(event.i, event.j)},
                           {"to", Cell(event.toI, event.toJ)},
                           {"m1", event.m1},
                           {"m2", event.m2},
                           {"special", event.special},
                           {"stood", event.stood}};
      if (!event.why.empty()) swap["by"] = event.why;  // a booster's exchange, not a move
      return swap;
    }
    case EventKind::Destroy: {
      // A cage takes precedence over the item: if the event names one, "kind" is the cage's name.
      std::string_view kind = event.cage != game::CAGE_TYPE::NONE ? ToName(event.cage) : ToName(event.item);
      return {{"event", "destroy"},
              {"frame", frame},
              {"cell", Cell(event.i, event.j)},
              {"kind", kind},
              {"cause", event.why}};
    }
    case EventKind::Create:
      return {{"event", "create"},
              {"frame", frame},
              {"cell", Cell(event.i, event.j)},
              {"kind", ToName(event.item)},
              {"why", event.why}};
    case EventKind::Collect:
      return {{"event", "collect"},
              {"frame", frame},
              {"cell", Cell(event.i, event.j)},
              {"slot", event.slot},
              {"type", ToName(event.target)},
              {"left", event.value}};
    case EventKind::Score:
      return {{"event", "score"}, {"frame", frame}, {"score", event.value}, {"delta", event.delta}};
    case EventKind::State:
      return {{"event", "state"}, {"frame", frame}, {"state", ToName(event.state)}};
    case EventKind::Blast: {
      // Here "kind" holds the event's why text and "item" the piece's name, whereas in destroy and
      // create entries "kind" is the name of what was destroyed or created.
      ordered_json hit = ordered_json::array();
      for (const auto& [i, j] : event.cells) hit.push_back(Cell(i, j));
      return {{"event", "blast"},           {"frame", frame},    {"cell", Cell(event.i, event.j)},
              {"item", ToName(event.item)}, {"kind", event.why}, {"cells", std::move(hit)}};
    }
    case EventKind::Reshuffle:
      return {{"event", "reshuffle"}, {"frame", frame}, {"passes", event.value}, {"how", event.why}};
    case EventKind::Hint:
      return {{"event", "hint"}, {"frame", frame}};
  }
  return nullptr;
}

}  // namespace app
