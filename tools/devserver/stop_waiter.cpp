/*
 * Gathers the reasons to stop into one poll call. The constructor blocks the signals and opens a
 * signalfd and an eventfd, Wait sleeps on these and perhaps standard input, and RequestStop wakes
 * it through the eventfd. Check setupError before Wait: poll skips negative descriptors, so one
 * that failed to open would never wake it.
 */
#include "stop_waiter.h"

#include <poll.h>
#include <signal.h>
#include <sys/eventfd.h>
#include <sys/signalfd.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstring>

namespace devserver {

StopWaiter::StopWaiter(bool watchStandardInput) : watchStandardInput_(watchStandardInput) {
  sigset_t stopSignals;
  sigemptyset(&stopSignals);
  sigaddset(&stopSignals, SIGTERM);
  sigaddset(&stopSignals, SIGINT);
  // Blocking comes before signalfd: an unblocked SIGTERM would still take its default action and
  // end the process.
  if (pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr) != 0) {
    setupError_ = "cannot block SIGTERM and SIGINT";
    return;
  }
  signalFd_ = signalfd(-1, &stopSignals, SFD_CLOEXEC);
  wakeFd_ = eventfd(0, EFD_CLOEXEC);
  if (signalFd_ < 0 || wakeFd_ < 0)
    setupError_ = std::string("cannot watch for signals: ") + std::strerror(errno);
}

StopWaiter::~StopWaiter() {
  if (signalFd_ >= 0) close(signalFd_);
  if (wakeFd_ >= 0) close(wakeFd_);
}

std::string StopWaiter::Wait() {
  pollfd watched[3] = {{signalFd_, POLLIN, 0}, {wakeFd_, POLLIN, 0}, {STDIN_FILENO, POLLIN, 0}};
  nfds_t count = watchStandardInput_ ? 3 : 2;
  while (true) {
    if (poll(watched, count, -1) < 0) {
      // A signal handled elsewhere may interrupt poll; that is no reason to stop.
      if (errno == EINTR) continue;
      return std::string("poll failed: ") + std::strerror(errno);
    }
    // Signals are looked at first, so they name the reason when several come at once.
    if (watched[0].revents & POLLIN) {
      signalfd_siginfo info{};
      if (read(signalFd_, &info, sizeof info) == sizeof info)
        return strsignal(static_cast<int>(info.ssi_signo));
      return "a signal";
    }
    // The counter is not read back, so any later Wait also returns at once.
    if (watched[1].revents & POLLIN) return "asked to stop";
    // Any event counts, since a closed pipe may report POLLHUP without POLLIN.
    if (count == 3 && watched[2].revents) {
      // Whatever comes on standard input is read and ignored; only its end matters.
      char buffer[256];
      ssize_t got = read(STDIN_FILENO, buffer, sizeof buffer);
      if (got == 0 || (got < 0 && errno != EINTR && errno != EAGAIN)) return "standard input closed";
    }
  }
}

// The eventfd keeps the count, so a request made before Wait starts is not lost.
void StopWaiter::RequestStop() {
  uint64_t one = 1;
  // A failed write can only mean the counter is full, which already wakes Wait.
  [[maybe_unused]] ssize_t written = write(wakeFd_, &one, sizeof one);
}

}  // namespace devserver
