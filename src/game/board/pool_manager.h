#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "game/board/pool.h"

namespace game {

// The pools of the process, one per template resource name.
class PoolManager {
 public:
  // Creates the template's pool with `size` copies unless it exists.
  static void Add(const std::string& original, int32_t size);
  // A free copy from the template's pool (made with one copy on first use).
  static engine::GameObject* Get(const std::string& original);
  static Pool& poolOf(const std::string& original);
  static void FreeAll(const std::string& original);
  static void FreeAll();
  static void Dispose(const std::string& original);
  static void DisposeAll();

 private:
  static std::map<std::string, std::unique_ptr<Pool>>& _pools();
};

}  // namespace game
