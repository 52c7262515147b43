/*
 * Fetches user identifiers from several sources and records each outcome in isDone, isSet and
 * identifierValue. Retrieve clears isDone and asks its source; the answer handler then stores the
 * bounded value, settles isSet and sets isDone. The launch link is read in one go without a
 * handler. Two getters keep their last good value in PlayerPrefs, and after falling back on it
 * they ask again at the next Retrieve.
 */
#include "identity/user_id_getters.h"

#include <utility>

#include "kit/nimbo_logger.h"
#include "kit/prefs/player_prefs_manager.h"

namespace identity {

namespace {

constexpr const char* kContentCacheKey = "c_userid_cached";
constexpr const char* kLinkSavedKey = "IntentRecieverSavedData";

// The value of `key` in a query text ("a=1&b=2"), or empty.
std::string QueryParameter(const std::string& query, const std::string& key) {
  size_t start = 0;
  while (start <= query.size()) {
    size_t end = query.find('&', start);
    std::string piece = query.substr(start, end == std::string::npos ? std::string::npos : end - start);
    size_t equals = piece.find('=');
    // The key must match in full: for user_id, "my_user_id=7&user_id=9" gives "9". Only the first
    // '=' splits a piece, so later ones stay in the value, which is returned undecoded.
    if (equals != std::string::npos && piece.substr(0, equals) == key) return piece.substr(equals + 1);
    if (end == std::string::npos) break;
    start = end + 1;
  }
  return {};
}

}  // namespace

std::string BoundedIdentifier(std::string text) {
  if (text.size() > kMaxIdentifierLength) text.resize(kMaxIdentifierLength);
  return text;
}

IdentifierSources::Answer UserIdBase::Guarded(IdentifierSources::Answer handler) {
  // The closure holds only a weak reference: destroying the getter expires it, and the handler
  // with its raw this is then not called. A strong copy would keep the flag alive and defeat the
  // test.
  std::weak_ptr<bool> alive = alive_;
  return [alive, handler = std::move(handler)](bool ok, const std::string& value) {
    if (alive.lock()) handler(ok, value);
  };
}

void GaidUserId::Retrieve() {
  if (isSet) return;
  isDone = false;
  sources_->GetGaid(Guarded([this](bool ok, const std::string& value) { GaidUserId::OnAnswer(ok, value); }));
}

void AppsetUserId::Retrieve() {
  if (isSet) return;
  isDone = false;
  sources_->GetAppSetId(
      Guarded([this](bool ok, const std::string& value) { GaidUserId::OnAnswer(ok, value); }));
}

void GaidUserId::OnAnswer(bool ok, const std::string& value) {
  isDone = true;
  isSet = ok && !value.empty();
  if (isSet) identifierValue = BoundedIdentifier(value);
}

void ContentReaderUserid::Retrieve() {
  // A value taken from the cache counts as set, yet it must not stop a new request, so isTryAgain
  // is tested before isSet.
  if (isTryAgain)
    isSet = false;
  else if (isSet)
    return;
  isDone = false;
  sources_->GetContentValue(
      Guarded([this](bool ok, const std::string& value) { ContentReaderUserid::OnAnswer(ok, value); }));
}

void ContentReaderUserid::OnAnswer(bool ok, const std::string& value) {
  if (ok && !value.empty()) {
    identifierValue = BoundedIdentifier(value);
    PlayerPrefsManager::SetString(kContentCacheKey, identifierValue);
    PlayerPrefsManager::Save();
    isSet = true;
    isTryAgain = false;
  } else {
    // Without a cached text isSet stays false, as Retrieve left it.
    if (PlayerPrefsManager::HasKey(kContentCacheKey)) {
      identifierValue = BoundedIdentifier(PlayerPrefsManager::GetString(kContentCacheKey));
      isSet = !identifierValue.empty();
    }
    isTryAgain = true;
  }
  isDone = true;
}

void IntentRecieverUserid::Retrieve() {
  if (isTryAgain)
    isSet = false;
  else if (isSet)
    return;
  isDone = false;
  isSet = false;
  // A fresh id in the link wins over the stored one and replaces it. With neither, isSet stays
  // false, so the next Retrieve looks again.
  std::string saved = BoundedIdentifier(PlayerPrefsManager::GetString(kLinkSavedKey));
  std::string parsed = BoundedIdentifier(ParseLinkUserId(sources_->InstallationLink()));
  if (!parsed.empty()) {
    identifierValue = parsed;
    PlayerPrefsManager::SetString(kLinkSavedKey, parsed);
    isSet = true;
    isTryAgain = false;
  } else if (!saved.empty()) {
    identifierValue = saved;
    isSet = true;
    isTryAgain = true;
  }
  isDone = true;
}

void InstallReferrerUserid::Retrieve() {
  if (isSet) return;
  isDone = false;
  sources_->GetInstallReferrer(
      Guarded([this](bool ok, const std::string& value) { InstallReferrerUserid::OnAnswer(ok, value); }));
}

void InstallReferrerUserid::OnAnswer(bool ok, const std::string& value) {
  if (ok) {
    identifierValue = BoundedIdentifier(QueryParameter(value, "user_id"));
    isSet = !identifierValue.empty();
  } else {
    NimboLogger::Log(">$UserIdGetter: InstallReferrer: Error getting data");
  }
  isDone = true;
}

std::string ParseLinkUserId(const std::string& link) {
  size_t mark = link.find('?');
  if (link.find("user_id") == std::string::npos || mark == std::string::npos) return {};
  std::string query = link.substr(mark + 1);
  size_t start = 0;
  while (start <= query.size()) {
    size_t end = query.find('&', start);
    std::string piece = query.substr(start, end == std::string::npos ? std::string::npos : end - start);
    // Any piece containing the name counts, unlike the whole-key match in QueryParameter:
    // "?a=1&my_user_id=42" skips "a=1" and gives "42". A matching piece without '=' ends the
    // search with an empty result.
    if (piece.find("user_id") != std::string::npos) {
      size_t equals = piece.find('=');
      return equals == std::string::npos ? std::string() : piece.substr(equals + 1);
    }
    if (end == std::string::npos) break;
    start = end + 1;
  }
  return {};
}

}  // namespace identity
