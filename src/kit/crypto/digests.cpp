/*
 * Computes SHA-256 and MD5 with OpenSSL's one-shot EVP call, both through one template whose array
 * size is fixed at compile time.
 */
#include "kit/crypto/digests.h"

#include <openssl/evp.h>

#include <stdexcept>

namespace NimboKit {

namespace {
template <size_t N>
std::array<uint8_t, N> Digest(std::string_view bytes, const EVP_MD* type) {
  std::array<uint8_t, N> out{};
  unsigned int length = 0;
  // An algorithm whose reported size is not N also counts as a failure.
  if (EVP_Digest(bytes.data(), bytes.size(), out.data(), &length, type, nullptr) != 1 || length != N)
    throw std::runtime_error("digest computation failed");
  return out;
}
}  // namespace

std::array<uint8_t, 32> Sha256(std::string_view bytes) {
  return Digest<32>(bytes, EVP_sha256());
}

std::array<uint8_t, 16> Md5(std::string_view bytes) {
  return Digest<16>(bytes, EVP_md5());
}

}  // namespace NimboKit
