#include "engine/outside_work.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <mutex>
#include <unordered_set>
#include <vector>

namespace engine {

namespace {

struct Arrival {
  OutsideWork::Ticket ticket;
  uint64_t sequence;  // posting order within the ticket
  bool final;
  std::function<void()> deliver;
};

struct OutsideWorkRegistry {
  std::mutex lock;
  std::condition_variable finished;
  OutsideWork::Ticket nextTicket = 1;
  OutsideWork::Ticket firstValidTicket = 1;  // tickets below were dropped
  std::unordered_set<OutsideWork::Ticket> inFlight;
  std::vector<Arrival> arrived;
  uint64_t nextSequence = 0;
  // inFlight.size() + arrived.size(), kept beside them so that the frame's checks (every frame,
  // also the bot's) need no lock while nothing is going on.
  std::atomic<size_t> pending{0};

  void Count() { pending.store(inFlight.size() + arrived.size(), std::memory_order_release); }
};

OutsideWorkRegistry& Shared() {
  static OutsideWorkRegistry registry;
  return registry;
}

void Add(OutsideWork::Ticket ticket, std::function<void()> deliver, bool final) {
  OutsideWorkRegistry& registry = Shared();
  {
    std::lock_guard<std::mutex> guard(registry.lock);
    if (ticket < registry.firstValidTicket) return;
    if (final && registry.inFlight.erase(ticket) == 0) return;  // finished twice: the first counts
    registry.arrived.push_back({ticket, registry.nextSequence++, final, std::move(deliver)});
    registry.Count();
  }
  if (final) registry.finished.notify_all();
}

// On a settled frame every transfer ran to its end, but how often it reported progress on the
// way depends on the network: only the last report of each ticket is kept.
void KeepLastProgress(std::vector<Arrival>& batch) {
  std::vector<Arrival> kept;
  kept.reserve(batch.size());
  for (size_t i = 0; i < batch.size(); ++i) {
    bool laterProgress = false;
    if (!batch[i].final) {
      for (size_t j = i + 1; j < batch.size() && batch[j].ticket == batch[i].ticket; ++j)
        if (!batch[j].final) laterProgress = true;
    }
    if (!laterProgress) kept.push_back(std::move(batch[i]));
  }
  batch = std::move(kept);
}

}  // namespace

OutsideWork::Ticket OutsideWork::Begin() {
  OutsideWorkRegistry& registry = Shared();
  std::lock_guard<std::mutex> guard(registry.lock);
  Ticket ticket = registry.nextTicket++;
  registry.inFlight.insert(ticket);
  registry.Count();
  return ticket;
}

void OutsideWork::Post(Ticket ticket, std::function<void()> deliver) {
  Add(ticket, std::move(deliver), false);
}

void OutsideWork::Finish(Ticket ticket, std::function<void()> deliver) {
  Add(ticket, std::move(deliver), true);
}

size_t OutsideWork::InFlight() {
  OutsideWorkRegistry& registry = Shared();
  std::lock_guard<std::mutex> guard(registry.lock);
  return registry.inFlight.size();
}

bool OutsideWork::Pending() {
  return Shared().pending.load(std::memory_order_acquire) > 0;
}

void OutsideWork::DeliverArrived(bool settle) {
  OutsideWorkRegistry& registry = Shared();
  if (!Pending()) return;
  std::vector<Arrival> batch;
  {
    std::unique_lock<std::mutex> guard(registry.lock);
    if (settle) registry.finished.wait(guard, [&registry] { return registry.inFlight.empty(); });
    if (registry.arrived.empty()) return;
    batch.swap(registry.arrived);
    registry.Count();
  }
  std::stable_sort(batch.begin(), batch.end(), [](const Arrival& a, const Arrival& b) {
    return a.ticket != b.ticket ? a.ticket < b.ticket : a.sequence < b.sequence;
  });
  if (settle) KeepLastProgress(batch);
  for (Arrival& arrival : batch)
    if (arrival.deliver) arrival.deliver();
}

void OutsideWork::DropAll() {
  OutsideWorkRegistry& registry = Shared();
  {
    std::lock_guard<std::mutex> guard(registry.lock);
    registry.firstValidTicket = registry.nextTicket;
    registry.inFlight.clear();
    registry.arrived.clear();
    registry.Count();
  }
  registry.finished.notify_all();
}

}  // namespace engine
