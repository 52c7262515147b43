#pragma once

// Crash tests: a child process writes version after version and reports each finished one
// through a pipe; the parent kills it at a chosen moment and learns the last version reported.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <functional>

namespace crumblix_test {

// Called by the child after each complete write. Four bytes are below PIPE_BUF, so each
// report arrives whole.
inline void ReportVersion(int reportPipe, int32_t version) {
  if (::write(reportPipe, &version, sizeof version) != sizeof version) _exit(2);
}

// Forks a child running `writeVersions(reportPipe)` (it must never return), kills it after
// `delayMicros` and returns the last version it reported, or `lastKnown` if none.
inline int32_t RunUntilKilled(const std::function<void(int reportPipe)>& writeVersions, unsigned delayMicros,
                              int32_t lastKnown) {
  int reports[2];
  if (pipe(reports) != 0) {
    ADD_FAILURE() << "pipe failed";
    return lastKnown;
  }
  pid_t child = fork();
  if (child == 0) {
    close(reports[0]);
    writeVersions(reports[1]);
    _exit(4);
  }
  close(reports[1]);
  usleep(delayMicros);
  kill(child, SIGKILL);
  int status = 0;
  waitpid(child, &status, 0);
  EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the writer ended early: " << status;
  int32_t last = lastKnown;
  int32_t report;
  while (read(reports[0], &report, sizeof report) == sizeof report) last = report;
  close(reports[0]);
  return last;
}

}  // namespace crumblix_test
