/*
 * Starts the development server as a child process, learns its address and ends it again. The
 * constructor prepares a temporary folder, spawns the binary with pipes on standard input and
 * output, and reads one JSON line that gives the port and URL. After that the test talks to the
 * server over the network, while Requests and ErrorOutput read the files it writes. Stop and
 * WaitForExit share pid_ and exitCode_: once the child has been reaped, pid_ is -1 and the stored
 * code answers later calls.
 */
#include "support/devserver_process.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <optional>
#include <sstream>
#include <thread>

// Passed to posix_spawn so that the server inherits the test's environment. POSIX leaves this
// declaration to the program.
extern char** environ;

namespace test_support {

namespace {

// Generous: sanitizer builds are slow to start.
constexpr std::chrono::seconds kStartTimeout{20};
// Stop can spend this twice, once after SIGTERM and once after SIGKILL.
constexpr std::chrono::seconds kStopTimeout{10};

// A file that does not exist gives empty text, so a log not yet created reads as no requests.
std::string ReadWholeFile(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  std::stringstream text;
  text << file.rdbuf();
  return text.str();
}

// Waits for `pid` up to `timeout`; its exit code, -1 if killed by a signal, or nothing if
// it is still running.
std::optional<int> WaitFor(pid_t pid, std::chrono::milliseconds timeout) {
  auto end = std::chrono::steady_clock::now() + timeout;
  while (true) {
    int status = 0;
    // A result equal to pid also reaps the child, after which the number may be reused and must
    // not be signalled or waited for again.
    pid_t done = waitpid(pid, &status, WNOHANG);
    if (done == pid) return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    if (done < 0) return -1;
    // Checked after waitpid, so even a timeout of zero looks at the child once.
    if (std::chrono::steady_clock::now() >= end) return std::nullopt;
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
}

// Reads from `fd` until the first newline; empty when the stream ends or time runs out.
std::string ReadFirstLine(int fd, std::chrono::steady_clock::time_point end) {
  std::string line;
  while (line.find('\n') == std::string::npos) {
    // Worked out anew in each round, so output arriving in small pieces cannot stretch the wait
    // past end.
    auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - std::chrono::steady_clock::now());
    if (left.count() <= 0) return {};
    pollfd watch{fd, POLLIN, 0};
    // A timeout or an interrupting signal goes round again, and the check above decides whether
    // time is left.
    if (poll(&watch, 1, static_cast<int>(left.count())) <= 0) continue;
    char buffer[256];
    ssize_t got = read(fd, buffer, sizeof buffer);
    if (got <= 0) return {};
    line.append(buffer, static_cast<size_t>(got));
  }
  return line.substr(0, line.find('\n'));
}

}  // namespace

DevserverProcess::DevserverProcess(const std::string& binary, DevserverOptions options) {
  std::string pattern = (std::filesystem::temp_directory_path() / "crumblix-devserver-XXXXXX").string();
  // mkdtemp replaces the XXXXXX in place, so pattern holds the real folder name afterwards.
  if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
  folder_ = pattern;
  logFile_ = folder_ / "requests.jsonl";
  errorFile_ = folder_ / "stderr.txt";

  std::vector<std::string> arguments = {binary, "--log", logFile_.string(), "--exit-on-stdin-close"};
  if (!options.script.empty()) {
    std::filesystem::path script = folder_ / "script.json";
    // The temporary stream closes at the end of this statement, so the script is fully written
    // before the server starts.
    std::ofstream(script, std::ios::binary) << options.script;
    arguments.insert(arguments.end(), {"--script", script.string()});
  }
  if (options.tls) {
    caFile_ = folder_ / "ca.pem";
    arguments.insert(arguments.end(), {"--tls", "--ca-out", caFile_.string()});
  }
  arguments.insert(arguments.end(), options.extraArguments.begin(), options.extraArguments.end());
  std::vector<char*> argv;
  // These pointers lead into the strings of arguments, which must not change until posix_spawn has
  // returned.
  for (auto& argument : arguments) argv.push_back(argument.data());
  argv.push_back(nullptr);

  // Close-on-exec everywhere, so no other child (another server of the same test) holds
  // this server's standard input open.
  int input[2], output[2];
  if (pipe2(input, O_CLOEXEC) != 0) throw std::runtime_error("pipe failed");
  if (pipe2(output, O_CLOEXEC) != 0) {
    close(input[0]);
    close(input[1]);
    throw std::runtime_error("pipe failed");
  }
  posix_spawn_file_actions_t files;
  posix_spawn_file_actions_init(&files);
  // The copies made by dup2 do not carry close-on-exec, so the child keeps these two ends and
  // loses the original descriptors.
  posix_spawn_file_actions_adddup2(&files, input[0], STDIN_FILENO);
  posix_spawn_file_actions_adddup2(&files, output[1], STDOUT_FILENO);
  posix_spawn_file_actions_addopen(&files, STDERR_FILENO, errorFile_.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                   0644);
  posix_spawnattr_t attributes;
  posix_spawnattr_init(&attributes);
  sigset_t none, defaults;
  sigemptyset(&none);
  sigemptyset(&defaults);
  sigaddset(&defaults, SIGTERM);
  sigaddset(&defaults, SIGINT);
  sigaddset(&defaults, SIGPIPE);
  // Blocked and ignored signals pass on to a new program. Clearing the mask and restoring the
  // defaults lets SIGTERM reach the server whatever the test runner has set.
  posix_spawnattr_setsigmask(&attributes, &none);
  posix_spawnattr_setsigdefault(&attributes, &defaults);
  posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);
  int spawned = posix_spawn(&pid_, binary.c_str(), &files, &attributes, argv.data(), environ);
  posix_spawn_file_actions_destroy(&files);
  posix_spawnattr_destroy(&attributes);
  close(input[0]);
  // With this copy still open, ReadFirstLine would not see the end of the stream when the server
  // dies early and would wait out the full timeout.
  close(output[1]);
  stdinPipe_ = input[1];
  if (spawned != 0) {
    close(output[0]);
    close(stdinPipe_);
    // The destructor does not run when a constructor throws, so the pipes and the folder are
    // released by hand.
    std::filesystem::remove_all(folder_);
    throw DevserverStartError("cannot start " + binary, -1, "");
  }

