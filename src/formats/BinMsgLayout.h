// The numbers that the writer and the reader of `BinMsg` agree on.
#pragma once

#include <cstdint>
#include <utility>

#include "formats/Value.h"

namespace formats::BinMsg {

// A message starts with the sizes of its string and object tables, in 256s, and four zeros.
inline constexpr size_t FrameSize = 6;
inline constexpr size_t MostTableEntries = 65536;
inline constexpr size_t MaxRank = 4;

inline bool EntersStringTable(size_t units) { return units >= 1 && units <= 255; }

// clang-format off

// The first byte of a value.
namespace Tag {
enum : uint8_t {
  Null, True, False, Byte, Char, Int16, UInt16, Int32In1, Int32In2, Int32, UInt32In2, UInt32,
  Int64, UInt64, Float, Double, DateTime, Vec2, Vec3, Vec4, Color, Color32, Rect, QuatOrBounds,
  ObjectReference, Object,
  FarString = 27,
  // Four tags, which carry the top two bits of the index.
  NearString = 28,
  // From here on the low five bits begin a count.
  Ascii = 32, Unicode = 64, Array = 96, List = 128, Table = 192,
};
}  // namespace Tag

// The byte after `Tag::QuatOrBounds`.
enum Subtype : uint8_t { BoundsSubtype, QuatSubtype };

// The byte after an array's count: one of these, or else the start of a type code.
namespace Shape {
enum : uint8_t { RankBase = 31, Queue = 39, Stack = 40, LastReserved = 47 };
}

// Type codes beyond the tags that double as such.
namespace Code {
enum : uint8_t {
  Class = 31, AlsoClass = 32, String = 48, Table = 49, List = 52, RankBase = 55, Queue = 60, Stack,
};
}

// The one-byte type codes. The first for a kind is the one written.
inline constexpr std::pair<uint8_t, Kind> TypeCodes[] = {
  {Tag::Null, Kind::Null}, {Tag::True, Kind::Bool}, {Tag::Byte, Kind::Byte},
  {Tag::Char, Kind::Char}, {Tag::Int16, Kind::Int16}, {Tag::UInt16, Kind::UInt16},
  {Tag::Int32, Kind::Int32}, {Tag::Int32In1, Kind::Int32}, {Tag::Int32In2, Kind::Int32},
  {Tag::UInt32, Kind::UInt32}, {Tag::UInt32In2, Kind::UInt32},
  {Tag::Int64, Kind::Int64}, {Tag::UInt64, Kind::UInt64},
  {Tag::Float, Kind::Float}, {Tag::Double, Kind::Double}, {Tag::DateTime, Kind::DateTime},
  {Tag::Vec2, Kind::Vec2}, {Tag::Vec3, Kind::Vec3}, {Tag::Vec4, Kind::Vec4},
  {Tag::Color, Kind::Color}, {Tag::Color32, Kind::Color32}, {Tag::Rect, Kind::Rect},
  {Code::String, Kind::String}, {Code::Table, Kind::Hashtable}, {Code::List, Kind::ArrayList},
  {Code::Queue, Kind::Queue}, {Code::Stack, Kind::Stack},
};

// clang-format on

// Whether `item` may stand in an array of `type`.
inline bool Fits(const Value& item, const ElementType& type) {
  Kind kind = item.GetKind();
  if (kind == Kind::Null) return true;
  if (!type.ranks.empty()) return kind >= Kind::BoolArray && kind <= Kind::ValueArray;
  if (kind != type.kind) return type.kind == Kind::Null;
  return kind != Kind::ClassObject || item.As<ClassObject>().className == type.className;
}

// The number of elements, or more than any message can hold.
inline uint64_t ProductOf(std::span<const uint32_t> lengths) {
  uint64_t product = 1;
  for (uint32_t length : lengths) product = std::min<uint64_t>(product * length, UINT32_MAX);
  return product;
}

}  // namespace formats::BinMsg
