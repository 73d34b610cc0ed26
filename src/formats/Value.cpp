/*
 * Implements the parts of a value that depend on its storage: short strings sit inside the 16
 * bytes, longer ones in a counted box that copies share. The loose numeric reads, the text form
 * and equality all start from the kind in the top byte. Lists are a thin handle over one such box,
 * so a change through one copy shows in the others.
 */
#include "formats/Value.h"

#include <fmt/chrono.h>
#include <fmt/format.h>

#include "engine/base/Strings.h"
#include "formats/Truncate.h"

namespace formats {

using namespace engine;

static_assert(sizeof(Value) == 16);
// Checks the enumeration against the type list at two points, since a kind is found by its
// position there. A type added to only one of them would shift those after it.
static_assert(KindOf<Color32> == Kind::Color32 && KindOf<ClassObject> == Kind::ClassObject);

Color32 Color32::From(Color color) {
  // Going through a 32-bit integer keeps the conversion defined for channels out of range, which
  // then wrap: 1.5 gives 382, stored as 126.
  auto channel = [](float value) { return uint8_t(Truncate<int32_t>(value * 255)); };
  return {channel(color.r), channel(color.g), channel(color.b), channel(color.a)};
}

std::string_view KindName(Kind kind) {
  // clang-format off
  static constexpr std::string_view Names[] = {
    "Null", "Bool", "Byte", "Char", "Int16", "UInt16", "Int32", "UInt32", "Int64", "UInt64",
    "Float", "Double", "DateTime", "Vec2", "Vec3", "Color32", "Vec4", "Color", "Rect", "Quat",
    "Bounds", "String", "Hashtable", "ArrayList", "BoolArray", "ByteArray", "IntArray",
    "FloatArray", "Vec2Array", "Vec3Array", "Vec4Array", "ColorArray", "Color32Array",
    "StringArray", "ValueArray", "Queue", "Stack", "ClassObject"};
  // clang-format on
  static_assert(std::size(Names) == detail::KindTypes::Count);
  // `kind` must be one of the enumerators, as the index is not checked.
  return Names[size_t(kind)];
}

Value::Value(std::string_view text) {
  if (text.size() > InlineBytes) {
    MakeBox<std::string>(Kind::String, text);
    return;
  }
  // The length lands in byte 14 and the kind in byte 15, beyond the reach of the copy below.
  // Unused bytes stay zero, which lets equal short strings compare as two words.
  _high = uint64_t(Kind::String) << KindShift | text.size() << LengthShift;
  text.copy(reinterpret_cast<char*>(this), text.size());
}

void Value::Release(detail::Box* box) {
  // A sole owner, the usual case in a decoded tree, needs no locked instruction.
  if (box->owners.load(std::memory_order_acquire) == 1 ||
      box->owners.fetch_sub(1, std::memory_order_acq_rel) == 1) {
    // The acquire ordering makes what former owners did to the content visible before it is
    // destroyed.
    delete box;
  }
}

void Value::ThrowCast(Kind wanted) const {
  throw CastError(fmt::format("Expected {}, found {}", KindName(wanted), KindName(GetKind())));
}

float Value::ToFloat(float fallback) const {
  if (Is<int32_t>()) return float(As<int32_t>());
  if (Is<double>()) return float(As<double>());
  // A `float` is read here; an `int64_t` gets the fallback, unlike in `ToLong`.
  return Or(fallback);
}

int32_t Value::ToInt(int32_t fallback) const {
  if (Is<float>()) return Truncate<int32_t>(As<float>());
  if (Is<double>()) return Truncate<int32_t>(As<double>());
  // An `int64_t` throws here even if its number would fit.
  return IsNull() ? fallback : As<int32_t>();
}

int64_t Value::ToLong(int64_t fallback) const {
  if (Is<float>()) return Truncate<int64_t>(As<float>());
  if (Is<double>()) return Truncate<int64_t>(As<double>());
  if (Is<int32_t>()) return As<int32_t>();
  return IsNull() ? fallback : As<int64_t>();
}

namespace {

template <class Channel, class Structure>
std::string ChannelsText(Structure structure) {
  // Works only for a structure made up of nothing but `Channel` members, as its bytes are copied
  // straight over: a `Color32` of 1, 2, 3, 4 gives "(1, 2, 3, 4)".
  Channel channels[sizeof(Structure) / sizeof(Channel)];
  std::memcpy(channels, &structure, sizeof(channels));
  return fmt::format("({})", fmt::join(channels, ", "));
}

}  // namespace

std::string Value::ToString() const {
  // clang-format off
  switch (GetKind()) {
    case Kind::Null: return "";
    case Kind::Bool: return As<bool>() ? "True" : "False";
    case Kind::Byte: return fmt::to_string(As<uint8_t>());
    case Kind::Char: return EncodeUtf8(std::u32string(1, As<char16_t>()));
    case Kind::Int16: return fmt::to_string(As<int16_t>());
    case Kind::UInt16: return fmt::to_string(As<uint16_t>());
    case Kind::Int32: return fmt::to_string(As<int32_t>());
    case Kind::UInt32: return fmt::to_string(As<uint32_t>());
    case Kind::Int64: return fmt::to_string(As<int64_t>());
    case Kind::UInt64: return fmt::to_string(As<uint64_t>());
    case Kind::Float: return fmt::to_string(As<float>());
    case Kind::Double: return fmt::to_string(As<double>());
    case Kind::Vec2: return ChannelsText<float>(As<Vec2>());
    case Kind::Vec3: return ChannelsText<float>(As<Vec3>());
    case Kind::Vec4: return ChannelsText<float>(As<Vec4>());
    case Kind::Color: return ChannelsText<float>(As<Color>());
    case Kind::Color32: return ChannelsText<uint8_t>(As<Color32>());
    case Kind::Rect: return ChannelsText<float>(As<Rect>());
    case Kind::Quat: return ChannelsText<float>(As<Quat>());
    case Kind::Bounds: return ChannelsText<float>(As<Bounds>());
    case Kind::String: return As<std::string>();
    case Kind::DateTime: {
      // Rounds down rather than toward zero, so half a second before 1970 falls in second -1, not
      // 0.
      auto seconds = std::chrono::floor<std::chrono::seconds>(As<DateTime>().time_since_epoch());
      return fmt::format("{:%Y-%m-%d %H:%M:%S}", fmt::localtime(std::time_t(seconds.count())));
    }
    default: return std::string(KindName(GetKind()));
  }
  // clang-format on
}

bool Value::operator==(const Value& other) const {
  // Settles copies that share a box, and inline values with the same bits; a `float` that is not a
  // number therefore equals its own copy.
  if (_low == other._low && _high == other._high) return true;
  // A string's length alone decides whether it is boxed, so an inline and a boxed one can't be
  // equal. `Equals` casts without checking and relies on the kinds matching.
  if (GetKind() != other.GetKind() || IsBoxed() != other.IsBoxed()) return false;
  if (IsBoxed()) return Boxed()->Equals(*other.Boxed());
  // What is left is zero against minus zero.
  if (Is<float>()) return As<float>() == other.As<float>();
  if (Is<double>()) return As<double>() == other.As<double>();
  if (Is<Vec2>()) return As<Vec2>() == other.As<Vec2>();
  // Other inline kinds have one bit pattern for each content, so differing words already mean
  // unequal.
  return Is<Vec3>() && As<Vec3>() == other.As<Vec3>();
}

ArrayList::ArrayList(std::vector<Value> items) {
  _self.MakeBox<std::vector<Value>>(Kind::ArrayList, std::move(items));
}

const Value& ArrayList::operator[](size_t index) const {
  // A missing list counts 0 items, so reading from it throws this too, not `EmptyReference`.
  if (index >= Count()) {
    throw std::out_of_range(fmt::format("A list of {} has no item {}", Count(), index));
  }
  return Items()[index];
}

std::vector<Value>& ArrayList::Edit() {
  // A missing list has no box for `Content` to reach. Through the returned vector, growth can move
  // the items and end references and iterators taken earlier from any copy.
  if (!*this) EmptyReference::Throw(typeid(ArrayList));
  return _self.Content<std::vector<Value>>();
}

}  // namespace formats
