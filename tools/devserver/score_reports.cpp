/*
 * Judges requests by path: Judge hands a key handshake to TakeKey, a signed report to Verify and
 * an old one to JudgeOld, and has no verdict for other paths. TakeKey and Verify meet in keys_,
 * guarded by mutex_. Both build the same four-part Identity from differently named parameters, so
 * a handshake has to be stored before a report with equal values can verify. Parsing and signature
 * checks run outside the lock.
 */
#include "score_reports.h"

#include <openssl/evp.h>
#include <openssl/x509.h>

#include <stdexcept>
#include <string_view>
#include <vector>

#include "kit/crypto/enc_ext.h"

namespace devserver {

namespace {

constexpr std::string_view kKeyPath = "/post/game-key";
constexpr std::string_view kReportPath = "/webhooks/game-score";
constexpr std::string_view kOldReportPath = "/games/progress";
// The ampersand is part of the mark, so a query that begins with "signature=" counts as unsigned.
constexpr std::string_view kSignatureMark = "&signature=";

// Gives -1 for anything but a hex digit, which PercentDecode uses to spot a malformed escape.
int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// "%2B" becomes 2 * 16 + 11 = 43, a "+". An incomplete or malformed escape such as "%2" or "%zz"
// stays as it is, and so does a bare "+", which is not read as a space because Base64 text may
// hold one.
std::string PercentDecode(std::string_view text) {
  std::string decoded;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '%' && i + 2 < text.size() && HexValue(text[i + 1]) >= 0 && HexValue(text[i + 2]) >= 0) {
      decoded += static_cast<char>(HexValue(text[i + 1]) * 16 + HexValue(text[i + 2]));
      i += 2;
    } else {
      decoded += text[i];
    }
  }
  return decoded;
}

// The first value of each key, percent-decoded.
std::map<std::string, std::string> QueryValues(std::string_view query) {
  std::map<std::string, std::string> values;
  while (!query.empty()) {
    // Without a further "&", `end` is npos and substr takes all that is left, which makes this the
    // last round.
    size_t end = query.find('&');
    std::string_view pair = query.substr(0, end);
    size_t equals = pair.find('=');
    std::string key(pair.substr(0, equals));
    std::string value =
        equals == std::string_view::npos ? std::string() : PercentDecode(pair.substr(equals + 1));
    // emplace leaves an existing key alone: "a=1&a=2" keeps "1". Keys are stored undecoded, and a
    // key without "=" gets an empty value.
    values.emplace(std::move(key), std::move(value));
    query = end == std::string_view::npos ? std::string_view() : query.substr(end + 1);
  }
  return values;
}

// A missing parameter and an empty one look the same to callers, also when they become parts of an
// Identity.
std::string ValueOf(const std::map<std::string, std::string>& values, const std::string& key) {
  auto found = values.find(key);
  return found == values.end() ? std::string() : found->second;
}

// The game leaves a zeroed advertising id out of its reports; the key is filed the same way.
std::string AdvertisingIdKey(const std::string& id) {
  // "00000000-0000-0000-0000-000000000000" becomes empty, just like an id that was not sent, so
  // both find the same key.
  return id.find_first_not_of("0-") == std::string::npos ? std::string() : id;
}

// Unreadable text gives an empty vector, which TakeKey and Verify each turn into a refusal.
std::vector<uint8_t> FromBase64(std::string_view text) {
  try {
    return EncExt::ToBytesFromBase64String(text);
  } catch (const std::invalid_argument&) {
    return {};
  }
}

}  // namespace

// Owns one OpenSSL key and frees it once. Copying is deleted because two owners would free the
// same pointer twice.
struct ScoreReportBook::Key {
  explicit Key(EVP_PKEY* key) : pkey(key) {}
  ~Key() { EVP_PKEY_free(pkey); }
  Key(const Key&) = delete;
  Key& operator=(const Key&) = delete;
  EVP_PKEY* pkey;
};

ScoreReportBook::ScoreReportBook() = default;
ScoreReportBook::~ScoreReportBook() = default;

std::optional<ReportVerdict> ScoreReportBook::Judge(const std::string& path, const std::string& rawQuery,
                                                    bool store) {
  if (path == kKeyPath) return TakeKey(rawQuery, store);
  if (path == kReportPath) {
    // `store` has no say here: reports are judged the same whatever answer is sent.
    ReportVerdict verdict = Verify(rawQuery);
    // Refused reports are recorded too, beside their verdict, so each can be told apart.
    verdict.report = QueryValues(std::string_view(rawQuery).substr(0, rawQuery.find(kSignatureMark)));
    return verdict;
  }
  if (path == kOldReportPath) return JudgeOld(rawQuery);
  return std::nullopt;
}

