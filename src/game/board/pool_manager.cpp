/*
 * Maps each template name to its own pool and forwards calls to it. Get and poolOf create a
 * missing pool, while FreeAll and Dispose leave an unknown name alone.
 */
#include "game/board/pool_manager.h"

namespace game {

std::map<std::string, std::unique_ptr<Pool>>& PoolManager::_pools() {
  static std::map<std::string, std::unique_ptr<Pool>> pools;
  return pools;
}

void PoolManager::Add(const std::string& original, int32_t size) {
  auto& pools = _pools();
  if (!pools.count(original)) pools[original] = std::make_unique<Pool>(original, size);
}

Pool& PoolManager::poolOf(const std::string& original) {
  Add(original, 1);
  return *_pools()[original];
}

engine::GameObject* PoolManager::Get(const std::string& original) {
  return poolOf(original).Get();
}

void PoolManager::FreeAll(const std::string& original) {
  auto& pools = _pools();
  if (auto it = pools.find(original); it != pools.end()) it->second->FreeAll();
}

void PoolManager::FreeAll() {
  for (auto& [name, pool] : _pools()) pool->FreeAll();
}

void PoolManager::Dispose(const std::string& original) {
  auto& pools = _pools();
  if (auto it = pools.find(original); it != pools.end()) {
    it->second->Dispose();
    pools.erase(it);
  }
}

void PoolManager::DisposeAll() {
  // Pool has no destructor that destroys its copies, so this must run before the map is cleared,
  // or the copies would outlive their pools.
  for (auto& [name, pool] : _pools()) pool->Dispose();
  _pools().clear();
}

}  // namespace game
