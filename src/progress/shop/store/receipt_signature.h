#pragma once

// Signatures of store receipts: Ed25519 over the purchase's JSON text, the signature in
// Base64, keys in PEM. The simulated store signs with its own private key; the game checks
// with the store's public key, so a receipt that was edited or made up is told apart.

#include <optional>
#include <string>
#include <string_view>

namespace progress::shop {

struct ReceiptSigningKey {
  std::string privatePem;
  std::string publicPem;
};

// A new key pair; nothing when the cryptography library fails.
std::optional<ReceiptSigningKey> NewReceiptSigningKey();
// The Base64 signature of the text; nothing for a key that does not read.
std::optional<std::string> SignReceiptText(std::string_view privatePem, std::string_view text);
// True only when the signature is Base64 of a valid signature of exactly this text.
bool VerifyReceiptText(std::string_view publicPem, std::string_view text, std::string_view signatureBase64);

}  // namespace progress::shop
