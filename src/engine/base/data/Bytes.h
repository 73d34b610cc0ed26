#pragma once

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <functional>
#include <span>
#include <string_view>
#include <vector>

namespace engine {

using Bytes = std::vector<uint8_t>;
using ByteView = std::span<const uint8_t>;

inline ByteView AsBytes(std::string_view text) {
  return {reinterpret_cast<const uint8_t*>(text.data()), text.size()};
}
inline std::string_view AsText(ByteView bytes) {
  return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

// The one way to read bytes that come from outside: going past the end throws `DecodeError`.
class ByteReader {
 public:
  explicit ByteReader(ByteView bytes) : _bytes(bytes) {}

  size_t Position() const { return _position; }
  size_t Remaining() const { return _bytes.size() - _position; }
  bool AtEnd() const { return Remaining() == 0; }

  void Seek(size_t position) {
    if (position > _bytes.size()) ThrowPastEnd();
    _position = position;
  }

  // Throws unless `count` items of at least `itemSize` bytes can still follow.
  void Require(size_t count, size_t itemSize = 1) const {
    if (count > Remaining() / itemSize) ThrowPastEnd();
  }

  ByteView Take(size_t count) {
    Require(count);
    _position += count;
    return _bytes.subspan(_position - count, count);
  }

  template <class Number, std::endian Order = std::endian::little>
  Number Read() {
    std::array<uint8_t, sizeof(Number)> raw;
    std::memcpy(raw.data(), Take(raw.size()).data(), raw.size());
    if constexpr (Order != std::endian::native) std::ranges::reverse(raw);
    return std::bit_cast<Number>(raw);
  }

 private:
  [[noreturn]] void ThrowPastEnd() const;

  ByteView _bytes;
  size_t _position = 0;
};

inline void Append(Bytes& bytes, ByteView more) {
  bytes.insert(bytes.end(), more.begin(), more.end());
}

template <class Number, std::endian Order = std::endian::little>
void AppendNumber(Bytes& bytes, Number value) {
  auto raw = std::bit_cast<std::array<uint8_t, sizeof(Number)>>(value);
  if constexpr (Order != std::endian::native) std::ranges::reverse(raw);
  Append(bytes, raw);
}

// Lower-case hexadecimal.
std::string ToHex(ByteView bytes);
std::string ToBase64(ByteView bytes);
// Throws `DecodeError` on anything but padded standard Base64.
Bytes FromBase64(std::string_view text);

// In lower-case hexadecimal.
std::string Sha256(ByteView bytes);

// Raw LZF, which has no header. Decompressing throws `DecodeError` when the data is damaged or
// would grow past `sizeLimit`; `sizeHint` spares it guessing.
Bytes CompressLzf(ByteView bytes);
Bytes DecompressLzf(ByteView bytes, size_t sizeLimit, size_t sizeHint = 0);
// Into memory that is already there, as for pixels of a known size; returns how much it filled.
size_t DecompressLzf(ByteView bytes, std::span<uint8_t> into);
// A piece of `pieceBytes` at a time, each handed to `take` in turn (the last may be shorter), so
// that the whole never needs to be in memory, as for a few rows of a large picture. Returns the
// size of the whole.
size_t DecompressLzf(ByteView bytes, size_t pieceBytes,
                     const std::function<void(std::span<const uint8_t>)>& take);

}  // namespace engine
