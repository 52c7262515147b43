#pragma once

#include <cstddef>
#include <new>

// Under the address sanitizer the engine's recycling of memory is off, so that every block is its
// own allocation and misuse is caught.
#if defined(__SANITIZE_ADDRESS__)
#define CRUMBLIX_PLAIN_ALLOCATIONS 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define CRUMBLIX_PLAIN_ALLOCATIONS 1
#endif
#endif

namespace engine {

// Small blocks recycled by size: routine frames, routine and tween records are made and freed by
// the thousand every game. Freed blocks wait in a list per size for the next request of that size
// and are never handed back. Main thread only, like the engine objects that use them.
void* TakeBlock(std::size_t size);
void GiveBackBlock(void* block, std::size_t size) noexcept;

// An allocator over TakeBlock for single objects (std::allocate_shared); arrays go to the heap.
template <class T>
struct RecyclingAllocator {
  using value_type = T;
  RecyclingAllocator() = default;
  template <class U>
  RecyclingAllocator(const RecyclingAllocator<U>&) {}  // NOLINT: rebinding, as allocators do

  T* allocate(std::size_t count) {
    if (count != 1 || alignof(T) > alignof(std::max_align_t))
      return static_cast<T*>(::operator new(count * sizeof(T), std::align_val_t(alignof(T))));
    return static_cast<T*>(TakeBlock(sizeof(T)));
  }
  void deallocate(T* block, std::size_t count) noexcept {
    if (count != 1 || alignof(T) > alignof(std::max_align_t)) {
      ::operator delete(block, std::align_val_t(alignof(T)));
      return;
    }
    GiveBackBlock(block, sizeof(T));
  }
  template <class U>
  bool operator==(const RecyclingAllocator<U>&) const {
    return true;
  }
};

}  // namespace engine
