#pragma once

#include <curl/curl.h>

#include <chrono>
#include <cstdio>
#include <functional>
#include <string>

#include "engine/http.h"

namespace engine {

// One libcurl transfer of a request: its easy handle set up with the client's options, the
// answer gathered as it arrives, and the judgement of how it ended. Used by the network
// thread (Http::Send) and by blocking sends on the caller's thread.
class HttpTransfer {
 public:
  HttpTransfer(HttpRequest request, const HttpClientOptions& options);
  ~HttpTransfer();
  HttpTransfer(const HttpTransfer&) = delete;
  HttpTransfer& operator=(const HttpTransfer&) = delete;

  CURL* easy() const { return easy_; }
  // Called on the transferring thread as the body arrives.
  void OnProgress(std::function<void(double fraction)> report) { onProgress_ = std::move(report); }
  // Connected, and no byte has moved for longer than the stall time-out since (marks the
  // transfer stalled). A transfer waiting for a free connection does not stall.
  bool Stalled();
  // The answer, once libcurl has ended the transfer with `code`.
  HttpResponse Finish(CURLcode code);
  // Runs the whole transfer on this thread.
  HttpResponse RunHere();

 private:
  static size_t OnBody(char* data, size_t size, size_t count, void* self);
  static size_t OnHeader(char* data, size_t size, size_t count, void* self);
  static int OnConnected(void* self, char* primaryAddress, char* localAddress, int primaryPort,
                         int localPort);
  static int OnTransferInfo(void* self, curl_off_t downTotal, curl_off_t downNow, curl_off_t upTotal,
                            curl_off_t upNow);
  void Touch() { lastActivity_ = std::chrono::steady_clock::now(); }
  void SetUp(const HttpClientOptions& options);
  bool KeepDownload(HttpResponse& response);
  // A download that did not end well leaves no file behind.
  void DropPartFile();

  HttpRequest request_;
  CURL* easy_ = nullptr;
  curl_slist* headerList_ = nullptr;
  char errorText_[CURL_ERROR_SIZE] = {};
  HttpResponse response_;
  std::string statusLine_;
  std::FILE* file_ = nullptr;
  std::string partFile_;
  bool writeFailed_ = false;
  bool stalled_ = false;
  bool connected_ = false;  // the stall clock runs from here; before, the connect time-out rules
  double stallSeconds_ = 0;
  std::chrono::steady_clock::time_point lastActivity_;
  curl_off_t lastDown_ = 0;
  curl_off_t lastUp_ = 0;
  std::function<void(double)> onProgress_;
};

}  // namespace engine
