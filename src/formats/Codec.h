// What the codecs have in common.
#pragma once

#include <algorithm>
#include <array>
#include <stdexcept>
#include <vector>

#include "formats/Value.h"

namespace formats {

// Containers may nest this deep. Beyond it, reading and freeing a tree could exhaust the stack.
inline constexpr int MaxDepth = 256;

// One level of containers, for as long as it lives.
template <class Error>
class Nesting {
 public:
  explicit Nesting(int& depth) : _depth(depth) { Check(++_depth); }
  ~Nesting() { --_depth; }

  static void Check(int depth) {
    if (depth > MaxDepth) throw Error("The data is nested too deeply");
  }

 private:
  int& _depth;
};
using ReadNesting = Nesting<engine::DecodeError>;
// This is also what stops a table that holds itself.
using WriteNesting = Nesting<std::invalid_argument>;

// The room to set aside for a stated count. Each of many nested containers can claim all the
// bytes left, so a large count is not taken on trust.
inline size_t RoomFor(size_t count) { return std::min<size_t>(count, 4096); }

template <class ReadItem>
auto ReadItems(engine::ByteReader& in, size_t count, ReadItem readItem) {
  in.Require(count);
  std::vector<decltype(readItem())> items;
  items.reserve(RoomFor(count));
  while (count--) items.push_back(readItem());
  return items;
}

template <class ReadValue>
Hashtable ReadPairs(engine::ByteReader& in, size_t count, ReadValue readValue) {
  in.Require(count, 2);
  Hashtable table;
  table.Reserve(RoomFor(count));
  while (count--) {
    Value key = readValue();
    if (key.IsNull()) throw engine::DecodeError("A table has a null key");
    table.Set(std::move(key), readValue());
  }
  return table;
}

// Structures of floats or bytes, and arrays of them, lie in little-endian data as in memory.
template <class Plain>
Plain ReadPlain(engine::ByteReader& in) {
  Plain plain;
  std::memcpy(static_cast<void*>(&plain), in.Take(sizeof(Plain)).data(), sizeof(Plain));
  return plain;
}

template <class Plain>
std::vector<Plain> ReadPlainArray(engine::ByteReader& in, size_t count) {
  in.Require(count, sizeof(Plain));
  std::vector<Plain> items(count);
  std::ranges::copy(in.Take(count * sizeof(Plain)), reinterpret_cast<uint8_t*>(items.data()));
  return items;
}

template <class Plain>
void AppendPlain(engine::Bytes& out, const Plain* items, size_t count = 1) {
  engine::Append(out, {reinterpret_cast<const uint8_t*>(items), count * sizeof(Plain)});
}

template <class Plain>
void AppendTagged(engine::Bytes& out, uint8_t tag, const Plain& plain) {
  out.push_back(tag);
  AppendPlain(out, &plain);
}

// A number of any width; of a wide one the low 64 bits are kept.
inline uint64_t ReadBigEndian(engine::ByteReader& in, size_t width) {
  uint64_t number = 0;
  for (uint8_t byte : in.Take(width)) number = number << 8 | byte;
  return number;
}

inline void AppendBigEndian(engine::Bytes& out, uint64_t number, int width) {
  while (width--) out.push_back(uint8_t(number >> 8 * width));
}

// `BinMsg` and `BOR` keep times as whole seconds since 1980. Those that do not fit are clamped.
inline constexpr std::chrono::sys_days Start1980 = std::chrono::year(1980) / 1 / 1;

inline uint32_t ToSecondsSince1980(DateTime time) {
  auto seconds = std::chrono::floor<std::chrono::seconds>(time) - Start1980;
  return std::clamp<int64_t>(seconds.count(), 0, UINT32_MAX);
}

inline DateTime FromSecondsSince1980(uint32_t seconds) {
  return Start1980 + std::chrono::seconds(seconds);
}

// The latest short strings of a `BOR` or `CBOR` message, which later ones can refer back to.
class StringRing {
 public:
  static bool Takes(size_t units) { return units >= 2 && units <= 63; }

  void Add(const Value& text) { _slots[_next++] = text; }
  // The newest is at distance 1. An empty slot gives null.
  const Value& Back(size_t distance) const { return _slots[uint8_t(_next - distance)]; }

  // 0 when the text is not there.
  size_t DistanceOf(std::string_view text) const {
    for (size_t distance = 1; distance < _slots.size() && !Back(distance).IsNull(); ++distance) {
      if (Back(distance).As<std::string_view>() == text) return distance;
    }
    return 0;
  }

 private:
  std::array<Value, 256> _slots;
  uint8_t _next = 0;
};

}  // namespace formats
