#include "engine/base/data/Bytes.h"

#include <fmt/core.h>
#include <lzf.h>
#include <openssl/evp.h>
#include <openssl/sha.h>

#include <cerrno>

#include "engine/base/Errors.h"

namespace engine {

void ByteReader::ThrowPastEnd() const {
  throw DecodeError(
      fmt::format("The data ends too early (at byte {} of {})", _position, _bytes.size()));
}

std::string ToHex(ByteView bytes) {
  std::string text;
  for (uint8_t byte : bytes) text += fmt::format("{:02x}", byte);
  return text;
}

std::string ToBase64(ByteView bytes) {
  Bytes text((bytes.size() + 2) / 3 * 4 + 1);
  text.resize(EVP_EncodeBlock(text.data(), bytes.data(), bytes.size()));
  return std::string(AsText(text));
}

Bytes FromBase64(std::string_view text) {
  if (text.empty()) return {};
  size_t padding = text.size() - std::min(text.find('='), text.size());
  bool wellPadded = text.size() % 4 == 0 && padding <= 2 && (padding == 0 || text.ends_with('='));
  Bytes bytes(text.size() / 4 * 3);
  if (!wellPadded ||
      EVP_DecodeBlock(bytes.data(), AsBytes(text).data(), text.size()) != std::ssize(bytes)) {
    throw DecodeError("The text is not Base64");
  }
  bytes.resize(bytes.size() - padding);
  return bytes;
}

std::string Sha256(ByteView bytes) {
  uint8_t digest[SHA256_DIGEST_LENGTH];
  SHA256(bytes.data(), bytes.size(), digest);
  return ToHex(digest);
}

Bytes CompressLzf(ByteView bytes) {
  if (bytes.empty()) return {};
  // Data that does not shrink costs one more byte for each 32.
  Bytes packed(bytes.size() + bytes.size() / 16 + 64);
  packed.resize(lzf_compress(bytes.data(), bytes.size(), packed.data(), packed.size()));
  return packed;
}

Bytes DecompressLzf(ByteView bytes, size_t sizeLimit, size_t sizeHint) {
  if (bytes.empty()) return {};
  for (size_t room = sizeHint ? sizeHint : bytes.size() * 4;; room *= 2) {
    Bytes result(std::min(room, sizeLimit));
    errno = 0;
    if (size_t size = lzf_decompress(bytes.data(), bytes.size(), result.data(), result.size())) {
      result.resize(size);
      return result;
    }
    if (errno != E2BIG) throw DecodeError("The compressed data is damaged");
    if (room >= sizeLimit) throw DecodeError("The compressed data is too large");
  }
}

size_t DecompressLzf(ByteView bytes, std::span<uint8_t> into) {
  if (bytes.empty()) return 0;
  errno = 0;
  if (size_t size = lzf_decompress(bytes.data(), bytes.size(), into.data(), into.size())) {
    return size;
  }
  throw DecodeError(errno == E2BIG ? "The compressed data is too large"
                                   : "The compressed data is damaged");
}

}  // namespace engine
