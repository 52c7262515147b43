#include "engine/game_object.h"
#include "engine/math.h"
#include "game/board/board.h"
#include "game/board/item.h"
#include "game/board/node.h"
#include "game/configure.h"

// A destroyed piece shrinks away; when the shrink ends it scores, leaves its cell (or hands it
// to the kind in `next`) and its object is removed.

namespace game {

bool Item::Destroy(bool forced) {
  if (IsCollectible() && !forced) return false;
  if (destroying) return false;
  destroying = true;
  if (node && node->cage) {
    node->CageExplode();  // the cage takes the hit; the piece stays
    return true;
  }
  board->hooks.Destroyed(node->i, node->j, type, forced ? "forced" : "match");
  board->destroyingItems += 1;
  countsDestroying_ = true;
  scaleTween_ = engine::tween::Scale(transform(), 0.0f, Configure::instance().destroyTime)
                    .SetEase(engine::Ease::Linear)
                    .OnStart([this] { OnStartDestroy(); })
                    .OnComplete([this] { OnCompleteDestroy(); });
  return true;
}

void Item::OnStartDestroy() {
  node->WaffleExplode();
  board->CollectItem(this);
  board->DestroyNeighborItems(this);
  Explode();
}

void Item::OnCompleteDestroy() {
  const Configure& configure = Configure::instance();
  int32_t points =
      board->state == GAME_STATE::PRE_WIN_AUTO_PLAYING ? configure.finishedScoreItem : configure.scoreItem;
  int32_t gained = engine::SaturatingMultiply(board->dropTime, points);
  board->score = engine::SaturatingAdd(board->score, gained);
  board->hooks.ScoreChanged(board->score, gained);
  board->OnScoreChanged();
  if (node->item == this) node->item = nullptr;
  ITEM_TYPE successor = next != ITEM_TYPE::NONE ? next : LayerBelow();
  if (successor != ITEM_TYPE::NONE) {
    if (next != ITEM_TYPE::NONE && nextSound) {
      bool bomb = IsBombBreaker(next) || IsXBreaker(next);
      board->PlaySound(bomb                                ? "BombBreakerAudio"
                       : next == ITEM_TYPE::COOKIE_RAINBOW ? "RainbowAudio"
                                                           : "ColRowBreakerAudio");
    }
    if (!node->item) {
      node->GenerateItem(successor);
      if (node->item) board->hooks.Created(node->i, node->j, node->item->type, "successor");
    }
  }
  // A piece destroyed while falling stops falling here, and lowers both counters once.
  if (moveTween_.state()) moveTween_.Kill();
  LowerCounters();
  engine::GameObject::Destroy(gameObject());
}

void Item::ResetDestroying() {
  StartCoroutine([](Item* self, float seconds) -> engine::Routine {
    co_await engine::WaitForSeconds{seconds};
    self->destroying = false;
  }(this, Configure::instance().destroyTime));
}

}  // namespace game
