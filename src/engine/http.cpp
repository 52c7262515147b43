/*
 * Performs HTTP requests, either on the calling thread or on one shared network thread. Send
 * stores the callback under a new handle, opens an OutsideWork ticket and queues an order; the
 * network thread runs the transfer and finishes the ticket with a delivery that looks the callback
 * up again. Cancel removes the callback first, so a delivery already on its way finds nothing to
 * call. Both ways of sending check the address before a transfer is created. Send and Cancel
 * belong on the main thread, because the handle counter and the callback table have no lock.
 */
#include "engine/http.h"

#include <curl/curl.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <deque>
#include <filesystem>
#include <memory>
#include <mutex>
#include <thread>
#include <unordered_map>

#include "engine/http_transfer.h"
#include "engine/outside_work.h"

namespace engine {

namespace {

std::mutex& OptionsLock() {
  static std::mutex lock;
  return lock;
}

HttpClientOptions& SharedOptions() {
  static HttpClientOptions options;
  return options;
}

// What the main thread asks the network thread to do.
using Delivery = std::function<void(HttpResponse)>;

constexpr long kConnectionsPerHost = 8;

// Starts and cancels share one type and one queue, so a cancel cannot overtake the start it refers
// to.
struct Order {
  Http::Handle handle;
  OutsideWork::Ticket ticket;
  std::unique_ptr<HttpTransfer> transfer;  // none: cancel `handle`
  Delivery deliver;                        // main thread, with the response
};

// Runs the transfers of Http::Send: one libcurl multi handle, driven by one thread.
class NetworkThread {
 public:
  static NetworkThread& Instance() {
    static NetworkThread thread;
    return thread;
  }

  void Start(Http::Handle handle, OutsideWork::Ticket ticket, std::unique_ptr<HttpTransfer> transfer,
             Delivery deliver) {
    Enqueue({handle, ticket, std::move(transfer), std::move(deliver)});
  }
  // The ticket is left at 0 because TakeOrders finishes the one kept with the running transfer.
  void Cancel(Http::Handle handle) { Enqueue({handle, 0, nullptr, nullptr}); }

  ~NetworkThread() {
    stopping_ = true;
    // Wakes the poll, which could otherwise sleep for up to a second before the flag is seen.
    curl_multi_wakeup(multi_);
    if (thread_.joinable()) thread_.join();
    // Only after the join may this thread touch running_. Each easy handle leaves the multi handle
    // before its transfer is freed, and the multi handle goes last.
    for (auto& [handle, running] : running_) curl_multi_remove_handle(multi_, running.transfer->easy());
    running_.clear();
    curl_multi_cleanup(multi_);
  }

 private:
  struct Running {
    OutsideWork::Ticket ticket;
    std::unique_ptr<HttpTransfer> transfer;
    Delivery deliver;
  };

  NetworkThread() : multi_(curl_multi_init()) {
    // More transfers to one host wait for one of its connections, which are kept and reused:
    // a burst of requests neither floods a server nor pays a handshake each.
    curl_multi_setopt(multi_, CURLMOPT_MAX_HOST_CONNECTIONS, kConnectionsPerHost);
    // Started in the body, not the initializer list, because Loop uses members declared after
    // thread_.
    thread_ = std::thread([this] { Loop(); });
  }

  void Enqueue(Order order) {
    {
      std::lock_guard<std::mutex> guard(lock_);
      orders_.push_back(std::move(order));
    }
    // The one multi call that libcurl allows from another thread while the loop is using the
    // handle.
    curl_multi_wakeup(multi_);
  }

  void Loop() {
    while (!stopping_) {
      TakeOrders();
      int stillRunning = 0;
      curl_multi_perform(multi_, &stillRunning);
      CollectFinished();
      // Comes after CollectFinished, so a transfer that has just completed is not reported as
      // timed out.
      CollectStalled();
      // Short polls while transfers run, so that stalls are noticed within a tenth of a second.
      curl_multi_poll(multi_, nullptr, 0, running_.empty() ? 1000 : 50, nullptr);
    }
  }

