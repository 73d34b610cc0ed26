/*
 * Writes bytes as hexadecimal, Base64 and SHA-256 text, and packs and unpacks raw LZF. Input that
 * cannot be decoded ends in `DecodeError`. Two of the unpacking functions hand a whole buffer to
 * the library, while the third decodes the steps itself so that output can leave in pieces. For
 * LZF, empty input stands for empty output in both directions.
 */
#include "engine/base/data/Bytes.h"

#include <fmt/core.h>
#include <lzf.h>
#include <openssl/evp.h>
#include <openssl/sha.h>

#include <cerrno>
#include <cstring>

#include "engine/base/Errors.h"

namespace engine {

// `Take` and `Seek` check before they move, so the position named here is where the failed read
// began.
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
  // The extra byte is for the NUL that `EVP_EncodeBlock` writes but does not count: 5 bytes need 9
  // of room and give 8 characters.
  Bytes text((bytes.size() + 2) / 3 * 4 + 1);
  text.resize(EVP_EncodeBlock(text.data(), bytes.data(), bytes.size()));
  return std::string(AsText(text));
}

Bytes FromBase64(std::string_view text) {
  if (text.empty()) return {};
  // Counts from the first '=' to the end, so a '=' in the middle makes the count too large or
  // fails `ends_with`.
  size_t padding = text.size() - std::min(text.find('='), text.size());
  bool wellPadded = text.size() % 4 == 0 && padding <= 2 && (padding == 0 || text.ends_with('='));
  Bytes bytes(text.size() / 4 * 3);
  if (!wellPadded ||
      EVP_DecodeBlock(bytes.data(), AsBytes(text).data(), text.size()) != std::ssize(bytes)) {
    throw DecodeError("The text is not Base64");
  }
  // The decoder counts padding as zero bytes: "QUI=" decodes to 3 bytes, of which 2 are kept.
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
  // The size is not stored, so the buffer doubles until the data fits. With 100 bytes and a limit
  // of 1000 it tries 400, 800 and then 1000, and gives up after that.
  for (size_t room = sizeHint ? sizeHint : bytes.size() * 4;; room *= 2) {
    Bytes result(std::min(room, sizeLimit));
    // The library returns 0 for each failure, and only `errno` tells a full buffer from damaged
    // data.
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

size_t DecompressLzf(ByteView bytes, size_t pieceBytes,
                     const std::function<void(std::span<const uint8_t>)>& take) {
  // How far back a reference reaches, and the most that one step writes.
  constexpr size_t Reach = 8192, LongestStep = 264;
  auto damaged = [] { throw DecodeError("The compressed data is damaged"); };
  pieceBytes = std::max<size_t>(pieceBytes, 1);
  // After a shift at most the larger of `Reach` and `pieceBytes` stays, so there is room again for
  // a longest step.
  std::vector<uint8_t> out(4 * (Reach + pieceBytes) + LongestStep);
  // `out` holds from `start` of the whole on, `held` bytes; pieces up to `given` are handed on.
  size_t start = 0, held = 0, given = 0;
  // `given` counts from the start of the whole, so `start` is subtracted to index `out`. The span
  // is valid only during the call, since later shifts overwrite the buffer.
  auto give = [&](bool last) {
    for (; given + pieceBytes <= start + held; given += pieceBytes) {
      take({&out[given - start], pieceBytes});
    }
    if (last && given < start + held) take({&out[given - start], start + held - given});
  };
  const uint8_t *in = bytes.data(), *end = in + bytes.size();
  while (in < end) {
    if (held + LongestStep > out.size()) {
      give(false);
      // Kept: what a reference may reach, and what is not handed on yet.
      size_t keep = std::min(given, start + held - std::min(Reach, held)) - start;
      std::memmove(out.data(), out.data() + keep, held - keep);
      start += keep;
      held -= keep;
    }
    unsigned control = *in++;
    // Below 32 the control byte announces 1 to 32 plain bytes; above, it starts a reference to
    // earlier output.
    if (control < 32) {
      size_t length = control + 1;
      if (size_t(end - in) < length) damaged();
      std::memcpy(&out[held], in, length);
      in += length;
      held += length;
      continue;
    }
    size_t length = control >> 5;
    if (length == 7) {
      if (in == end) damaged();
      length += *in++;
    }
    if (in == end) damaged();
    // Distances run from 1 to 8192. Control 0x20 followed by 0 means length 1 and distance 1,
    // which repeats the last byte three times.
    size_t back = ((control & 0x1f) << 8) + *in++ + 1;
    // Shifting keeps the last `Reach` bytes, so a distance beyond `held` points before the start
    // of the whole.
    if (back > held) damaged();
    // Byte by byte, since the copy may overlap what it writes.
    for (size_t i = 0; i < length + 2; ++i, ++held) out[held] = out[held - back];
  }
  give(true);
  return start + held;
}

}  // namespace engine
