#include "engine/object.h"

#include <new>

#include "engine/block_pool.h"

namespace engine {

namespace {
int64_t nextInstanceId = 1;
}  // namespace

// Records are made and freed by the thousand (every object and component has one, and it
// outlives its object while references hold it): they come from the engine's recycled blocks.
ObjectLife* ObjectLife::Acquire() {
  return new (TakeBlock(sizeof(ObjectLife))) ObjectLife();
}

void ObjectLife::Recycle(ObjectLife* life) {
  life->~ObjectLife();
  GiveBackBlock(life, sizeof(ObjectLife));
}

Object::Object() : instanceId_(nextInstanceId++), life_(ObjectLife::Acquire()) {}

Object::~Object() {
  life_.record()->alive = false;
}

}  // namespace engine
