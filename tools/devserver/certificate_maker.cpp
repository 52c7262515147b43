/*
 * Makes a fresh certificate authority and a server certificate signed by it, all in memory.
 * MakeTlsIdentity creates the authority first, because the server certificate takes its issuer
 * name, key identifier and signature from it. The helpers report failure by throwing through
 * Check, and MakeTlsIdentity turns that into an empty result with a message.
 */
#include "certificate_maker.h"

#include <openssl/bio.h>
#include <openssl/bn.h>
#include <openssl/err.h>
#include <openssl/pem.h>
#include <openssl/x509v3.h>

#include <utility>
#include <vector>

namespace devserver {

namespace {

constexpr long kDaySeconds = 24 * 60 * 60;
constexpr long kValidDays = 30;

struct MakeError {
  std::string what;
};

// Throws with the step that failed and OpenSSL's own reason.
void Check(bool ok, const char* step) {
  if (ok) return;
  std::string reason;
  if (unsigned long code = ERR_get_error()) {
    char text[256];
    ERR_error_string_n(code, text, sizeof text);
    reason = std::string(": ") + text;
  }
  // Clears what is left in OpenSSL's error queue, so that a later failure is not reported with an
  // old reason.
  ERR_clear_error();
  throw MakeError{std::string(step) + reason};
}

KeyPtr MakeKey() {
  KeyPtr key(EVP_PKEY_Q_keygen(nullptr, nullptr, "EC", "P-256"));
  Check(key != nullptr, "making an EC P-256 key");
  return key;
}

void SetName(X509_NAME* name, const char* commonName) {
  auto add = [name](const char* field, const char* value) {
    // The first -1 lets OpenSSL measure the text, the second appends the entry at the end, and 0
    // puts it in a set of its own.
    Check(X509_NAME_add_entry_by_txt(name, field, MBSTRING_UTF8,
                                     reinterpret_cast<const unsigned char*>(value), -1, -1, 0) == 1,
          "naming a certificate");
  };
  add("O", "Crumblix devserver");
  add("CN", commonName);
}

void AddExtension(X509* certificate, X509V3_CTX* context, int nid, const char* value) {
  X509_EXTENSION* extension = X509V3_EXT_conf_nid(nullptr, context, nid, value);
  Check(extension != nullptr, "making a certificate extension");
  int added = X509_add_ext(certificate, extension, -1);
  // X509_add_ext stores a copy, so this one is freed in either case, and before Check can throw.
  X509_EXTENSION_free(extension);
  Check(added == 1, "adding a certificate extension");
}

// A version 3 certificate of `key` named `commonName`, signed by `issuerKey` (the issuer's
// certificate, or null for a self-signed one), with the extensions given as (nid, value).
CertificatePtr MakeCertificate(EVP_PKEY* key, const char* commonName, X509* issuer, EVP_PKEY* issuerKey,
                               const std::vector<std::pair<int, const char*>>& extensions) {
  CertificatePtr certificate(X509_new());
  Check(certificate != nullptr, "making a certificate");
  X509* cert = certificate.get();
  Check(X509_set_version(cert, X509_VERSION_3) == 1, "setting the certificate version");

  // A random serial, so certificates of successive starts never look alike to a client cache.
  BIGNUM* serial = BN_new();
  // 63 random bits fit into eight bytes and leave the sign bit clear.
  Check(serial != nullptr && BN_rand(serial, 63, BN_RAND_TOP_ANY, BN_RAND_BOTTOM_ANY) == 1,
        "making a serial");
  // The outcome is kept in a variable so that the number is freed before Check can throw.
  bool serialSet = BN_to_ASN1_INTEGER(serial, X509_get_serialNumber(cert)) != nullptr;
  BN_free(serial);
  Check(serialSet, "setting the serial");

  // Valid from one day ago to 29 days ahead, 30 days in all. The day in the past lets a client
  // whose clock runs a little behind accept it.
  Check(X509_gmtime_adj(X509_getm_notBefore(cert), -kDaySeconds) != nullptr &&
            X509_gmtime_adj(X509_getm_notAfter(cert), (kValidDays - 1) * kDaySeconds) != nullptr,
        "setting the validity");
  SetName(X509_get_subject_name(cert), commonName);
  // A self-signed certificate takes its own subject as issuer, so the subject must be set before
  // this line.
  Check(X509_set_issuer_name(cert, X509_get_subject_name(issuer ? issuer : cert)) == 1, "setting the issuer");
  Check(X509_set_pubkey(cert, key) == 1, "setting the public key");

  X509V3_CTX context;
  X509V3_set_ctx_nodb(&context);
  // The context tells the extensions where to find their key data. The "hash" identifier is
  // computed from the certificate's public key, which must therefore be set already.
  X509V3_set_ctx(&context, issuer ? issuer : cert, cert, nullptr, nullptr, 0);
  for (const auto& [nid, value] : extensions) AddExtension(cert, &context, nid, value);

  // Signing comes last because the signature covers every field set above.
  Check(X509_sign(cert, issuerKey, EVP_sha256()) > 0, "signing a certificate");
  return certificate;
}

}  // namespace

// Writes only the authority's certificate, never its key. On failure the text is empty.
std::string TlsIdentity::CaPem() const {
  BIO* memory = BIO_new(BIO_s_mem());
  if (!memory) return {};
  std::string pem;
  if (PEM_write_bio_X509(memory, authority.get()) == 1) {
    char* data = nullptr;
    long size = BIO_get_mem_data(memory, &data);
    if (size > 0) pem.assign(data, static_cast<size_t>(size));
  }
  BIO_free(memory);
  return pem;
}

std::optional<TlsIdentity> MakeTlsIdentity(std::string* error) {
  try {
    TlsIdentity identity;
    identity.authorityKey = MakeKey();
    identity.authority = MakeCertificate(identity.authorityKey.get(), "Crumblix devserver test authority",
                                         nullptr, identity.authorityKey.get(),
                                         {{NID_basic_constraints, "critical,CA:TRUE"},
                                          {NID_key_usage, "critical,keyCertSign,cRLSign"},
                                          {NID_subject_key_identifier, "hash"}});
    identity.serverKey = MakeKey();
    // The alternative names cover both ways a local client addresses the server. "keyid:always"
    // copies the authority's key identifier and fails without one, so the authority needs its
    // "hash" extension.
    identity.server = MakeCertificate(identity.serverKey.get(), "localhost", identity.authority.get(),
                                      identity.authorityKey.get(),
                                      {{NID_basic_constraints, "critical,CA:FALSE"},
                                       {NID_key_usage, "critical,digitalSignature"},
                                       {NID_ext_key_usage, "serverAuth"},
                                       {NID_subject_alt_name, "DNS:localhost,IP:127.0.0.1"},
                                       {NID_subject_key_identifier, "hash"},
                                       {NID_authority_key_identifier, "keyid:always"}});
    return identity;
  } catch (const MakeError& failure) {
    if (error) *error = failure.what;
    return std::nullopt;
  }
}

}  // namespace devserver
