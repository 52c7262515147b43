#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

namespace game {

class Item;

// Pieces counted by a line search, keyed by board order and kept in the order they were found.
// Holds raw pointers: a search is made and used within one frame, and objects are freed only at
// the end of a frame.
class CountedItems {
 public:
  bool Contains(int32_t order) const {
    return std::find(orders_.begin(), orders_.end(), order) != orders_.end();
  }
  void Add(int32_t order, Item* item) {
    orders_.push_back(order);
    items_.push_back(item);
  }
  size_t size() const { return items_.size(); }
  void clear() {
    orders_.clear();
    items_.clear();
  }
  const std::vector<Item*>& items() const { return items_; }

 private:
  std::vector<int32_t> orders_;
  std::vector<Item*> items_;
};

}  // namespace game
