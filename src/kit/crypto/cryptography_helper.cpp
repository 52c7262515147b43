/*
 * Encrypts text under a password and adds a slash-free Base64 form, an MD5 hex digest and a byte
 * scrambler built on these. UselessEncode writes bytes as decimal numbers, applies Base64 and
 * encrypts; UselessDecode undoes this in reverse order, so both need the same key phrase.
 */
#include "kit/crypto/cryptography_helper.h"

#include <algorithm>
#include <charconv>
#include <exception>
#include <stdexcept>

#include "kit/crypto/cryptography_helper_settings.h"
#include "kit/crypto/digests.h"
#include "kit/crypto/enc_ext.h"

const NimboKit::AesTextCipher& CryptographyHelper::CipherFor(std::string_view password) {
  // Each password is hashed into a cipher once and the cipher is kept. The returned reference
  // points to an object its map entry owns, so it is valid only while that entry stays.
  auto it = _encryptors.find(password);
  if (it == _encryptors.end())
    it =
        _encryptors.emplace(std::string(password), std::make_unique<NimboKit::AesTextCipher>(password)).first;
  return *it->second;
}

std::string CryptographyHelper::EncryptString(std::string_view plainText, std::string_view password) {
  return CipherFor(password).Encrypt(plainText);
}

std::string CryptographyHelper::DecryptString(std::string_view cipherText, std::string_view password) {
  return CipherFor(password).Decrypt(cipherText);
}

std::string CryptographyHelper::ToBase64(std::string_view text) {
  std::string encoded = EncExt::ToStringBase64(text);
  // Standard Base64 contains no '-', so FromBase64 can swap it back without loss.
  std::replace(encoded.begin(), encoded.end(), '/', '-');
  return encoded;
}

std::string CryptographyHelper::FromBase64(std::string_view text) {
  std::string encoded(text);
  std::replace(encoded.begin(), encoded.end(), '-', '/');
  return EncExt::FromBytesToString(EncExt::ToBytesFromBase64String(encoded));
}

std::string CryptographyHelper::CalculateMD5Hash(std::string_view input) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string hex;
  for (uint8_t byte : NimboKit::Md5(EncExt::ToAscii(input))) {
    // The high four bits come first: byte 0xA7 gives "A7".
    hex.push_back(kHex[byte >> 4]);
    hex.push_back(kHex[byte & 15]);
  }
  return hex;
}

namespace {

std::string KeyPhrase() {
  try {
    return CryptographyHelperSettings::i().uselessKeyPhrase;
  } catch (const std::exception&) {
    // No bundle (tools, tests): the phrase the bundle is authored with.
    return CryptographyHelperSettings::kDefaultUselessKeyPhrase;
  }
}

}  // namespace

std::string CryptographyHelper::UselessEncode(std::string_view text) {
  return UselessEncode(text, KeyPhrase());
}

std::string CryptographyHelper::UselessEncode(std::string_view text, std::string_view keyPhrase) {
  std::string numbers;
  for (char byte : text) {
    if (!numbers.empty()) numbers += ';';
    // The cast matters where char is signed: byte 0xC3 must be written as 195, not -61. "Hi"
    // becomes "72;105".
    numbers += std::to_string(static_cast<uint8_t>(byte));
  }
  return EncryptString(ToBase64(numbers), keyPhrase);
}

std::string CryptographyHelper::UselessDecode(std::string_view text) {
  return UselessDecode(text, KeyPhrase());
}

std::string CryptographyHelper::UselessDecode(std::string_view text, std::string_view keyPhrase) {
  std::string numbers = FromBase64(DecryptString(text, keyPhrase));
  std::string bytes;
  // Empty text encodes to no numbers; without this return the loop would parse an empty piece and
  // throw.
  if (numbers.empty()) return bytes;
  size_t start = 0;
  while (start <= numbers.size()) {
    // The clamp handles the last number, which no ';' follows. For "72;105" the ends are 2 and 6,
    // then start becomes 7 and the loop stops. A trailing ';' leaves an empty piece, which throws.
    size_t end = std::min(numbers.find(';', start), numbers.size());
    unsigned value = 0;
    auto [last, error] = std::from_chars(numbers.data() + start, numbers.data() + end, value);
    if (error != std::errc() || last != numbers.data() + end || value > 255)
      throw std::invalid_argument("the scrambled text does not hold byte numbers");
    bytes.push_back(static_cast<char>(value));
    start = end + 1;
  }
  return bytes;
}
