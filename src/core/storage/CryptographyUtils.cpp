#include "core/storage/CryptographyUtils.h"

#include <openssl/evp.h>
#include <openssl/sha.h>

#include <memory>

#include "engine/Engine.h"

namespace CryptographyUtils {
namespace {

constexpr int Iterations = 100;
constexpr size_t BlockSize = 16;

std::string Sha1(std::string_view text) {
  std::array<uint8_t, SHA_DIGEST_LENGTH> digest;
  SHA1(AsBytes(text).data(), text.size(), digest.data());
  return std::string(AsText(digest));
}

std::pair<Key, Iv> Derive(const Password& password) {
  std::string base = password.text + password.salt;
  for (int i = 1; i < Iterations; ++i) base = Sha1(base);
  // PBKDF1 ends after one hash; each further one has its number put in front.
  std::string stream = Sha1(base) + Sha1("1" + base) + Sha1("2" + base);

  Key key;
  Iv iv;
  std::memcpy(key.data(), stream.data(), key.size());
  std::memcpy(iv.data(), stream.data() + key.size(), iv.size());
  return {key, iv};
}

Bytes RunCipher(ByteView data, const Key& key, const Iv& iv, bool encrypt) {
  std::unique_ptr<EVP_CIPHER_CTX, void (*)(EVP_CIPHER_CTX*)> cipher(EVP_CIPHER_CTX_new(),
                                                                    EVP_CIPHER_CTX_free);
  Bytes result(data.size() + BlockSize);
  int body = 0, tail = 0;
  bool done =
      cipher && std::in_range<int>(result.size()) &&
      EVP_CipherInit_ex(cipher.get(), EVP_aes_256_cbc(), nullptr, key.data(), iv.data(), encrypt) &&
      EVP_CipherUpdate(cipher.get(), result.data(), &body, data.data(), int(data.size())) &&
      EVP_CipherFinal_ex(cipher.get(), result.data() + body, &tail);
  if (!done) throw DecodeError(encrypt ? "Enciphering failed" : "Wrong key or damaged data");
  result.resize(body + tail);
  return result;
}

}  // namespace

Bytes Encrypt(ByteView clearData, const Password& password) {
  auto [key, iv] = Derive(password);
  return Encrypt(clearData, key, iv);
}

Bytes Encrypt(ByteView clearData, const Key& key, const Iv& iv) {
  return RunCipher(clearData, key, iv, true);
}

Bytes Decrypt(ByteView cipherData, const Password& password) {
  auto [key, iv] = Derive(password);
  return Decrypt(cipherData, key, iv);
}

Bytes Decrypt(ByteView cipherData, const Key& key, const Iv& iv) {
  return RunCipher(cipherData, key, iv, false);
}

}  // namespace CryptographyUtils
