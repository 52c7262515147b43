#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>

namespace engine {

// Work done outside the frame loop (an HTTP transfer, a worker thread's job) that hands its
// results back to the main thread. Results are run at the start of a frame, before the
// frame-start hooks, ordered by when their work began, so their order never depends on which
// thread finished first.
//
// On a world that settles outside work (headless), a frame does not begin while work is in
// flight: it waits for every begun work to finish. The simulated clock thus stands still
// during a transfer, and an answer lands in the frame after the one that asked, however long
// the transfer really took, so a headless run replays exactly. The window does not wait.
class OutsideWork {
 public:
  using Ticket = uint64_t;

  // Main thread: work begins.
  static Ticket Begin();
  // Any thread: a result on the way (progress); `deliver` runs on the main thread. On a
  // settling world only the last one posted before the frame runs.
  static void Post(Ticket ticket, std::function<void()> deliver);
  // Any thread: the work is over; `deliver` (may be empty) runs on the main thread after the
  // ticket's posts. Every begun work must finish exactly once.
  static void Finish(Ticket ticket, std::function<void()> deliver);

  // Works begun and not finished.
  static size_t InFlight();
  // Something is in flight or waits to be delivered.
  static bool Pending();

  // Main thread, at the start of a frame (the world calls it): with `settle`, first waits
  // until nothing is in flight; then runs what has arrived.
  static void DeliverArrived(bool settle);
  // Forgets everything begun or arrived: results of earlier work are dropped when they come
  // (a world ends).
  static void DropAll();
};

}  // namespace engine
