// AES-256 in CBC mode with PKCS#7 padding.
#pragma once

#include <array>
#include <string>

#include "engine/base/data/Bytes.h"

namespace CryptographyUtils {

using Key = std::array<uint8_t, 32>;
using Iv = std::array<uint8_t, 16>;

// What the key and the initialisation vector are derived from, by PBKDF1 over SHA-1.
struct Password {
  std::string text, salt;
};

engine::Bytes Encrypt(engine::ByteView clearData, const Password& password);
engine::Bytes Encrypt(engine::ByteView clearData, const Key& key, const Iv& iv);

// Both throw `DecodeError` when the padding shows a wrong key or damage. Not all damage shows.
engine::Bytes Decrypt(engine::ByteView cipherData, const Password& password);
engine::Bytes Decrypt(engine::ByteView cipherData, const Key& key, const Iv& iv);

}  // namespace CryptographyUtils
