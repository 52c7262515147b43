#include "engine/tween.h"

// Placeholder while the tween engine is written; keeps the world linking.
namespace engine {

struct TweenState {};

TweenManager::TweenManager() = default;
TweenManager::~TweenManager() = default;
Tween TweenManager::Add(std::shared_ptr<TweenState> state) {
  tweens_.push_back(state);
  return Tween(state);
}
void TweenManager::Advance() {}
int TweenManager::KillTarget(const GameObject*, bool) { return 0; }
void TweenManager::KillAll() { tweens_.clear(); }
size_t TweenManager::activeCount() const { return tweens_.size(); }

}  // namespace engine