  std::string line = ReadFirstLine(output[0], std::chrono::steady_clock::now() + kStartTimeout);
  close(output[0]);
  // Exceptions are off, so empty or broken text gives a value that is not an object. A timeout, an
  // early exit and a malformed line thus share the branch below.
  nlohmann::json where = nlohmann::json::parse(line, nullptr, false);
  if (!where.is_object() || !where.contains("port") || !where.contains("url")) {
    // The server is stopped first so that its error text is complete, and that text is read before
    // the folder goes.
    int exitCode = Stop();
    std::string errors = ErrorOutput();
    std::filesystem::remove_all(folder_);
    throw DevserverStartError(
        "crumblix-devserver did not start (exit " + std::to_string(exitCode) + "): " + errors, exitCode,
        errors);
  }
  port_ = where["port"].get<int>();
  url_ = where["url"].get<std::string>();
}

DevserverProcess::~DevserverProcess() {
  int exitCode = Stop();
  if (exitCode != 0) {
    // A sanitizer report or any other complaint would otherwise vanish with the folder.
    std::fprintf(stderr, "crumblix-devserver ended with %d:\n%s\n", exitCode, ErrorOutput().c_str());
  }
  std::error_code ignored;
  // The overload with an error code does not throw on a file system error, which in a destructor
  // would end the test program.
  std::filesystem::remove_all(folder_, ignored);
}

// Reads the whole log again at each call. A finished line that is not JSON makes parse throw.
std::vector<nlohmann::json> DevserverProcess::Requests() const {
  std::vector<nlohmann::json> requests;
  std::istringstream lines(ReadWholeFile(logFile_));
  std::string line;
  // A line still being written has no newline yet; it is left for the next call.
  while (std::getline(lines, line) && !lines.eof()) requests.push_back(nlohmann::json::parse(line));
  return requests;
}

std::string DevserverProcess::ErrorOutput() const {
  return ReadWholeFile(errorFile_);
}

void DevserverProcess::CloseStandardInput() {
  if (stdinPipe_ >= 0) close(stdinPipe_);
  // The mark stops a second call from closing a descriptor number that has since been given to
  // something else.
  stdinPipe_ = -1;
}

std::optional<int> DevserverProcess::WaitForExit(std::chrono::milliseconds timeout) {
  if (pid_ > 0) {
    std::optional<int> exitCode = WaitFor(pid_, timeout);
    if (!exitCode) return std::nullopt;
    exitCode_ = *exitCode;
    pid_ = -1;
  }
  return exitCode_;
}

int DevserverProcess::Stop() {
  if (pid_ > 0) {
    kill(pid_, SIGTERM);
    if (!WaitForExit(kStopTimeout)) {
      kill(pid_, SIGKILL);
      WaitForExit(kStopTimeout);
    }
  }
  // Closed after the wait, so during a normal stop the server reacts to SIGTERM and not to the end
  // of its input.
  CloseStandardInput();
  return exitCode_;
}

}  // namespace test_support
