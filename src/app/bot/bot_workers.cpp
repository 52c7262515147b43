/*
 * Plays a batch of games, either in the calling process or spread over forked workers. Each worker
 * plays its share and writes the raw results into a pipe of its own; the parent polls the pipes,
 * puts the bytes back together, waits for the workers to exit and sorts by game number. Workers
 * get the batch through the fork itself, so nothing is sent to them. Errors travel up as text, and
 * nullopt means success.
 */
#include "app/bot/bot_workers.h"

#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>

#include "app/sim/temporary_data_folder.h"

namespace app {

namespace {

// The seed comes from the batch seed, the level and the game number, so it does not depend on
// which worker plays the game.
BotGameResult PlayOne(const BotBatch& batch, int32_t game) {
  BotGameResult result = PlayBotGame({.seed = BotGameSeed(batch.seed, batch.level, game),
                                      .policy = batch.policy,
                                      .skipIdleFrames = batch.skipIdleFrames,
                                      .onBoardBuilt = nullptr});
  result.game = game;
  return result;
}

// A pipe may take just part of the data, or a signal may interrupt the write, so this goes on
// until all bytes are out.
bool WriteAll(int fd, const void* data, size_t size) {
  const char* bytes = static_cast<const char*>(data);
  while (size > 0) {
    ssize_t written = ::write(fd, bytes, size);
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return false;
    bytes += written;
    size -= static_cast<size_t>(written);
  }
  return true;
}

// The worker's whole life: its own data folder, its share of the games, each sent at once.
[[noreturn]] void RunWorker(const BotBatch& batch, int32_t worker, int fd) {
  int code = 0;
  {
    // Sits in an inner block so that its destructor runs before _exit, which runs none.
    TemporaryDataFolder folder;
    if (folder.Create()) {
      code = 1;
    } else {
      // Workers share the games by stride: with 3 of them, worker 1 plays games 1, 4, 7 and so on.
      for (int32_t game = worker; game < batch.games; game += batch.threads) {
        BotGameResult result = PlayOne(batch, game);
        // The struct crosses as raw bytes, which works because both ends are the same program; a
        // string or pointer in BotGameResult would mean nothing to the parent.
        if (!WriteAll(fd, &result, sizeof result)) {
          code = 1;
          break;
        }
      }
    }
  }
  ::close(fd);
  // No exit handlers: they belong to the parent (its buffers, its temporary folder).
  ::_exit(code);
}

struct Worker {
  pid_t pid = -1;
  int fd = -1;
  std::string pending;  // bytes of a result not yet complete
};

std::optional<std::string> StartWorkers(const BotBatch& batch, std::vector<Worker>& workers) {
  std::fflush(nullptr);  // a child must not write the parent's buffered output again
  for (int32_t w = 0; w < batch.threads; ++w) {
    int fds[2];
    if (::pipe(fds) != 0) return std::string("cannot make a pipe: ") + std::strerror(errno);
    pid_t pid = ::fork();
    if (pid < 0) return std::string("cannot start a worker: ") + std::strerror(errno);
    if (pid == 0) {
      ::close(fds[0]);
      // The fork also copied the read ends of the earlier workers' pipes, which this child has no
      // use for.
      for (const Worker& other : workers) ::close(other.fd);
      RunWorker(batch, w, fds[1]);
    }
    ::close(fds[1]);
    // The parent has closed its write end before the next fork, so this worker holds the sole one,
    // and its exit is what ends the stream.
    workers.push_back({.pid = pid, .fd = fds[0], .pending = {}});
  }
  return std::nullopt;
}

// Reads what is there; false at the end of the worker's output.
bool Drain(Worker& worker, std::vector<BotGameResult>& results, const std::function<void()>& onGame) {
  char buffer[4096];
  ssize_t got = ::read(worker.fd, buffer, sizeof buffer);
  // An interrupted read is not the end; the next poll reports the pipe again.
  if (got < 0 && errno == EINTR) return true;
  if (got <= 0) return false;
  worker.pending.append(buffer, static_cast<size_t>(got));
  // A read can stop in the middle of a result. If one took 60 bytes, 4096 bytes would give 68
  // results and leave 16 bytes pending for the next read.
  while (worker.pending.size() >= sizeof(BotGameResult)) {
    BotGameResult result;
    std::memcpy(&result, worker.pending.data(), sizeof result);
    worker.pending.erase(0, sizeof result);
    results.push_back(result);
    if (onGame) onGame();
  }
  return true;
}

std::optional<std::string> CollectFromWorkers(const BotBatch& batch, std::vector<Worker>& workers,
                                              std::vector<BotGameResult>& results,
                                              const std::function<void()>& onGame) {
  std::vector<pollfd> open;
  // open[w] and workers[w] must keep the same index, as the loop below pairs them.
  for (const Worker& worker : workers) open.push_back({.fd = worker.fd, .events = POLLIN, .revents = 0});
  size_t running = workers.size();
  while (running > 0) {
    if (::poll(open.data(), open.size(), -1) < 0) {
      if (errno == EINTR) continue;
      return std::string("waiting for the workers failed: ") + std::strerror(errno);
    }
    for (size_t w = 0; w < open.size(); ++w) {
      // Tests for any event, not just POLLIN, since a closed pipe may report a hang-up alone.
      // Finished pipes have fd -1, which poll skips.
      if (open[w].fd < 0 || open[w].revents == 0) continue;
      if (!Drain(workers[w], results, onGame)) {
        ::close(open[w].fd);
        open[w].fd = workers[w].fd = -1;
        --running;
      }
    }
  }
  bool failed = false;
  for (Worker& worker : workers) {
    int status = 0;
    ::waitpid(worker.pid, &status, 0);
    failed = failed || !WIFEXITED(status) || WEXITSTATUS(status) != 0;
  }
  // The exit codes and the count are both checked, so a shortfall is reported even when each
  // worker exits with 0.
  if (failed || static_cast<int32_t>(results.size()) != batch.games)
    return "a worker stopped before it had played all of its games";
  return std::nullopt;
}

}  // namespace

std::optional<std::string> PlayBatch(const BotBatch& batch, std::vector<BotGameResult>& results,
                                     const std::function<void()>& onGame) {
  results.clear();
  results.reserve(static_cast<size_t>(std::max(batch.games, 0)));
  // No more workers than games: 8 threads for 3 games become 3, and 0 threads or an empty batch
  // become 1.
  int32_t threads = std::clamp(batch.threads, 1, std::max(batch.games, 1));
  if (threads == 1) {
    for (int32_t game = 0; game < batch.games; ++game) {
      results.push_back(PlayOne(batch, game));
      if (onGame) onGame();
    }
    return std::nullopt;
  }
  // StartWorkers takes the number of workers from `threads` and RunWorker its stride, so both get
  // the clamped value.
  BotBatch shared = batch;
  shared.threads = threads;
  std::vector<Worker> workers;
  if (std::optional<std::string> problem = StartWorkers(shared, workers)) {
    // Without all workers the batch cannot be completed, so those already started are killed, then
    // waited for so that no zombies remain.
    for (Worker& worker : workers) {
      ::close(worker.fd);
      ::kill(worker.pid, SIGKILL);
      ::waitpid(worker.pid, nullptr, 0);
    }
    return problem;
  }
  if (std::optional<std::string> problem = CollectFromWorkers(shared, workers, results, onGame))
    return problem;
  // Results arrive in an order that depends on timing; sorting gives the same order as playing in
  // one process.
  std::sort(results.begin(), results.end(),
            [](const BotGameResult& a, const BotGameResult& b) { return a.game < b.game; });
  return std::nullopt;
}

}  // namespace app
