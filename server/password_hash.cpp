/*
 * Turns a password into one text that carries its own cost, salt and key, and checks a password
 * against such a text. Hashing draws a fresh salt and derives a key at the cost set by the
 * constants; checking takes the text apart, repeats the derivation with the cost and salt found in
 * it and compares the keys. The derivations share one semaphore, so a caller may block before its
 * hash starts.
 */
#include "server/password_hash.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <charconv>
#include <optional>
#include <semaphore>
#include <stdexcept>
#include <vector>

#include "server/secrets.h"

namespace {

// 16 MB and some 50 ms a hash: slow for a guesser, quick for a player.
constexpr uint64_t COST_N = uint64_t{1} << 14;
constexpr uint64_t COST_R = 8;
constexpr uint64_t COST_P = 1;
// scrypt needs about 128 * N * r bytes: 128 * 16384 * 8 is 16 MiB, under this 64 MiB ceiling. A
// stored text with a larger N can still parse, but above the ceiling OpenSSL refuses it and derive
// returns nothing.
constexpr uint64_t MAX_MEMORY = uint64_t{64} << 20;
constexpr uint64_t MAX_N = uint64_t{1} << 20;
constexpr size_t SALT_BYTES = 16;
constexpr size_t KEY_BYTES = 32;

std::counting_semaphore<4> hashSlots(4);

using Bytes = std::vector<unsigned char>;

std::string hex(const Bytes& bytes) { return hexText(bytes.data(), bytes.size()); }

std::optional<Bytes> unhex(std::string_view text) {
  if (text.size() % 2 != 0) return std::nullopt;
  Bytes out;
  for (size_t i = 0; i < text.size(); i += 2) {
    unsigned value = 0;
    // from_chars stops at the first character that is no hex digit, so "4g" yields 4 with `end`
    // one short; the check on `end` refuses it.
    auto [end, ec] = std::from_chars(text.data() + i, text.data() + i + 2, value, 16);
    if (ec != std::errc() || end != text.data() + i + 2) return std::nullopt;
    out.push_back(static_cast<unsigned char>(value));
  }
  return out;
}

struct Cost {
  uint64_t n = COST_N, r = COST_R, p = COST_P;
};

std::optional<Bytes> derive(std::string_view password, const Bytes& salt, const Cost& cost, size_t keyBytes) {
  Bytes key(keyBytes);
  // The key is allocated before a slot is taken, so a failed allocation cannot keep one; the slot
  // is given back before the result is looked at, on success and failure alike.
  hashSlots.acquire();
  int ok = EVP_PBE_scrypt(password.data(), password.size(), salt.data(), salt.size(), cost.n, cost.r, cost.p,
                          MAX_MEMORY, key.data(), key.size());
  hashSlots.release();
  if (ok != 1) return std::nullopt;
  return key;
}

std::optional<uint64_t> number(std::string_view text, uint64_t max) {
  uint64_t value = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (text.empty() || ec != std::errc() || end != text.data() + text.size() || value == 0 || value > max)
    return std::nullopt;
  return value;
}

struct Stored {
  Cost cost;
  Bytes salt;
  Bytes key;
};

std::optional<Stored> parse(std::string_view text) {
  std::vector<std::string_view> parts;
  for (size_t at = 0;;) {
    size_t dollar = text.find('$', at);
    parts.push_back(text.substr(at, dollar == std::string_view::npos ? std::string_view::npos : dollar - at));
    if (dollar == std::string_view::npos) break;
    at = dollar + 1;
  }
  if (parts.size() != 6 || parts[0] != "scrypt") return std::nullopt;
  auto n = number(parts[1], MAX_N), r = number(parts[2], 64), p = number(parts[3], 16);
  auto salt = unhex(parts[4]), key = unhex(parts[5]);
  // An empty key is refused because comparing zero bytes would accept whatever password is tried.
  if (!n || !r || !p || !salt || !key || key->empty()) return std::nullopt;
  return Stored{{*n, *r, *p}, *salt, *key};
}

}  // namespace

std::string hashPassword(std::string_view password) {
  Bytes salt(SALT_BYTES);
  if (RAND_bytes(salt.data(), static_cast<int>(salt.size())) != 1)
    throw std::runtime_error("no secure random bytes available");
  auto key = derive(password, salt, Cost{}, KEY_BYTES);
  if (!key) throw std::runtime_error("the password could not be hashed");
  return "scrypt$" + std::to_string(COST_N) + "$" + std::to_string(COST_R) + "$" + std::to_string(COST_P) + "$" +
         hex(salt) + "$" + hex(*key);
}

bool verifyPassword(std::string_view password, std::string_view stored) {
  auto hash = parse(stored);
  if (!hash) return false;
  // Deriving as many bytes as the stored key has keeps the comparison within both buffers.
  auto key = derive(password, hash->salt, hash->cost, hash->key.size());
  return key && CRYPTO_memcmp(key->data(), hash->key.data(), key->size()) == 0;
}

void verifyNobody(std::string_view password) {
  static const Bytes salt(SALT_BYTES, 0);
  derive(password, salt, Cost{}, KEY_BYTES);
}
