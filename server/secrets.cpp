/*
 * Makes and checks the text form of secrets. Random bytes and digests pass through one hex
 * encoder, so tokens and their stored hashes share one shape: 64 lower-case digits.
 */
#include "server/secrets.h"

#include <openssl/evp.h>
#include <openssl/rand.h>

#include <stdexcept>
#include <vector>

std::string hexText(const unsigned char* bytes, size_t count) {
  static constexpr char DIGITS[] = "0123456789abcdef";
  std::string out;
  out.reserve(count * 2);
  for (size_t i = 0; i < count; ++i) {
    out += DIGITS[bytes[i] >> 4];
    out += DIGITS[bytes[i] & 0xF];
  }
  return out;
}

std::string randomHex(size_t count) {
  std::vector<unsigned char> bytes(count);
  // Any result but 1 means the buffer was not filled, so the call throws before a token can be
  // made from it.
  if (RAND_bytes(bytes.data(), static_cast<int>(count)) != 1) throw std::runtime_error("no secure random bytes available");
  return hexText(bytes.data(), count);
}

std::string newToken() { return randomHex(32); }

bool looksLikeToken(std::string_view text) {
  if (text.size() != 64) return false;
  for (char c : text)
    if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
  return true;
}

std::string sha256Hex(std::string_view text) {
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned int length = 0;
  // The digest's real length, 32 bytes here, comes back in `length`, so only that part of the
  // larger buffer is encoded.
  if (EVP_Digest(text.data(), text.size(), digest, &length, EVP_sha256(), nullptr) != 1)
    throw std::runtime_error("SHA-256 failed");
  return hexText(digest, length);
}
