/*
 * Carries one request through libcurl, from a configured handle to a judged HttpResponse. The
 * constructor hands libcurl raw pointers to this object, and the static callbacks cast them back
 * to gather headers and body and to note activity. Finish then weighs the result code against the
 * flags those callbacks left. It must run after libcurl has ended the transfer, and just once,
 * because it moves the gathered answer out.
 */
#include "engine/http_transfer.h"

#include <cctype>
#include <filesystem>
#include <mutex>
#include <system_error>

namespace engine {

namespace {

void InitializeCurlOnce() {
  static std::once_flag once;
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// Certificates of the system, kept beside a given CA file (libcurl's CA file alone would
// replace them).
constexpr const char* kSystemCertificates = "/etc/ssl/certs";

// Header lines arrive with their line ending, so " gzip\r\n" becomes "gzip". The casts matter
// because isspace is undefined for negative char values.
std::string Trim(std::string text) {
  while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.pop_back();
  size_t start = 0;
  while (start < text.size() && std::isspace(static_cast<unsigned char>(text[start]))) ++start;
  return text.substr(start);
}

bool IsDataError(CURLcode code) {
  return code == CURLE_WRITE_ERROR || code == CURLE_BAD_CONTENT_ENCODING || code == CURLE_FILESIZE_EXCEEDED;
}

}  // namespace

HttpTransfer::HttpTransfer(HttpRequest request, const HttpClientOptions& options)
    : request_(std::move(request)) {
  InitializeCurlOnce();
  easy_ = curl_easy_init();
  SetUp(options);
  Touch();
}

HttpTransfer::~HttpTransfer() {
  DropPartFile();
  curl_slist_free_all(headerList_);
  curl_easy_cleanup(easy_);
}

void HttpTransfer::SetUp(const HttpClientOptions& options) {
  curl_easy_setopt(easy_, CURLOPT_URL, request_.url.c_str());
  curl_easy_setopt(easy_, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(easy_, CURLOPT_FOLLOWLOCATION, 1L);
  // Plain http can start a transfer but can't be redirected to: a redirect to anything but https
  // ends it with an error.
  curl_easy_setopt(easy_, CURLOPT_REDIR_PROTOCOLS_STR, "https");
  curl_easy_setopt(easy_, CURLOPT_MAXREDIRS, 5L);
  curl_easy_setopt(easy_, CURLOPT_SSL_VERIFYPEER, 1L);
  curl_easy_setopt(easy_, CURLOPT_SSL_VERIFYHOST, 2L);
  if (!options.caFile.empty()) {
    curl_easy_setopt(easy_, CURLOPT_CAINFO, options.caFile.c_str());
    if (std::filesystem::is_directory(kSystemCertificates))
      curl_easy_setopt(easy_, CURLOPT_CAPATH, kSystemCertificates);
  }
  curl_easy_setopt(easy_, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(easy_, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(options.connectTimeoutSeconds * 1000));
  stallSeconds_ = options.stallTimeoutSeconds;
  curl_easy_setopt(easy_, CURLOPT_ERRORBUFFER, errorText_);

  if (request_.method == "GET") {
    curl_easy_setopt(easy_, CURLOPT_HTTPGET, 1L);
  } else {
    // POSTFIELDS below already makes this a POST; for PUT, CUSTOMREQUEST swaps only the verb and
    // the body is still sent.
    if (request_.method != "POST") curl_easy_setopt(easy_, CURLOPT_CUSTOMREQUEST, request_.method.c_str());
    // The explicit size lets a body contain zero bytes. libcurl keeps the pointer without copying,
    // so request_ must hold the body unchanged until the transfer ends.
    curl_easy_setopt(easy_, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request_.body.size()));
    curl_easy_setopt(easy_, CURLOPT_POSTFIELDS, request_.body.data());
  }
  for (const auto& [name, value] : request_.headers)
    headerList_ = curl_slist_append(headerList_, (name + ": " + value).c_str());
  if (headerList_) curl_easy_setopt(easy_, CURLOPT_HTTPHEADER, headerList_);
  if (request_.acceptCompressed) curl_easy_setopt(easy_, CURLOPT_ACCEPT_ENCODING, "gzip, deflate");
  if (!request_.userAgent.empty()) curl_easy_setopt(easy_, CURLOPT_USERAGENT, request_.userAgent.c_str());

  curl_easy_setopt(easy_, CURLOPT_WRITEFUNCTION, &HttpTransfer::OnBody);
  curl_easy_setopt(easy_, CURLOPT_WRITEDATA, this);
  curl_easy_setopt(easy_, CURLOPT_HEADERFUNCTION, &HttpTransfer::OnHeader);
  curl_easy_setopt(easy_, CURLOPT_HEADERDATA, this);
  curl_easy_setopt(easy_, CURLOPT_PREREQFUNCTION, &HttpTransfer::OnConnected);
  curl_easy_setopt(easy_, CURLOPT_PREREQDATA, this);
  // libcurl calls OnTransferInfo only with NOPROGRESS off; otherwise RunHere would notice neither
  // progress nor a stall.
  curl_easy_setopt(easy_, CURLOPT_NOPROGRESS, 0L);
  curl_easy_setopt(easy_, CURLOPT_XFERINFOFUNCTION, &HttpTransfer::OnTransferInfo);
  curl_easy_setopt(easy_, CURLOPT_XFERINFODATA, this);

  if (!request_.downloadFile.empty()) {
    partFile_ = request_.downloadFile + ".part";
    file_ = std::fopen(partFile_.c_str(), "wb");
    // The failure is kept for later: RunHere reports it before connecting, and otherwise OnBody
    // ends the transfer at the first body bytes.
    if (!file_) writeFailed_ = true;
  }
}

size_t HttpTransfer::OnBody(char* data, size_t size, size_t count, void* self) {
  auto* transfer = static_cast<HttpTransfer*>(self);
  size_t bytes = size * count;
  transfer->Touch();
  if (!transfer->request_.downloadFile.empty()) {
    if (!transfer->file_ || std::fwrite(data, 1, bytes, transfer->file_) != bytes) {
      transfer->writeFailed_ = true;
      return 0;  // ends the transfer with a write error
    }
    return bytes;
  }
  transfer->response_.body.append(data, bytes);
  return bytes;
}

// libcurl passes one header line per call, not zero-terminated. "Content-Type: text/html" is
// stored as "content-type" and "text/html"; splitting at the first colon leaves later colons in
// the value.
size_t HttpTransfer::OnHeader(char* data, size_t size, size_t count, void* self) {
  auto* transfer = static_cast<HttpTransfer*>(self);
  size_t bytes = size * count;
  transfer->Touch();
  std::string line(data, bytes);
  if (line.starts_with("HTTP/")) {
    // A new answer (after a redirect or a 100 Continue): forget the headers of the last one.
    transfer->statusLine_ = Trim(line);
    transfer->response_.headers.clear();
    return bytes;
  }
  size_t colon = line.find(':');
  if (colon == std::string::npos) return bytes;
  std::string name = line.substr(0, colon);
  for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  transfer->response_.headers.emplace_back(Trim(name), Trim(line.substr(colon + 1)));
  return bytes;
}

// libcurl calls this regularly even when nothing moves, which is how a silent peer is noticed.
// Uploaded bytes count as activity but not as progress; 512 of 2048 bytes down reports 0.25.
int HttpTransfer::OnTransferInfo(void* self, curl_off_t downTotal, curl_off_t downNow, curl_off_t /*upTotal*/,
                                 curl_off_t upNow) {
  auto* transfer = static_cast<HttpTransfer*>(self);
  if (downNow != transfer->lastDown_ || upNow != transfer->lastUp_) {
    transfer->Touch();
    if (downNow != transfer->lastDown_ && transfer->onProgress_)
      transfer->onProgress_(downTotal > 0 ? static_cast<double>(downNow) / static_cast<double>(downTotal)
                                          : -1);
    transfer->lastDown_ = downNow;
    transfer->lastUp_ = upNow;
  }
  return transfer->Stalled() ? 1 : 0;  // 1 aborts a blocking transfer that stalls
}

// Runs once the connection is ready, before the request goes out. Touch restarts the clock, so a 9
// s connect isn't charged to the stall time-out.
int HttpTransfer::OnConnected(void* self, char* /*primaryAddress*/, char* /*localAddress*/,
                              int /*primaryPort*/, int /*localPort*/) {
  auto* transfer = static_cast<HttpTransfer*>(self);
  transfer->connected_ = true;
  transfer->Touch();
  return CURL_PREREQFUNC_OK;
}

// A time-out of zero or less turns the check off. Once set, stalled_ stays set, so Finish still
// sees it after the transfer has ended.
bool HttpTransfer::Stalled() {
  if (stallSeconds_ <= 0 || !connected_) return false;
  std::chrono::duration<double> quiet = std::chrono::steady_clock::now() - lastActivity_;
  if (quiet.count() > stallSeconds_) stalled_ = true;
  return stalled_;
}

void HttpTransfer::DropPartFile() {
  if (!file_) return;
  std::fclose(file_);
  file_ = nullptr;
  std::error_code ignored;
  std::filesystem::remove(partFile_, ignored);
}

bool HttpTransfer::KeepDownload(HttpResponse& response) {
  if (!file_) return false;
  // fclose writes out what is still buffered, so a full disk may show only here, and the rename
  // must wait for its result. Clearing file_ makes the later DropPartFile do nothing.
  bool written = std::fclose(file_) == 0;
  file_ = nullptr;
  std::error_code error;
  if (written) std::filesystem::rename(partFile_, request_.downloadFile, error);
  if (!written || error) {
    std::filesystem::remove(partFile_, error);
    response.result = HttpResult::DataProcessingError;
    response.error = "the downloaded file could not be written";
    return false;
  }
  return true;
}

HttpResponse HttpTransfer::Finish(CURLcode code) {
  HttpResponse response = std::move(response_);
  curl_easy_getinfo(easy_, CURLINFO_RESPONSE_CODE, &response.status);
  // Checked before the code, because a stall aborted by OnTransferInfo also arrives as a libcurl
  // error and would lose its own message.
  if (stalled_) {
    response.result = HttpResult::ConnectionError;
    response.stalled = true;
    response.error = "no data moved for " + std::to_string(stallSeconds_) + " s; the transfer was given up";
  } else if (code != CURLE_OK) {
    response.result =
        IsDataError(code) || writeFailed_ ? HttpResult::DataProcessingError : HttpResult::ConnectionError;
    response.error = errorText_[0] ? std::string(errorText_) : std::string(curl_easy_strerror(code));
  } else if (response.status >= 400) {
    // libcurl counts a 404 as a completed transfer, so the status decides. With a download, the
    // error page went into the part file, which DropPartFile removes below.
    response.result = HttpResult::ProtocolError;
    response.error = statusLine_.empty() ? "HTTP " + std::to_string(response.status) : statusLine_;
  } else {
    response.result = HttpResult::Success;
    if (!request_.downloadFile.empty()) KeepDownload(response);
  }
  DropPartFile();  // before the answer goes out: its receiver may look at the folder at once
  return response;
}

HttpResponse HttpTransfer::RunHere() {
  if (writeFailed_) {
    HttpResponse response;
    response.result = HttpResult::DataProcessingError;
    response.error = "the download file could not be opened";
    return response;
  }
  return Finish(curl_easy_perform(easy_));
}

}  // namespace engine
