// crumblix-devserver: a local stand-in of the partner backend for tests and development.
// The first line on standard output says where it listens; nothing else goes there.
#include <httplib.h>
#include <signal.h>
#include <sys/socket.h>

#include <atomic>
#include <cstdio>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <sstream>
#include <thread>

#include "answer_book.h"
#include "bundle_credentials.h"
#include "certificate_maker.h"
#include "connection_watch.h"
#include "devserver_options.h"
#include "engine/resources.h"
#include "request_handler.h"
#include "request_log.h"
#include "script.h"
#include "stop_waiter.h"

namespace devserver {

namespace {

constexpr const char* kHost = "127.0.0.1";
// Stalled answers hold a thread each, so there are more than the library's default.
constexpr size_t kServerThreads = 32;

void Complain(const std::string& message) {
  std::fprintf(stderr, "crumblix-devserver: %s\n", message.c_str());
}

std::optional<std::string> ReadFile(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  if (!file) return std::nullopt;
  std::stringstream text;
  text << file.rdbuf();
  return text.str();
}

// The script's credentials, else the game's own from the settings bundle.
std::optional<backend::BasicCredentials> ChooseCredentials(const Script& script,
                                                           const DevserverOptions& options,
                                                           std::string* error) {
  if (script.credentials) return script.credentials;
  std::optional<std::filesystem::path> resources;
  if (!options.resources.empty()) {
    resources = options.resources;
  } else {
    std::error_code ignored;
    resources = engine::Resources::Locate(std::filesystem::read_symlink("/proc/self/exe", ignored));
  }
  if (!resources) {
    *error = "no resources folder found (pass --resources DIR)";
    return std::nullopt;
  }
  return BundleCredentials(*resources, error);
}

// Only SO_REUSEADDR: the library's default also sets SO_REUSEPORT, which would let two
// servers share a fixed port silently.
void ReuseAddressOnly(socket_t socket) {
  int yes = 1;
  setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
}

int Run(int argc, char** argv) {
  DevserverOptions options;
  if (auto exitCode = ParseCommandLine(argc, argv, options)) return *exitCode;
  // Blocks the stop signals before any thread starts, so every thread inherits that.
  StopWaiter stopWaiter(options.exitOnStdinClose);
  if (!stopWaiter.setupError().empty()) {
    Complain(stopWaiter.setupError());
    return kExitFailure;
  }
  // Clients that hang up mid-answer must not kill the server.
  signal(SIGPIPE, SIG_IGN);

  Script script;
  if (!options.scriptFile.empty()) {
    std::optional<std::string> text = ReadFile(options.scriptFile);
    if (!text) {
      Complain("cannot read the script " + options.scriptFile);
      return kExitBadArguments;
    }
    std::string error;
    std::optional<Script> parsed = ParseScript(*text, &error);
    if (!parsed) {
      Complain("bad script " + options.scriptFile + ": " + error);
      return kExitBadArguments;
    }
    script = std::move(*parsed);
  }
  std::error_code ignored;
  if (!options.resources.empty() && !std::filesystem::is_directory(options.resources, ignored)) {
    Complain("the resources folder " + options.resources + " does not exist");
    return kExitBadArguments;
  }
  std::string credentialsError;
  std::optional<backend::BasicCredentials> credentials =
      ChooseCredentials(script, options, &credentialsError);
  if (!credentials) Complain("no credentials (" + credentialsError + "); authenticated paths answer 401");

  RequestLog log;
  if (!options.logFile.empty()) {
    if (auto error = log.Open(options.logFile)) {
      Complain(*error);
      return kExitBadArguments;
    }
  }

  std::unique_ptr<httplib::Server> server;
  std::optional<TlsIdentity> identity;
  if (options.tls) {
    std::string error;
    identity = MakeTlsIdentity(&error);
    if (!identity) {
      Complain("cannot make the TLS certificates: " + error);
      return kExitFailure;
    }
    std::ofstream caFile(options.caOut, std::ios::binary | std::ios::trunc);
    caFile << identity->CaPem();
    caFile.close();
    if (!caFile) {
      Complain("cannot write the certificate authority to " + options.caOut);
      return kExitBadArguments;
    }
    server = std::make_unique<httplib::SSLServer>(identity->server.get(), identity->serverKey.get());
  } else {
    server = std::make_unique<httplib::Server>();
  }
  if (!server->is_valid()) {
    Complain("the server could not be set up");
    return kExitFailure;
  }

  AnswerBook answers(std::move(script.paths));
  std::atomic<bool> stopping{false};
  RequestHandler handler(answers, log, credentials, stopping);
  handler.Install(*server);
  server->new_task_queue = [] { return new httplib::ThreadPool(kServerThreads); };
  server->set_socket_options(ReuseAddressOnly);
  // An answer goes out as headers and body in two writes: without this, the second waits for
  // the client's delayed acknowledgement, some 40 ms an answer.
  server->set_tcp_nodelay(true);

  int port = options.port;
  if (port == 0) {
    port = server->bind_to_any_port(kHost);
  } else if (!server->bind_to_port(kHost, port)) {
    port = -1;
  }
  if (port <= 0) {
    Complain("cannot listen on " + std::string(kHost) + ":" + std::to_string(options.port));
    return kExitFailure;
  }

  std::atomic<bool> listenerEnded{false};
  bool listenedWell = true;
  std::thread listener([&] {
    listenedWell = server->listen_after_bind();
    listenerEnded = true;
    stopWaiter.RequestStop();
  });
  // Clients are told where to connect only once connections are accepted; stopping before
  // that point would also be lost by the library.
  while (!server->is_running() && !listenerEnded) std::this_thread::sleep_for(std::chrono::milliseconds(1));

  nlohmann::ordered_json where;
  where["port"] = port;
  where["url"] = std::string(options.tls ? "https://" : "http://") + kHost + ":" + std::to_string(port);
  where["tls"] = options.tls;
  std::printf("%s\n", where.dump().c_str());
  std::fflush(stdout);

  stopWaiter.Wait();
  bool stoppedOnItsOwn = listenerEnded;
  stopping = true;
  server->stop();
  ShutDownClientConnections();
  listener.join();
  log.Close();
  if (stoppedOnItsOwn || !listenedWell) {
    Complain("the server stopped accepting connections");
    return kExitFailure;
  }
  return kExitOk;
}

}  // namespace

}  // namespace devserver

int main(int argc, char** argv) {
  return devserver::Run(argc, argv);
}