// Needs no lock or key, only the query. The flag must be the very end:
// "game_id=7&is_new_record=True" passes, while a further "&x=1" after it is refused because `last`
// runs to the end of the query.
ReportVerdict ScoreReportBook::JudgeOld(const std::string& rawQuery) {
  auto values = QueryValues(rawQuery);
  if (ValueOf(values, "game_id").empty()) return {false, "no game_id"};
  size_t flag = rawQuery.rfind("&is_new_record=");
  std::string_view last =
      flag == std::string::npos ? std::string_view() : std::string_view(rawQuery).substr(flag);
  if (last != "&is_new_record=True" && last != "&is_new_record=False")
    return {false, "no record flag at the end"};
  return {true, "old report recorded", std::move(values)};
}

ReportVerdict ScoreReportBook::TakeKey(const std::string& rawQuery, bool store) {
  auto values = QueryValues(rawQuery);
  std::string application = ValueOf(values, "applicationId");
  if (application.empty()) return {false, "no applicationId"};
  // The key travels URL-friendly ("+" and "/" escaped), which decoding the query undoes.
  std::vector<uint8_t> der = FromBase64(ValueOf(values, "publicKey"));
  // d2i_PUBKEY moves the pointer it is given, so it gets a separate cursor.
  const unsigned char* cursor = der.data();
  EVP_PKEY* pkey = der.empty() ? nullptr : d2i_PUBKEY(nullptr, &cursor, static_cast<long>(der.size()));
  if (!pkey) return {false, "bad public key"};
  // Ownership passes to Key at once, so the early return below frees the key too.
  auto key = std::make_shared<Key>(pkey);
  if (!store) return {true, "key not stored (answered with failure)"};
  Identity identity{application, AdvertisingIdKey(ValueOf(values, "gaid")), ValueOf(values, "idfv"),
                    ValueOf(values, "userId")};
  std::lock_guard lock(mutex_);
  // A later handshake with the same identity replaces the earlier key.
  keys_[identity] = std::move(key);
  return {true, "key stored"};
}

ReportVerdict ScoreReportBook::Verify(const std::string& rawQuery) {
  // Everything after the first mark is taken as signature text, so parameters placed there are not
  // covered by the signature.
  size_t mark = rawQuery.find(kSignatureMark);
  if (mark == std::string::npos) return {false, "missing signature"};
  std::string signed_part = rawQuery.substr(0, mark);
  std::string signatureText = rawQuery.substr(mark + kSignatureMark.size());
  std::vector<uint8_t> signature = FromBase64(EncExt::FromUrlFriendly(signatureText));
  if (signature.empty()) return {false, "bad signature"};

  auto values = QueryValues(signed_part);
  // Must keep the order of fields used in TakeKey, where game_id is called applicationId and
  // user_id is userId. Decoded values serve the lookup alone; the signature is checked over the
  // raw text.
  Identity identity{ValueOf(values, "game_id"), AdvertisingIdKey(ValueOf(values, "gaid")),
                    ValueOf(values, "idfv"), ValueOf(values, "user_id")};
  std::shared_ptr<Key> key;
  {
    // The copied shared_ptr keeps the key alive after the lock is released, even if TakeKey
    // replaces it during the check.
    std::lock_guard lock(mutex_);
    auto found = keys_.find(identity);
    if (found != keys_.end()) key = found->second;
  }
  if (!key) return {false, "unknown key"};

  EVP_MD_CTX* context = EVP_MD_CTX_new();
  // OpenSSL reports success as 1, while a mismatch is 0 and an error may be negative, so a plain
  // truth test would accept errors.
  bool verified =
      context && EVP_DigestVerifyInit(context, nullptr, EVP_sha256(), nullptr, key->pkey) == 1 &&
      EVP_DigestVerify(context, signature.data(), signature.size(),
                       reinterpret_cast<const unsigned char*>(signed_part.data()), signed_part.size()) == 1;
  EVP_MD_CTX_free(context);
  return verified ? ReportVerdict{true, "signature verified"} : ReportVerdict{false, "bad signature"};
}

}  // namespace devserver
