/*
 * Adds and finds `tEXt` chunks in the bytes of a PNG file, without decoding the picture. `With`
 * splices a new chunk in front of the closing `IEND`, and `Read` walks the chunks from the
 * signature on until it meets the key. `With` does not look for the key first, so after two calls
 * with one key `Read` gives the older text.
 */
#include "engine/render/PngText.h"

#include <array>
#include <stdexcept>

#include "engine/base/Errors.h"

namespace engine::PngText {
namespace {

constexpr std::string_view Signature = "\x89PNG\r\n\x1a\n";
// Its length, its type, and its checksum.
constexpr size_t EndChunk = 12;

uint32_t Crc32(ByteView bytes) {
  static const auto table = [] {
    std::array<uint32_t, 256> entries{};
    for (uint32_t n = 0; n < 256; ++n) {
      uint32_t c = n;
      for (int k = 0; k < 8; ++k) c = c & 1 ? 0xedb88320u ^ (c >> 1) : c >> 1;
      entries[n] = c;
    }
    return entries;
  }();
  uint32_t c = 0xffffffffu;
  for (uint8_t byte : bytes) c = table[(c ^ byte) & 0xff] ^ (c >> 8);
  return c ^ 0xffffffffu;
}

void AppendBigEndian(Bytes& bytes, uint32_t value) {
  for (int shift = 24; shift >= 0; shift -= 8)
    bytes.push_back(static_cast<uint8_t>(value >> shift));
}

bool IsPng(ByteView png) { return AsText(png).starts_with(Signature); }

}  // namespace

Bytes With(ByteView png, std::string_view key, std::string_view text) {
  if (key.empty() || key.size() > 79)
    throw std::invalid_argument("A PNG text's key is 1 to 79 long");
  // The size is tested before `last`, which needs at least 12 bytes; the type follows the 4 bytes
  // of the chunk's length.
  if (!IsPng(png) || png.size() < Signature.size() + EndChunk ||
      AsText(png.last(EndChunk)).substr(4, 4) != "IEND") {
    throw DecodeError("The picture is no whole PNG file");
  }
  Bytes chunk;
  Append(chunk, AsBytes("tEXt"));
  Append(chunk, AsBytes(key));
  chunk.push_back(0);
  Append(chunk, AsBytes(text));
  Bytes result(png.begin(), png.end() - EndChunk);
  // The length leaves out the 4 bytes of the type, while the checksum covers them: key `a` with
  // text `hi` makes a `chunk` of 8 bytes and a length of 4.
  AppendBigEndian(result, static_cast<uint32_t>(chunk.size() - 4));
  Append(result, chunk);
  AppendBigEndian(result, Crc32(chunk));
  Append(result, png.last(EndChunk));
  return result;
}

std::optional<std::string> Read(ByteView png, std::string_view key) {
  if (!IsPng(png)) return {};
  ByteReader file(png);
  file.Seek(Signature.size());
  try {
    while (!file.AtEnd()) {
      uint32_t length = file.Read<uint32_t, std::endian::big>();
      std::string_view type = AsText(file.Take(4));
      ByteView data = file.Take(length);
      // Steps over the checksum before the type is looked at, so that `continue` lands on the next
      // chunk.
      file.Take(4);
      if (type == "IEND") break;
      if (type != "tEXt") continue;
      std::string_view entry = AsText(data);
      size_t zero = entry.find('\0');
      if (zero != entry.npos && entry.substr(0, zero) == key) {
        return std::string(entry.substr(zero + 1));
      }
    }
  } catch (const std::exception&) {
    // A file cut short holds no more text.
  }
  return {};
}

}  // namespace engine::PngText
