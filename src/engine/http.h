#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

// How a transfer ended, in the terms callers judge by.
enum class HttpResult {
  Success,              // an answer below 400
  ConnectionError,      // no answer: refused, unresolved, TLS failure, time-out, stall
  ProtocolError,        // the server answered 400 or above
  DataProcessingError,  // an answer that could not be read (bad encoding, file not writable)
};

using HttpHeaders = std::vector<std::pair<std::string, std::string>>;

struct HttpRequest {
  std::string method = "GET";
  std::string url;
  HttpHeaders headers;
  std::string body;               // sent raw, as is
  bool acceptCompressed = false;  // ask for and unpack gzip and deflate
  std::string userAgent;
  // When set, the body goes into this file (through a temporary sibling, renamed at the end)
  // instead of into the response.
  std::string downloadFile;
  // Progress of the body, 0 to 1 (main thread; -1 while the size is unknown).
  std::function<void(double fraction)> onProgress;
};

struct HttpResponse {
  HttpResult result = HttpResult::ConnectionError;
  long status = 0;  // 0 when no answer came
  std::string body;
  std::string error;    // what went wrong: the client's message, or the answer's status line
  HttpHeaders headers;  // the answer's headers, names in lower case
  bool stalled = false;

  // The first header of that name (lower case), or nothing.
  std::optional<std::string> Header(std::string_view lowerName) const;
};

// Time-outs and trust of every transfer.
struct HttpClientOptions {
  double connectTimeoutSeconds = 10;
  // A transfer that moves no byte for this long fails: no caller can hang on a dead peer.
  double stallTimeoutSeconds = 15;
  std::string caFile;  // extra trusted certificates (PEM); empty: the system's
  // Refuse every host but this machine: a headless run then never depends on the machine's
  // network or name service.
  bool loopbackOnly = false;
};

// The one HTTP client (libcurl). Transfers run on one network thread, so a frame never
// waits for the network; results come back through OutsideWork, on the main thread, in the
// order the transfers were started. TLS peer and host verification are always on; plain
// http:// is allowed only to loopback hosts.
class Http {
 public:
  using Handle = uint64_t;

  static void Configure(HttpClientOptions options);
  static HttpClientOptions Options();

  // Main thread. Starts a transfer; `done` runs exactly once on the main thread at the start
  // of a later frame (never within this call), unless the transfer is cancelled first.
  static Handle Send(HttpRequest request, std::function<void(const HttpResponse&)> done);
  // Main thread. Ends a transfer without calling its `done`.
  static void Cancel(Handle handle);
  // Any thread; blocks the caller until the transfer ends.
  static HttpResponse SendBlocking(const HttpRequest& request);

  // Why the client refuses the address, or nothing when it may be sent.
  static std::optional<std::string> CheckAddress(std::string_view url);
  // Whether the address names this machine (127.0.0.0/8, ::1 or localhost).
  static bool IsLoopbackAddress(std::string_view url);
  // The host part of an address ("https://a.b:8/x" -> "a.b").
  static std::string HostOf(std::string_view url);
};

}  // namespace engine
