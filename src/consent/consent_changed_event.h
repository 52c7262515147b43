#pragma once

#include <cstdint>
#include <functional>
#include <vector>

namespace NimboUserConsent {

// An event without arguments: handlers added and removed by the number Add gave, raised in
// the order they were added. A handler removed while the event is raised does not run.
class ConsentChangedEvent {
 public:
  using Handler = std::function<void()>;
  using Subscription = uint64_t;

  Subscription Add(Handler handler) {
    handlers_.push_back({next_, std::move(handler)});
    return next_++;
  }
  void Remove(Subscription subscription) {
    for (auto& entry : handlers_)
      if (entry.id == subscription) entry.handler = nullptr;
  }
  void Raise() {
    for (size_t k = 0; k < handlers_.size(); ++k)
      if (Handler handler = handlers_[k].handler) handler();
    std::erase_if(handlers_, [](const Entry& entry) { return !entry.handler; });
  }

 private:
  struct Entry {
    Subscription id;
    Handler handler;
  };
  std::vector<Entry> handlers_;
  Subscription next_ = 1;
};

}  // namespace NimboUserConsent
