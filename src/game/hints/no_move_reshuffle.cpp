#include <string>
#include <string_view>
#include <vector>

#include "engine/camera.h"
#include "engine/debug.h"
#include "engine/random.h"
#include "engine/tween.h"
#include "game/board/board.h"
#include "game/board/item.h"
#include "game/board/node.h"
#include "game/hints/hint_routines.h"
#include "game/hints/line_patterns.h"
#include "game/item_kinds.h"
#include "game/level_loader.h"
#include "game/turn/busy_hold.h"
#include "game/turn/popup_interfaces.h"

// A board on which no swap makes a line is recoloured: the plain cookies get new colours until
// some swap makes one. The recolouring passes are bounded; when they run out a move is painted
// in directly, and when no cookie may be painted the movable pieces are dealt to new cells.
// A board that no dealing gives a move either ends the level as lost: the player is never left
// waiting for a move that does not exist, and the lose popup offers its ways on.

namespace game {

namespace {

constexpr float kPopupShown = 1.0f;
constexpr float kAfterPopup = 0.5f;
constexpr float kSlideSeconds = 0.5f;
// One pass a frame; a board of plain cookies finds a move in the first pass or two.
constexpr int32_t kMaxRecolourPasses = 60;
// Dealings of the movable pieces, all within one frame.
constexpr int32_t kMaxDeals = 30;

// Plain, free cookies of the level's colours take new colours; every other piece keeps its own.
bool Recolourable(const Item* piece) {
  return piece && IsCookie(piece->type) && piece->Movable() &&
         LevelLoader::instance().isColorSpawnable(piece->color);
}

void Paint(Item& piece, int32_t color) {
  piece.color = color;
  piece.ChangeSpriteAndType(color);
}

// Can hold a piece of `color` for a line: already one (moving when `mover`), or a cookie that
// may be recoloured.
bool CanTake(const Node* cell, int32_t color, bool mover) {
  if (!cell || !cell->item) return false;
  const Item& piece = *cell->item;
  if (Recolourable(&piece)) return true;
  return piece.color == color && piece.Matchable() && (!mover || piece.Movable());
}

void PaintIfNeeded(Node* cell, int32_t color) {
  if (cell->item->color != color && Recolourable(cell->item.get())) Paint(*cell->item, color);
}

// Paints one of the line patterns around a movable partner; false when none fits anywhere.
bool PaintMove(Board& board) {
  for (int32_t color : LevelLoader::instance().usingColors) {
    if (!LevelLoader::instance().isColorSpawnable(color)) continue;
    for (int32_t c = 0; c < board.columnCount(); ++c) {
      for (int32_t r = 0; r < board.rowCount(); ++r) {
        const Node* partner = board.GetNode(r, c);
        if (!partner || !partner->item || !partner->item->Movable()) continue;
        for (const hints::LinePattern& pattern : hints::kLinePatterns) {
          Node* mover = board.GetNode(r + pattern.mover.di, c + pattern.mover.dj);
          Node* line1 = board.GetNode(r + pattern.line1.di, c + pattern.line1.dj);
          Node* line2 = board.GetNode(r + pattern.line2.di, c + pattern.line2.dj);
          if (!CanTake(mover, color, true) || !CanTake(line1, color, false) || !CanTake(line2, color, false))
            continue;
          for (Node* cell : {mover, line1, line2}) PaintIfNeeded(cell, color);
          return true;
        }
      }
    }
  }
  return false;
}

// Any move at all: a rainbow, two breakers side by side, or a colour line, painted in if need be.
bool HasMove(Board& board) {
  return board.GetHintByColor() || (PaintMove(board) && board.GetHintByColor()) || board.GetHintByBreaker() ||
         board.GetHintByRainbowItem();
}

// Deals the movable pieces to the cells they stand in, in a new order (Fisher-Yates with the
// engine's generator), until the board holds a move; false when no dealing gave one.
bool DealPieces(Board& board) {
  std::vector<Node*> cells;
  for (Node* cell : board.nodes)
    if (cell->item && cell->item->Movable()) cells.push_back(cell);
  for (int32_t deal = 0; deal < kMaxDeals && cells.size() > 1; ++deal) {
    for (size_t k = cells.size() - 1; k > 0; --k) {
      auto other = static_cast<size_t>(engine::Random::Shared().Range(0, static_cast<int>(k + 1)));
      if (other != k) ExchangeCells(*cells[k]->item, *cells[other]->item);
    }
    for (Node* cell : cells) cell->item->transform().SetPosition(cell->Position());
    if (HasMove(board)) return true;
  }
  return false;
}

float OffScreenX() {
  engine::Camera* camera = engine::Camera::main();
  return camera ? -2 * camera->aspect() * camera->orthographicSize : 0;
}

void SlideBoardTo(Board& board, float x) {
  engine::Vector3 to = board.transform().position();
  to.x = x;
  engine::tween::Move(board.transform(), to, kSlideSeconds).SetEase(engine::Ease::OutBack);
}

void Report(const Board& board, int32_t passes, std::string_view how) {
  if (board.hooks.onEvent)
    board.hooks.onEvent({.kind = BoardEvent::Kind::Reshuffle, .why = how, .value = passes});
}

void SetBoardState(Board& board, GAME_STATE state) {
  board.state = state;
  board.hooks.StateChanged(state);
}

}  // namespace

void Board::NoMoveRegenerate() {
  const LevelLoader& level = LevelLoader::instance();
  for (Node* cell : nodes) {
    Item* piece = cell->item.get();
    if (!Recolourable(piece)) continue;
    int32_t color = level.RandomColor();
    if (color != 0) Paint(*piece, color);
  }
}

namespace hints {

engine::Routine NoMovesReshuffle(Board& board) {
  BusyHold busy = board.HoldBusy();
  SetBoardState(board, GAME_STATE::NO_MATCHES_REGENERATING);
  board._lockSwap = true;
  board.PlaySound("PopupNoMatchesAudio");
  board.OpenPopup("noMatchesPopup");
  co_await engine::WaitForSeconds{kPopupShown};
  ClosePopupNamed(kNoMatchesPopupObject);
  co_await engine::WaitForSeconds{kAfterPopup};
  SlideBoardTo(board, OffScreenX());
  co_await engine::WaitForSeconds{kSlideSeconds};

  bool found = false;
  int32_t passes = 0;
  while (!found && passes < kMaxRecolourPasses) {
    if (passes > 0) co_await engine::NextFrame{};
    board.NoMoveRegenerate();
    passes += 1;
    found = board.GetHintByColor();
  }
  std::string_view how = "recolour";
  if (!found) {
    found = PaintMove(board) && board.GetHintByColor();
    how = "pattern";
  }
  if (!found) {
    found = DealPieces(board);
    how = "deal";
  }
  if (!found) {
    how = "none";
    engine::Debug::LogWarning("NoMoveRegenerate: level " + std::to_string(LevelLoader::instance().level) +
                              " holds no pieces that recolouring or moving could turn into a move; the "
                              "level is lost");
  }
  Report(board, passes, how);

  SlideBoardTo(board, 0);
  co_await engine::WaitForSeconds{kSlideSeconds};
  SetBoardState(board, GAME_STATE::WAITING_USER_SWAP);
  if (found) {
    board.FindMatches();  // clears lines the reshuffle made; its end of turn checks again
  } else {
    board._lockSwap = false;
    board.LoseLevel();
  }
}

}  // namespace hints
}  // namespace game
