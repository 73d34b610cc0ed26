// How each type of field is read from data, copied, and written as JSON. To let data spell a new
// type, specialise `Codec` beside it:
//
//   template <> struct engine::Codec<Curve> : PlainCodec<Curve> {
//     static void Read(Curve& value, const Json& data, DataReader& reader);
//   };
#pragma once

#include <array>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/base/Event.h"
#include "engine/base/Math.h"
#include "engine/describe/DataReader.h"
#include "engine/describe/Enum.h"
#include "engine/describe/TypeInfo.h"

namespace engine {

template <class T>
struct Codec;

template <class T>
concept HasCodec = requires { &Codec<T>::Read; };

// For types that refer to no objects.
template <class T>
struct PlainCodec {
  static void Copy(T& to, const T& from, Copier&) { to = from; }
  static Json Write(const T&) { return {}; }
};

namespace detail {

template <class T>
constexpr const ValueType* ElementTypeOf = nullptr;

template <class T>
constexpr const TypeInfo& (*DescriberOf)() = nullptr;

}  // namespace detail

template <class T>
inline constexpr ValueType ValueTypeOf{
    typeid(T),
    [](void* value, const Json& data, DataReader& reader) {
      Codec<T>::Read(*static_cast<T*>(value), data, reader);
    },
    [](void* to, const void* from, Copier& copier) {
      Codec<T>::Copy(*static_cast<T*>(to), *static_cast<const T*>(from), copier);
    },
    [](const void* value) -> Json { return Codec<T>::Write(*static_cast<const T*>(value)); },
    detail::ElementTypeOf<T>,
    detail::DescriberOf<T>};

template <class T>
constexpr const ValueType* detail::ElementTypeOf<std::vector<T>> = &ValueTypeOf<T>;

template <class T>
T ReadValue(const Json& data, DataReader& reader) {
  T value{};
  Codec<T>::Read(value, data, reader);
  return value;
}

// Reads JSON from outside: unknown keys and nulls are skipped, the case of keys is ignored, and
// numbers may be quoted. Throws `DecodeError` for a value of the wrong kind.
template <class T>
T FromJson(const Json& data) {
  DataReader reader;
  return ReadValue<T>(data, reader);
}

// Enumerations are written as numbers, and empty optionals as null.
template <class T>
Json ToJson(const T& value) {
  return Codec<T>::Write(value);
}

namespace detail {

int64_t ReadInteger(const Json& data, const DataReader& reader);
double ReadReal(const Json& data, const DataReader& reader);
int ReadEnum(const Json& data, const std::vector<EnumEntry>& entries, const DataReader& reader,
             const EnumHome& home = {});
void ReadEvent(EventBase& event, const Json& data, const std::type_info* passed,
               DataReader& reader);
void CopyEvent(EventBase& to, const EventBase& from, Copier& copier);

// A polymorphic value is a map whose "type" names its class, or `fallback` if it has none. It is
// written with "$type" instead, and only where its class is not the declared one.
Json WritePolymorphic(const Owner* object, const std::type_info& declared);
std::unique_ptr<Owner> ReadPolymorphic(const Json& data, const std::type_info& fallback,
                                       DataReader& reader);
std::unique_ptr<Owner> CopyPolymorphic(const Owner& original, Copier& copier);
[[noreturn]] void FailWrongType(const Json& place, const std::type_info& found,
                                const std::type_info& wanted);

template <class T>
std::unique_ptr<T> Downcast(std::unique_ptr<Owner> object, const Json& place) {
  Owner& made = *object;
  if (!dynamic_cast<T*>(&made)) FailWrongType(place, typeid(made), typeid(T));
  return std::unique_ptr<T>(dynamic_cast<T*>(object.release()));
}

}  // namespace detail

// Besides plain numbers and text: a vector is [x, y] or [x, y, z], or one number for every axis;
// a rotation is degrees about z, or three Euler angles; a colour is "#rrggbb", "#rrggbbaa" or
// [r, g, b, a]; a rectangle is [x, y, width, height]; bounds are {center, size}.
#define ENGINE_DECLARE_CODEC(T)                                       \
  template <>                                                         \
  struct Codec<T> : PlainCodec<T> {                                   \
    static void Read(T& value, const Json& data, DataReader& reader); \
    static Json Write(const T& value);                                \
  }
ENGINE_DECLARE_CODEC(bool);
ENGINE_DECLARE_CODEC(std::string);
ENGINE_DECLARE_CODEC(Json);
ENGINE_DECLARE_CODEC(Vec2);
ENGINE_DECLARE_CODEC(Vec3);
ENGINE_DECLARE_CODEC(Vec4);
ENGINE_DECLARE_CODEC(Vec2Int);
ENGINE_DECLARE_CODEC(Quat);
ENGINE_DECLARE_CODEC(Color);
ENGINE_DECLARE_CODEC(Rect);
ENGINE_DECLARE_CODEC(Bounds);
#undef ENGINE_DECLARE_CODEC

template <std::integral T>
struct Codec<T> : PlainCodec<T> {
  static void Read(T& value, const Json& data, DataReader& reader) {
    int64_t number = detail::ReadInteger(data, reader);
    if (!std::in_range<T>(number)) data.Fail("the number is out of range");
    value = static_cast<T>(number);
  }
  static Json Write(T value) { return value; }
};

template <std::floating_point T>
struct Codec<T> : PlainCodec<T> {
  static void Read(T& value, const Json& data, DataReader& reader) {
    value = static_cast<T>(detail::ReadReal(data, reader));
  }
  static Json Write(T value) { return value; }
};

template <class T>
  requires std::is_enum_v<T>
struct Codec<T> : PlainCodec<T> {
  static void Read(T& value, const Json& data, DataReader& reader) {
    value = static_cast<T>(detail::ReadEnum(data, EnumEntries<T>(), reader, EnumHomeOf<T>));
  }
  static Json Write(T value) { return static_cast<int>(value); }
};

template <HasCodec T>
struct Codec<std::optional<T>> {
  static void Read(std::optional<T>& value, const Json& data, DataReader& reader) {
    data.IsNull() ? value.reset() : void(value.emplace(ReadValue<T>(data, reader)));
  }
  static void Copy(std::optional<T>& to, const std::optional<T>& from, Copier& copier) {
    from ? Codec<T>::Copy(to.emplace(), *from, copier) : to.reset();
  }
  static Json Write(const std::optional<T>& value) { return value ? ToJson(*value) : Json(); }
};

template <class T>
struct Codec<std::vector<T>> {
  static void Read(std::vector<T>& list, const Json& data, DataReader& reader) {
    list.clear();
    for (const Json& item : data.Items()) list.push_back(ReadValue<T>(item, reader));
  }
  static void Copy(std::vector<T>& to, const std::vector<T>& from, Copier& copier) {
    to.clear();
    for (const T& item : from) {
      T copy{};
      Codec<T>::Copy(copy, item, copier);
      to.push_back(std::move(copy));
    }
  }
  static Json Write(const std::vector<T>& list) {
    Json result = Json::List{};
    for (const T& item : list) result.Add(ToJson(item));
    return result;
  }
};

// Keys are text, whole numbers or enumerations.
template <class Map>
struct MapCodec {
  using Key = typename Map::key_type;
  using Value = typename Map::mapped_type;

