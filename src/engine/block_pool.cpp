/*
 * Recycles small blocks through one free list per 16-byte size class, while empty and large
 * requests use the heap; the plain build bypasses the lists entirely.
 */
#include "engine/block_pool.h"

#include <array>

namespace engine {

#ifdef CRUMBLIX_PLAIN_ALLOCATIONS

void* TakeBlock(std::size_t size) {
  return ::operator new(size);
}

void GiveBackBlock(void* block, std::size_t size) noexcept {
  if (block) ::operator delete(block, size);
}

#else

namespace {

constexpr std::size_t kGrain = 16;            // sizes are rounded up to this
constexpr std::size_t kLargestPooled = 2048;  // larger blocks go straight to the heap

// The link lives inside the freed block itself, so waiting blocks need no extra memory.
struct FreeBlock {
  FreeBlock* next;
};

std::array<FreeBlock*, kLargestPooled / kGrain + 1> freeBlocks{};

// Rounds up: 40 bytes gives (40 + 15) / 16 = 3, a 48-byte block.
std::size_t SizeClass(std::size_t size) {
  return (size + kGrain - 1) / kGrain;
}

bool Pooled(std::size_t size) {
  return size > 0 && size <= kLargestPooled;
}

}  // namespace

void* TakeBlock(std::size_t size) {
  if (!Pooled(size)) return ::operator new(size);
  FreeBlock*& head = freeBlocks[SizeClass(size)];
  // Allocates the full class size, because any size of that class may reuse the block later.
  if (!head) return ::operator new(SizeClass(size) * kGrain);
  FreeBlock* block = head;
  head = block->next;
  return block;
}

void GiveBackBlock(void* block, std::size_t size) noexcept {
  if (!block) return;
  if (!Pooled(size)) {
    ::operator delete(block, size);
    return;
  }
  // The size must match the request, or the block joins the wrong list.
  auto* freed = static_cast<FreeBlock*>(block);
  FreeBlock*& head = freeBlocks[SizeClass(size)];
  freed->next = head;
  head = freed;
}

#endif

}  // namespace engine
