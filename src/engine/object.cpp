#include "engine/object.h"

#include <cstddef>
#include <memory>
#include <vector>

#include "engine/block_pool.h"

namespace engine {

namespace {

int64_t nextInstanceId = 1;

#ifndef CRUMBLIX_PLAIN_ALLOCATIONS
// Records come in blocks and go back to a free list: objects are made and freed by the
// thousand, and a record outlives its object while references hold it.
constexpr size_t kRecordsPerBlock = 256;
ObjectLife* freeRecords = nullptr;

ObjectLife* TakeFreeRecord() {
  if (!freeRecords) {
    // The blocks stay for the life of the process; the list keeps them reachable.
    static std::vector<std::unique_ptr<ObjectLife[]>> blocks;
    blocks.push_back(std::make_unique<ObjectLife[]>(kRecordsPerBlock));
    ObjectLife* block = blocks.back().get();
    for (size_t i = 0; i < kRecordsPerBlock; ++i) {
      block[i].nextFree = freeRecords;
      freeRecords = &block[i];
    }
  }
  ObjectLife* life = freeRecords;
  freeRecords = life->nextFree;
  return life;
}
#endif

}  // namespace

ObjectLife* ObjectLife::Acquire() {
#ifdef CRUMBLIX_PLAIN_ALLOCATIONS
  return new ObjectLife();
#else
  ObjectLife* life = TakeFreeRecord();
  *life = ObjectLife();
  return life;
#endif
}

void ObjectLife::Recycle(ObjectLife* life) {
#ifdef CRUMBLIX_PLAIN_ALLOCATIONS
  delete life;
#else
  life->alive = false;
  life->nextFree = freeRecords;
  freeRecords = life;
#endif
}

Object::Object() : instanceId_(nextInstanceId++), life_(ObjectLife::Acquire()) {}

Object::~Object() {
  life_.record()->alive = false;
}

}  // namespace engine