  static void Read(Map& map, const Json& data, DataReader& reader) {
    map.clear();
    for (const auto& [name, item] : data.Members()) {
      Json key = name;
      key.SetLine(item.Line());
      DataReader keyReader;
      Codec<Value>::Read(map[ReadValue<Key>(key, keyReader)], item, reader);
    }
  }
  static void Copy(Map& to, const Map& from, Copier& copier) {
    to.clear();
    for (const auto& [key, value] : from) Codec<Value>::Copy(to[key], value, copier);
  }
  static Json Write(const Map& map) {
    Json result = Json::Map{};
    for (const auto& [key, value] : map) {
      Json name = ToJson(key);
      result.Set(name.IsText() ? name.AsText() : name.Dump(), ToJson(value));
    }
    return result;
  }
};

template <class Key, class Value, class Order>
struct Codec<std::map<Key, Value, Order>> : MapCodec<std::map<Key, Value, Order>> {};
template <class Key, class Value>
struct Codec<std::unordered_map<Key, Value>> : MapCodec<std::unordered_map<Key, Value>> {};

template <class T>
struct Codec<Ref<T>> : PlainCodec<Ref<T>> {
  static void Read(Ref<T>& value, const Json& data, DataReader& reader) {
    auto accepts = [](Owner& found) { return dynamic_cast<T*>(&found) != nullptr; };
    value = data.IsNull() ? nullptr : dynamic_cast<T*>(&reader.Resolve(data, accepts, typeid(T)));
  }
  static void Copy(Ref<T>& to, const Ref<T>& from, Copier& copier) {
    Owner* copy = copier.CopyOf(from.Lifetime());
    to = copy ? Ref<T>(dynamic_cast<T*>(copy)) : from;
  }
};

// A polymorphic value: `T` is a described `Owner`, or an interface that such classes implement.
template <class T>
struct Codec<std::unique_ptr<T>> {
  static void Read(std::unique_ptr<T>& value, const Json& data, DataReader& reader) {
    value = data.IsNull()
                ? nullptr
                : detail::Downcast<T>(detail::ReadPolymorphic(data, typeid(T), reader), data);
  }
  static void Copy(std::unique_ptr<T>& to, const std::unique_ptr<T>& from, Copier& copier) {
    auto* original = dynamic_cast<const Owner*>(from.get());
    to = original ? detail::Downcast<T>(detail::CopyPolymorphic(*original, copier), {}) : nullptr;
  }
  static Json Write(const std::unique_ptr<T>& value) {
    return detail::WritePolymorphic(dynamic_cast<const Owner*>(value.get()), typeid(T));
  }
};

template <class... Args>
struct Codec<Event<Args...>> : PlainCodec<Event<Args...>> {
  static void Read(Event<Args...>& event, const Json& data, DataReader& reader) {
    const std::type_info* passed[] = {&typeid(Args)..., nullptr};
    detail::ReadEvent(event, data, passed[0], reader);
  }
  static void Copy(Event<Args...>& to, const Event<Args...>& from, Copier& copier) {
    detail::CopyEvent(to, from, copier);
  }
};

}  // namespace engine
