/*
 * Wraps the engine's blocking send in calls that differ in what they hand back and in whether the
 * browser user agent is sent. The text and byte forms reduce a failure to an empty result, so a
 * caller that must tell it from an empty body needs Download.
 */
#include "backend/network_manager.h"

namespace NimboKit {

namespace {

engine::HttpRequest Get(const std::string& uri, bool asBrowser) {
  engine::HttpRequest request;
  request.url = uri;
  // Otherwise the request's own default user agent stays.
  if (asBrowser) request.userAgent = NetworkManager::kUserAgent;
  return request;
}

}  // namespace

std::string NetworkManager::GetWWW(const std::string& uri) {
  engine::HttpResponse response = engine::Http::SendBlocking(Get(uri, true));
  return response.result == engine::HttpResult::Success ? response.body : std::string();
}

bool NetworkManager::SaveLinkToFile(const std::string& uri, const std::string& path) {
  engine::HttpRequest request = Get(uri, true);
  request.downloadFile = path;
  return engine::Http::SendBlocking(request).result == engine::HttpResult::Success;
}

engine::HttpResponse NetworkManager::Download(const std::string& uri) {
  return engine::Http::SendBlocking(Get(uri, false));
}

std::string NetworkManager::DownloadString(const std::string& uri) {
  engine::HttpResponse response = Download(uri);
  return response.result == engine::HttpResult::Success ? response.body : std::string();
}

std::vector<uint8_t> NetworkManager::DownloadBytes(const std::string& uri) {
  std::string text = DownloadString(uri);
  // Embedded zero bytes survive, because the string carries its length and is copied from begin to
  // end.
  return std::vector<uint8_t>(text.begin(), text.end());
}

}  // namespace NimboKit
