#pragma once

#include <cstdint>
#include <functional>
#include <mutex>
#include <utility>
#include <vector>

// An event of plain actions. std::function has no equality, so adding gives a token to remove
// with. Safe to add to, remove from and raise from any thread: the initializer raises one of
// its events on the service's thread.
class ActionEvent {
 public:
  using Action = std::function<void()>;
  using Token = uint64_t;

  Token Add(Action action) {
    std::lock_guard<std::mutex> guard(lock_);
    Token token = nextToken_++;
    actions_.emplace_back(token, std::move(action));
    return token;
  }
  void Remove(Token token) {
    std::lock_guard<std::mutex> guard(lock_);
    std::erase_if(actions_, [token](const auto& entry) { return entry.first == token; });
  }
  // Calls the actions in the order they were added, outside the lock, so one may add or remove.
  void Raise() {
    std::vector<std::pair<Token, Action>> copy;
    {
      std::lock_guard<std::mutex> guard(lock_);
      copy = actions_;
    }
    for (auto& [token, action] : copy)
      if (action) action();
  }
  size_t size() const {
    std::lock_guard<std::mutex> guard(lock_);
    return actions_.size();
  }

 private:
  mutable std::mutex lock_;
  std::vector<std::pair<Token, Action>> actions_;
  Token nextToken_ = 1;
};
