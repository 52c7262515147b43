#pragma once

#include <openssl/evp.h>
#include <openssl/x509.h>

#include <memory>
#include <optional>
#include <string>

namespace devserver {

struct X509Free {
  void operator()(X509* certificate) const { X509_free(certificate); }
};
struct EvpPkeyFree {
  void operator()(EVP_PKEY* key) const { EVP_PKEY_free(key); }
};
using CertificatePtr = std::unique_ptr<X509, X509Free>;
using KeyPtr = std::unique_ptr<EVP_PKEY, EvpPkeyFree>;

// A throwaway certificate authority and a server certificate it signed for localhost and
// 127.0.0.1, made fresh at every start so no key ever lives on disk. A client trusts the
// server by trusting the authority's certificate (CaPem).
struct TlsIdentity {
  CertificatePtr authority;
  KeyPtr authorityKey;
  CertificatePtr server;
  KeyPtr serverKey;

  std::string CaPem() const;
};

// EC P-256 keys, valid from a day ago for 30 days. On failure: nothing, and `error` says why.
std::optional<TlsIdentity> MakeTlsIdentity(std::string* error);

}  // namespace devserver