  void TakeOrders() {
    std::deque<Order> orders;
    {
      std::lock_guard<std::mutex> guard(lock_);
      // Takes the whole queue at once, so senders are not held up by the libcurl calls below.
      orders.swap(orders_);
    }
    for (Order& order : orders) {
      if (order.transfer) {
        // The easy handle stays valid when the transfer moves into running_, since only the owning
        // pointer moves.
        curl_multi_add_handle(multi_, order.transfer->easy());
        running_.emplace(order.handle,
                         Running{order.ticket, std::move(order.transfer), std::move(order.deliver)});
        continue;
      }
      auto found = running_.find(order.handle);
      if (found == running_.end()) continue;  // already over; its delivery is skipped
      curl_multi_remove_handle(multi_, found->second.transfer->easy());
      // No delivery is passed, as Http::Cancel has already dropped the callback; the ticket still
      // has to be closed.
      OutsideWork::Finish(found->second.ticket, {});
      running_.erase(found);
    }
  }

  void CollectFinished() {
    int left = 0;
    while (CURLMsg* message = curl_multi_info_read(multi_, &left)) {
      if (message->msg != CURLMSG_DONE) continue;
      // The table is keyed by our handle while libcurl reports its own, hence the linear search.
      auto found = std::find_if(running_.begin(), running_.end(), [message](const auto& entry) {
        return entry.second.transfer->easy() == message->easy_handle;
      });
      // The result is copied out as an argument, because removing the easy handle inside Complete
      // invalidates the message.
      if (found != running_.end()) Complete(found, message->data.result);
    }
  }

  void CollectStalled() {
    for (auto it = running_.begin(); it != running_.end();) {
      // Complete erases the entry, which invalidates only that iterator, so the next one is taken
      // beforehand.
      auto next = std::next(it);
      if (it->second.transfer->Stalled()) Complete(it, CURLE_OPERATION_TIMEDOUT);
      it = next;
    }
  }

  // Ends a transfer with a response, whether it succeeded, failed or stalled. The response is
  // built before the erase destroys the transfer, and `entry` is invalid on return.
  void Complete(std::unordered_map<Http::Handle, Running>::iterator entry, CURLcode code) {
    Running& running = entry->second;
    curl_multi_remove_handle(multi_, running.transfer->easy());
    HttpResponse response = running.transfer->Finish(code);
    OutsideWork::Finish(running.ticket, [deliver = std::move(running.deliver),
                                         response = std::move(response)] { deliver(response); });
    running_.erase(entry);
  }

