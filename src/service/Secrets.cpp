/*
 * Makes random secrets and turns secrets and passwords into the text that is stored. Passwords go
 * through scrypt with a random salt, while a secret, already random, gets a plain SHA-256. A
 * stored password carries its own cost and salt, so checking one hashes the candidate with those
 * values and compares the two whole texts.
 */
#include "service/Secrets.h"

#include <fmt/core.h>
#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <array>
#include <stdexcept>

#include "engine/base/Strings.h"
#include "engine/base/data/Bytes.h"

namespace service {
namespace {

using Key = std::array<uint8_t, 32>;

// One hash takes 32 MiB. The cost is stored with it, so that it can be raised later.
constexpr uint64_t ScryptCost = 1 << 15;
constexpr uint64_t ScryptBlockSize = 8;
constexpr uint64_t ScryptPasses = 1;
// OpenSSL refuses a hash that needs more memory than this. Need doubles with the cost: 1 << 17
// takes 128 MiB and fits, 1 << 18 does not.
constexpr uint64_t ScryptMemoryLimit = 1 << 28;

std::string Scrypt(std::string_view password, std::string_view salt, uint64_t cost) {
  Key key;
  if (!EVP_PBE_scrypt(password.data(), password.size(), engine::AsBytes(salt).data(), salt.size(),
                      cost, ScryptBlockSize, ScryptPasses, ScryptMemoryLimit, key.data(),
                      key.size())) {
    throw std::runtime_error("Cannot hash a password");
  }
  // The salt is hexadecimal and so holds no '$', which keeps the text at four fields for
  // `MatchesPassword`.
  return fmt::format("scrypt${}${}${}", cost, salt, engine::ToHex(key));
}

}  // namespace

std::string NewSecret() {
  Key bytes;
  if (RAND_bytes(bytes.data(), bytes.size()) != 1) throw std::runtime_error("No random numbers");
  return engine::ToHex(bytes);
}

std::string Fingerprint(std::string_view secret) { return engine::Sha256(engine::AsBytes(secret)); }

std::string HashPassword(std::string_view password) {
  return Scrypt(password, NewSecret(), ScryptCost);
}

bool MatchesPassword(std::string_view password, std::string_view hash) {
  std::vector<std::string> fields = engine::Split(hash, '$');
  if (fields.size() != 4) return false;
  std::string again = Scrypt(password, fields[2], engine::ParseNumber<uint64_t>(fields[1]).value());
  // Sizes come first, since the comparison reads `hash.size()` bytes of both. Its time does not
  // tell where they differ.
  return again.size() == hash.size() && CRYPTO_memcmp(again.data(), hash.data(), hash.size()) == 0;
}

}  // namespace service
