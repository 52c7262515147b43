/*
 * Plays parsed operations on an open session and writes the state of the board as JSON lines. A
 * script should pass CheckPlayScript first, because the code that runs it uses the results of name
 * lookups, and the node of a put, without testing them. Swaps, drags and tutorial presses are
 * queued as input, while the other operations act on the game or the session directly. Two
 * outcomes are kept apart: a refused operation is reported and the script goes on, whereas false
 * means the board never came to rest and ends the run.
 */
#include "app/sim/play_script_runner.h"

#include <fmt/format.h>

#include "app/sim/progress_json.h"
#include "engine/camera.h"
#include "engine/game_object.h"
#include "engine/input.h"
#include "engine/network.h"
#include "engine/render.h"
#include "engine/time.h"
#include "game/board/play_scene.h"
#include "game/boosters/booster_play.h"
#include "game/enums.h"
#include "game/turn/level_result.h"
#include "game/tutorial/help.h"
#include "game/tutorial/help_templates.h"
#include "progress/game_data.h"

namespace app {

namespace {

using PlayKind = PlayOperation::Kind;

// Returns the first problem found, or nothing. Cells of a booster are not checked here: UseBooster
// looks them up while playing and refuses only that one operation.
std::optional<std::string> CheckOperation(const PlayOperation& op, const game::LevelLoader& level) {
  // The first index is the row and the second the column, both from 0, so on a board of 9 rows and
  // 7 columns the last cell is [8, 6].
  bool cellOp = op.kind == PlayKind::Swap || op.kind == PlayKind::Put;
  if (cellOp && (op.i < 0 || op.j < 0 || op.i >= level.row || op.j >= level.column))
    return fmt::format("cell [{}, {}] is not on the {} x {} board", op.i, op.j, level.row, level.column);
  if (op.kind == PlayKind::Put) {
    if (!game::ItemTypeFromName(op.item)) return fmt::format("unknown item \"{}\"", op.item);
    // Tiles are stored row by row: with 7 columns, cell [2, 3] is entry 2 * 7 + 3 = 17. An entry
    // beyond the end of the layer counts as NONE, and the put is refused.
    auto order = static_cast<size_t>(op.i * level.column + op.j);
    game::TILE_TYPE tile =
        order < level.tileLayerData.size() ? level.tileLayerData[order] : game::TILE_TYPE::NONE;
    if (tile != game::TILE_TYPE::LIGHT_TILE && tile != game::TILE_TYPE::DARD_TILE)
      return fmt::format("cell [{}, {}] cannot hold a piece (its tile is {})", op.i, op.j, ToName(tile));
  }
  if (op.kind == PlayKind::Booster && !game::BoosterTypeFromName(op.booster))
    return fmt::format("unknown booster \"{}\"", op.booster);
  return std::nullopt;
}

// Replaces the piece of a cell at once; no cascade starts from it.
void Put(game::Board& board, const PlayOperation& op) {
  // Not tested for null, which relies on CheckOperation having found the cell on the board.
  game::Node* node = board.GetNode(op.i, op.j);
  if (game::Item* old = node->item.get()) {
    // Reported before the old piece is destroyed, while its type can still be read.
    board.hooks.Destroyed(op.i, op.j, old->type, "put");
    node->item = nullptr;
    engine::GameObject::Destroy(old->gameObject());
  }
  node->GenerateItem(*game::ItemTypeFromName(op.item));
  // Generating may leave the node without a piece, and then no creation is reported.
  if (node->item) board.hooks.Created(op.i, op.j, node->item->type, "put");
}

// Tells a refusal twice: as text on the error stream, if there is one, and as a record in the
// session. It does not stop anything itself; the caller decides whether to go on.
void Refuse(PlaySession& session, const PlayOperation& op, const ScriptContext& context, const char* opName,
            const std::string& reason) {
  if (context.err) std::fprintf(context.err, "crumblix-sim play: line %d: %s\n", op.line, reason.c_str());
  session.RecordRefused(opName, reason, {{"line", op.line}});
}

void RefuseBooster(PlaySession& session, const PlayOperation& op, const ScriptContext& context,
                   const std::string& reason) {
  Refuse(session, op, context, "booster", reason);
}

// The tutorial running on the board, or null.
GameHelp::Help* RunningTutorial() {
  // A tutorial counts as running only when the instance exists, its help is set and its object is
  // active in the hierarchy.
  GameHelp::Help* help = GameHelp::Help::instance;
  return help && help->help && help->gameObject()->activeInHierarchy() ? help : nullptr;
}

// Why the running tutorial will keep the swap from happening (its overlay covers the piece, or
// the step allows only the swap it shows); empty when it will not. The swap is played anyway, as
// the game would receive it.
std::string TutorialRefusal(game::Board& board, const PlayOperation& op) {
  GameHelp::Help* help = RunningTutorial();
  game::Node* node = board.GetNode(op.i, op.j);
  if (!help || !node || !node->item) return {};
  // The middle of the piece is taken from world to screen to canvas coordinates, because the
  // raycast works on the canvas.
  engine::UIElement* hit = engine::RaycastUI(engine::ScreenToCanvas(game::WorldToScreen(node->Position())));
  engine::GameObject* overlay = help->ShownOverlay();
  // The hit must belong to this tutorial; another interface element over the piece is not reported
  // as its overlay.
  if (hit && overlay && hit->gameObject()->GetComponentInParent<GameHelp::Help>() == help)
    return fmt::format("the tutorial overlay \"{}\" covers cell [{}, {}]", overlay->name, op.i, op.j);
  if (!node->item->CheckHelpSwapable(*game::SwapDirectionFromName(op.direction)))
    return fmt::format("the tutorial at step {} allows only the swap it shows", help->step);
  return {};
}

// Presses a control of the shown tutorial overlay with the pointer, where it lies on the screen.
bool PressTutorial(PlaySession& session, const PlayOperation& op, const ScriptContext& context) {
  // Both refusals below return true, since a press that cannot be made does not mean that the
  // board hangs.
  GameHelp::Help* help = RunningTutorial();
  engine::GameObject* overlay = help ? help->ShownOverlay() : nullptr;
  if (!overlay) {
    Refuse(session, op, context, "tutorial", "no tutorial overlay is shown");
    return true;
  }
  // The parser admits next, skip and mask for any overlay, but the one shown may lack the control
  // asked for.
  std::optional<engine::Vector2> point = GameHelp::ControlPressPoint(*overlay, op.press);
  if (!point) {
    Refuse(session, op, context, "tutorial",
           fmt::format("the overlay \"{}\" has no {} control", overlay->name, op.press));
    return true;
  }
  engine::Vector2 screen = engine::CanvasToScreen(*point);
  // Down and up go in at the same point, and both are queued before the session runs on, so
  // together they make one press and not a drag.
  engine::Input::Queue({engine::PointerEventType::Down, screen});
  engine::Input::Queue({engine::PointerEventType::Up, screen});
  return session.SettleAfterInput(kRestGuardSeconds);
}

// Activates the booster and hands it its cells in order; a refusal cancels it, spending nothing.
bool UseBooster(PlaySession& session, const PlayOperation& op, const ScriptContext& context) {
  game::Board& board = session.board();
  progress::GameData& data = game::TheGameData();
  std::string refusal;
  game::BOOSTER_TYPE type = *game::BoosterTypeFromName(op.booster);
  // The oven exchanges two pieces and so needs two cells. The count is compared before the booster
  // is activated, so a wrong one leaves nothing to cancel.
  size_t needed = type == game::BOOSTER_TYPE::OVEN_BREAKER ? 2 : 1;
  if (op.cells.size() != needed) {
    RefuseBooster(session, op, context, fmt::format("{} takes {} cell(s)", op.booster, needed));
    return true;
  }
  if (!game::ActivateBooster(board, data, type, &refusal)) {
    RefuseBooster(session, op, context, refusal);
    return true;
  }
  // Stops at the first cell that fails, leaving the reason in refusal for the check after the
  // loop.
  for (const auto& [i, j] : op.cells) {
    game::Node* node = board.GetNode(i, j);
    if (!node) {
      refusal = fmt::format("cell [{}, {}] is not on the board", i, j);
      break;
    }
    if (!game::ApplyBooster(board, data, node->item.get(), &refusal)) break;
    // Text left over from a call that succeeded must go, because after the loop any text at all
    // cancels the booster.
    refusal.clear();
  }
  // The oven stays active until its exchange has run (the board is locked meanwhile); the others
  // are spent at once.
  bool carriedOut = board.booster == game::BOOSTER_TYPE::NONE || board.lockSwap();
  // Catches a named refusal as well as a booster that is still waiting for a cell though no call
  // gave a reason; the second gets a general message.
  if (!refusal.empty() || !carriedOut) {
    if (refusal.empty()) refusal = "the booster was not given all of its cells";
    game::CancelBooster(board);
    RefuseBooster(session, op, context, refusal);
    return true;
  }
  // From here on the booster has been carried out, so false can only mean that the board did not
  // rest again.
  return session.WaitForRest(kRestGuardSeconds);
}

// Runs one operation after the board has come to rest; false when it then never rests again.
bool RunOperation(PlaySession& session, const PlayOperation& op, const ScriptContext& context) {
  switch (op.kind) {
    case PlayKind::Swap:
      if (std::string refusal = TutorialRefusal(session.board(), op); !refusal.empty())
        Refuse(session, op, context, "swap", refusal);
      // Still reached after a refusal, so a swap can appear in the record as refused and yet be
      // sent to the game.
      game::QueueSwap(session.board(), op.i, op.j, *game::SwapDirectionFromName(op.direction));
      return session.SettleAfterInput(kRestGuardSeconds);
    case PlayKind::Drag:
      game::QueueDrag({op.fromX, op.fromY, 0}, {op.toX, op.toY, 0});
      return session.SettleAfterInput(kRestGuardSeconds);
    case PlayKind::Idle:
      // The time passes first, and whatever it set going must then come to rest within the guard.
      session.Idle(op.seconds);
      return session.WaitForRest(kRestGuardSeconds);
    case PlayKind::Put:
      Put(session.board(), op);
      // No wait is needed here: nothing cascades from a put, and the next operation begins by
      // waiting for rest.
      return true;
    case PlayKind::Dump:
      // Events are left out of a dump. The status is passed as not hung because the callers have
      // just seen the board rest.
      WriteState(session, context, session.Status(false), false);
      return true;
    case PlayKind::Booster:
      return UseBooster(session, op, context);
    case PlayKind::Tutorial:
      return PressTutorial(session, op, context);
    case PlayKind::Network:
      // Stays in force for the operations that follow, until another network operation changes it.
      engine::Network::SetScripted(op.online);
      session.Record({{"event", "network"}, {"frame", engine::Time::frameCount()}, {"online", op.online}});
      return true;
  }
  return true;
}

}  // namespace

// Reports only the first bad operation, with the line number stored by the parser.
std::optional<std::string> CheckPlayScript(const std::vector<PlayOperation>& script,
                                           const game::LevelLoader& level) {
  for (const PlayOperation& op : script) {
    if (auto problem = CheckOperation(op, level)) return fmt::format("line {}: {}", op.line, *problem);
  }
  return std::nullopt;
}

// The wait comes first, and when it fails the operation is not carried out at all.
bool RunPlayOperation(PlaySession& session, const PlayOperation& op, const ScriptContext& context) {
  return session.WaitForRest(kRestGuardSeconds) && RunOperation(session, op, context);
}

bool RunPlayScript(PlaySession& session, const std::vector<PlayOperation>& script,
                   const ScriptContext& context) {
  // Stops at the first hang and leaves the remaining operations unplayed. The guard applies to
  // each wait separately, so a long script may take far more than 600 simulated seconds in total.
  for (const PlayOperation& op : script) {
    if (!session.WaitForRest(kRestGuardSeconds) || !RunOperation(session, op, context)) return false;
  }
  return true;
}

void WriteState(const PlaySession& session, const ScriptContext& context, PlayStatus status,
                bool withEvents) {
  StateHeader header{.level = context.level, .seed = context.seed, .status = status};
  nlohmann::ordered_json state = BoardStateJson(session.board(), game::LevelLoader::instance(), header);
  state["progress"] = StoredProgressJson(context.level);
  // Without tracing the key is absent altogether, not an empty list.
  if (withEvents && session.tracing()) state["events"] = session.events();
  std::string line = state.dump();
  // The line break is added before writing so that the line goes out in a single call, and the
  // flush lets a program reading the output see each state as soon as it is dumped.
  line += '\n';
  std::fwrite(line.data(), 1, line.size(), context.out);
  std::fflush(context.out);
}

}  // namespace app