  CURLM* multi_;
  std::thread thread_;
  // Atomic because the destructor sets it while the loop thread reads it.
  std::atomic<bool> stopping_{false};
  // Guards orders_ only.
  std::mutex lock_;
  std::deque<Order> orders_;
  // Used by the network thread alone until it is joined, so it needs no lock.
  std::unordered_map<Http::Handle, Running> running_;
};

// Main thread only: the callbacks of transfers not yet delivered, by handle.
std::unordered_map<Http::Handle, std::function<void(const HttpResponse&)>>& Waiting() {
  static std::unordered_map<Http::Handle, std::function<void(const HttpResponse&)>> waiting;
  return waiting;
}

Http::Handle NextHandle() {
  static Http::Handle next = 1;
  return next++;
}

std::string Lower(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return text;
}

std::optional<std::string> CheckAllowed(std::string_view url) {
  if (auto refused = Http::CheckAddress(url)) return refused;
  // Applies to https as well: with loopbackOnly set, an https address on another host passes
  // CheckAddress but is refused here.
  if (Http::Options().loopbackOnly && !Http::IsLoopbackAddress(url))
    return "this run reaches no host but this machine (give a backend on this machine)";
  return std::nullopt;
}

}  // namespace

std::optional<std::string> HttpResponse::Header(std::string_view lowerName) const {
  for (const auto& [name, value] : headers)
    if (name == lowerName) return value;
  return std::nullopt;
}

void Http::Configure(HttpClientOptions options) {
  std::lock_guard<std::mutex> guard(OptionsLock());
  SharedOptions() = std::move(options);
}

HttpClientOptions Http::Options() {
  // The caller gets a copy made under the lock, so a later Configure cannot change it midway.
  std::lock_guard<std::mutex> guard(OptionsLock());
  return SharedOptions();
}

Http::Handle Http::Send(HttpRequest request, std::function<void(const HttpResponse&)> done) {
  Handle handle = NextHandle();
  OutsideWork::Ticket ticket = OutsideWork::Begin();
  Waiting()[handle] = std::move(done);
  auto deliver = [handle](HttpResponse response) {
    auto found = Waiting().find(handle);
    if (found == Waiting().end()) return;  // cancelled
    auto callback = std::move(found->second);
    // Moved out and erased before the call, so the callback may itself Send or Cancel without
    // disturbing this entry.
    Waiting().erase(found);
    if (callback) callback(response);
  };
  if (auto refused = CheckAllowed(request.url)) {
    HttpResponse response;
    response.error = *refused;
    // A refused address is delivered by the same route as a finished transfer, so the caller still
    // gets a handle, and a response with `error` set unless it cancels first.
    OutsideWork::Finish(ticket, [deliver, response] { deliver(response); });
    return handle;
  }
  // Taken out before the request is moved into the transfer.
  auto progress = std::move(request.onProgress);
  auto transfer = std::make_unique<HttpTransfer>(std::move(request), Options());
  if (progress) {
    transfer->OnProgress([ticket, handle, progress](double fraction) {
      OutsideWork::Post(ticket, [handle, progress, fraction] {
        // Progress that arrives after a cancel or after the delivery is dropped, since the handle
        // is gone from Waiting by then.
        if (Waiting().count(handle)) progress(fraction);
      });
    });
  }
  NetworkThread::Instance().Start(handle, ticket, std::move(transfer), deliver);
  return handle;
}

void Http::Cancel(Handle handle) {
  // A handle already delivered or cancelled is no longer in Waiting, so a repeated cancel queues
  // nothing.
  if (Waiting().erase(handle) > 0) NetworkThread::Instance().Cancel(handle);
}

HttpResponse Http::SendBlocking(const HttpRequest& request) {
  if (auto refused = CheckAllowed(request.url)) {
    HttpResponse response;
    response.error = *refused;
    return response;
  }
  // Runs on the calling thread and blocks it, with no handle, ticket or callback, so Cancel cannot
  // reach it.
  HttpTransfer transfer(request, Options());
  return transfer.RunHere();
}

std::string Http::HostOf(std::string_view url) {
  std::string host;
  CURLU* parsed = curl_url();
  // An address that does not parse gives an empty host, which CheckAddress refuses for https and
  // IsLoopbackAddress does not match.
  if (curl_url_set(parsed, CURLUPART_URL, std::string(url).c_str(), 0) == CURLUE_OK) {
    char* part = nullptr;
    if (curl_url_get(parsed, CURLUPART_HOST, &part, 0) == CURLUE_OK) host = part;
    curl_free(part);
  }
  curl_url_cleanup(parsed);
  return Lower(host);
}

bool Http::IsLoopbackAddress(std::string_view url) {
  std::string host = HostOf(url);
  // libcurl keeps the brackets around an IPv6 host.
  if (host == "localhost" || host == "[::1]") return true;
  // 127.0.0.0/8, written as four decimal numbers
  int parts[4];
  char end = 0;
  if (std::sscanf(host.c_str(), "%d.%d.%d.%d%c", &parts[0], &parts[1], &parts[2], &parts[3], &end) != 4)
    return false;
  return parts[0] == 127 && std::all_of(parts, parts + 4, [](int part) { return part >= 0 && part <= 255; });
}

std::optional<std::string> Http::CheckAddress(std::string_view url) {
  std::string lower = Lower(std::string(url.substr(0, std::min<size_t>(url.size(), 8))));
  if (lower.starts_with("https://")) {
    if (HostOf(url).empty()) return "the address has no host";
    return std::nullopt;
  }
  if (lower.starts_with("http://")) {
    if (IsLoopbackAddress(url)) return std::nullopt;
    return "plain http is allowed only to this machine; use https";
  }
  return "only http and https addresses can be requested";
}

}  // namespace engine
