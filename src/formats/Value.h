// The dynamically typed trees that preferences and book data are made of.
//
//   Hashtable scene{{"id", 7}, {"size", Vec2(4, 3)}, {"tags", ArrayList{"farm", "night"}}};
//   int id = scene.Get("id", 0);
//   for (const Value& tag : scene.Get<ArrayList>("tags")) Show(tag.As<std::string>());
#pragma once

#include <atomic>
#include <bit>
#include <chrono>
#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/base/Errors.h"
#include "engine/base/Math.h"
#include "engine/base/data/Bytes.h"

namespace formats {

// An instant; it has no time zone until it is shown.
using DateTime = std::chrono::sys_time<std::chrono::microseconds>;

struct Color32 {
  uint8_t r = 0, g = 0, b = 0, a = 0;

  // Truncates each channel times 255, and keeps the low eight bits.
  static Color32 From(engine::Color color);
  engine::Color ToColor() const { return engine::Color::FromBytes(r, g, b, a); }
  bool operator==(const Color32&) const = default;
};

// A value is not of the kind that its reader needs.
class CastError : public engine::DecodeError {
 public:
  using DecodeError::DecodeError;
};

class DuplicateKey : public std::invalid_argument {
 public:
  using invalid_argument::invalid_argument;
};

class Hashtable;
class ArrayList;
struct ValueArray;
struct Queue;
struct Stack;
struct ClassObject;

// clang-format off
enum class Kind : uint8_t {
  Null, Bool, Byte, Char, Int16, UInt16, Int32, UInt32, Int64, UInt64, Float, Double, DateTime,
  Vec2, Vec3, Color32,
  Vec4, Color, Rect, Quat, Bounds, String, Hashtable, ArrayList,
  BoolArray, ByteArray, IntArray, FloatArray, Vec2Array, Vec3Array, Vec4Array, ColorArray,
  Color32Array, StringArray, ValueArray, Queue, Stack, ClassObject,
};

namespace detail {

template <class... Types>
struct TypeList {
  static constexpr size_t Count = sizeof...(Types);
  template <class T>
  static constexpr size_t IndexOf = [] {
    size_t index = 0;
    ((std::is_same_v<T, Types> ? false : ++index) && ...);
    return index;
  }();
};

// The C++ type of each kind, in the same order.
using KindTypes = TypeList<
  std::nullptr_t, bool, uint8_t, char16_t, int16_t, uint16_t, int32_t, uint32_t, int64_t, uint64_t,
  float, double, DateTime,
  engine::Vec2, engine::Vec3, Color32,
  engine::Vec4, engine::Color, engine::Rect, engine::Quat, engine::Bounds, std::string, Hashtable,
  ArrayList,
  std::vector<bool>, engine::Bytes, std::vector<int32_t>, std::vector<float>,
  std::vector<engine::Vec2>, std::vector<engine::Vec3>, std::vector<engine::Vec4>,
  std::vector<engine::Color>, std::vector<Color32>, std::vector<std::string>,
  ValueArray, Queue, Stack, ClassObject>;
// clang-format on

// The type that a `T` is kept as.
template <class T>
struct KeptAs : std::conditional<std::is_enum_v<T>, int32_t, T> {};
template <>
struct KeptAs<std::string_view> : std::type_identity<std::string> {};
template <class T>
struct KeptAs<std::span<const T>> : std::type_identity<std::vector<T>> {};

template <class T>
concept Handle = std::is_same_v<T, Hashtable> || std::is_same_v<T, ArrayList>;

struct Box {
  virtual ~Box() = default;
  virtual bool Equals(const Box& other) const = 0;
  // What tells this from other table keys of its kind.
  virtual std::string_view KeyBytes() const = 0;
  std::atomic<uint32_t> owners = 1;
};

template <class T>
struct BoxOf final : Box {
  template <class... Args>
  explicit BoxOf(Args&&... args) : content(std::forward<Args>(args)...) {}

  bool Equals(const Box& other) const override {
    const T& theirs = static_cast<const BoxOf&>(other).content;
    if constexpr (std::is_same_v<T, engine::Bounds>) {
      return content.min == theirs.min && content.max == theirs.max;
    } else {
      return content == theirs;
    }
  }
  std::string_view KeyBytes() const override {
    if constexpr (std::is_same_v<T, std::string>) return content;
    return {reinterpret_cast<const char*>(&content),
            std::is_trivially_destructible_v<T> ? sizeof(T) : 0};
  }

  T content;
};

}  // namespace detail

// A type that a value can be read as: that of a kind, an enumeration (kept as a 32-bit integer),
// `std::string_view` for a string or `std::span<const T>` for a `std::vector<T>`.
template <class T>
concept Storable =
    detail::KindTypes::IndexOf<typename detail::KeptAs<T>::type> < detail::KindTypes::Count;

template <Storable T>
inline constexpr Kind KindOf = Kind(detail::KindTypes::IndexOf<typename detail::KeptAs<T>::type>);

std::string_view KindName(Kind kind);

// Null, or a value of one exact kind: an `int` is neither an `int64_t` nor a `float`, and an
// `ArrayList` is not a `std::vector<int>`. Strings are UTF-8.
//
// It takes 16 bytes and copying it never copies a string, array or container. Tables and lists
// can be changed through any copy; everything else is immutable.
//
// Do not mark it `trivial_abi`: as a task's parameter it would be destroyed in a freed frame.
class Value {
 public:
  Value() = default;
  Value(std::nullptr_t) {}
  Value(std::string_view text);
  Value(const std::string& text) : Value(std::string_view(text)) {}
  Value(const char* text) : Value(std::string_view(text)) {}
  template <class Duration>
  Value(std::chrono::sys_time<Duration> time) {
    Keep(std::chrono::floor<DateTime::duration>(time));
  }
  template <Storable T>
    requires(KindOf<T> != Kind::DateTime && KindOf<T> != Kind::String)
  Value(T content) {
    Keep(std::move(content));
  }

  Value(const Value& other) : _low(other._low), _high(other._high) {
    if (IsBoxed()) Boxed()->owners.fetch_add(1, std::memory_order_relaxed);
  }
  Value(Value&& other) noexcept
      : _low(std::exchange(other._low, 0)), _high(std::exchange(other._high, 0)) {}
  Value& operator=(Value other) noexcept {
    std::swap(_low, other._low);
    std::swap(_high, other._high);
    return *this;
  }
  ~Value() {
    if (IsBoxed()) Release(Boxed());
  }

  Kind GetKind() const { return Kind(_high >> KindShift); }
  bool IsNull() const { return GetKind() == Kind::Null; }
  template <Storable T>
  bool Is() const {
    return GetKind() == KindOf<T>;
  }

  // Throws `CastError` for any other kind, null included. Arrays and class objects come by
  // reference; those, views and spans last as long as this value stays where it is.
  template <Storable T>
  decltype(auto) As() const;

  // Like `As`, but null gives the type's zero, or a table or list that tests false.
  template <Storable T>
  T OrZero() const {
    if (!IsNull()) return As<T>();
    if constexpr (detail::Handle<T>) {
      return T(nullptr);
    } else {
      return T{};
    }
  }

  // The fallback for any other kind.
  template <Storable T>
  T Or(T fallback) const {
    return Is<T>() ? T(As<T>()) : std::move(fallback);
  }
  std::string Or(const char* fallback) const { return std::string(Or(std::string_view(fallback))); }

  // From an `int`, `float` or `double`; anything else gives the fallback.
  float ToFloat(float fallback = 0) const;
  // These truncate a `float` or `double`, stopping at the integer's limits, and `ToLong` widens an
  // `int`. Null gives the fallback; any other kind throws `CastError`.
  int32_t ToInt(int32_t fallback = 0) const;
  int64_t ToLong(int64_t fallback = 0) const;
  // The text of a string, number, time or small structure; the kind's name for the rest.
  std::string ToString() const;

  // The same for all copies of one table, list, array or class object.
  const void* Identity() const { return IsBoxed() ? Boxed() : nullptr; }

  // Same kind and, all the way down, same content. The order of a table does not count.
  bool operator==(const Value& other) const;

 private:
  friend class Hashtable;
  friend class ArrayList;

  // Fourteen bytes of content, then the length of a short string or `BoxedMark`, then the kind.
  static_assert(std::endian::native == std::endian::little);
  static constexpr size_t InlineBytes = 14;
  static constexpr int LengthShift = 48, KindShift = 56;
  static constexpr uint64_t BoxedMark = 0xFF;

  uint8_t InlineLength() const { return uint8_t(_high >> LengthShift); }
  bool IsBoxed() const { return InlineLength() == BoxedMark; }
  detail::Box* Boxed() const { return reinterpret_cast<detail::Box*>(_low); }
  template <class T>
  T& Content() const {
    return static_cast<detail::BoxOf<T>*>(Boxed())->content;
  }

  template <class T>
  void Keep(T content);
  template <class T, class... Args>
  void MakeBox(Kind kind, Args&&... args) {
    detail::Box* box = new detail::BoxOf<T>(std::forward<Args>(args)...);
    _low = reinterpret_cast<uintptr_t>(box);
    _high = uint64_t(kind) << KindShift | BoxedMark << LengthShift;
  }
  static void Release(detail::Box* box);
  [[noreturn]] void ThrowCast(Kind wanted) const;

  bool IsSameKey(const Value& other) const;
  size_t KeyHash() const;

  uint64_t _low = 0, _high = 0;
};

// A table that keeps its entries in the order of their first `Set`. Keys are any value but null,
// usually strings or integers. Copies share one table; do not put a table inside itself.
//
// One made from `nullptr` stands for a missing table: it tests false, reads as empty and throws
// `EmptyReference` when changed.
class Hashtable {
 public:
  struct Entry {
    Value key, value;
  };

  Hashtable();
  Hashtable(std::nullptr_t) {}
  Hashtable(std::initializer_list<Entry> entries);

  explicit operator bool() const { return !_self.IsNull(); }
  size_t Count() const { return Entries().size(); }
  const Entry* begin() const { return Entries().data(); }
  const Entry* end() const { return begin() + Count(); }

  // Null when the key is absent. The reference lasts until the table changes.
  const Value& operator[](const Value& key) const;
  bool ContainsKey(const Value& key) const;

  // Throws `std::invalid_argument` for a null key.
  void Set(Value key, Value value);
  bool Remove(const Value& key);
  void Clear();
  void Reserve(size_t count);
  // A table of its own with the same entries; what they hold stays shared.
  Hashtable Clone() const;

  // Typed reads, for which an absent key and a null value are alike. See `Value::OrZero`, `Or`,
  // `ToFloat`, `ToInt` and `ToLong`.
  template <Storable T>
  T Get(const Value& key) const {
    return (*this)[key].template OrZero<T>();
  }
  template <Storable T>
  T Get(const Value& key, T defaultValue) const {
    return (*this)[key].Or(std::move(defaultValue));
  }
  std::string Get(const Value& key, const char* defaultValue) const;
  float GetFloat(const Value& key, float defaultValue = 0) const;
  int32_t GetInt(const Value& key, int32_t defaultValue = 0) const;
  int64_t GetLong(const Value& key, int64_t defaultValue = 0) const;
  // The colour, or the default, with its alpha replaced by `opacity` (0 to 1).
  Color32 GetColor32(const Value& key, Color32 defaultColor, float opacity) const;

  // These three throw `DuplicateKey`.
  Hashtable& AddValue(Value key, Value value);
  // Keys and values in turn; an odd last one is ignored.
  Hashtable& AddValues(const std::vector<Value>& keys);
  // Every value under the text of its key.
  std::map<std::string, Value> ToDictionary() const;

  // A line for each entry, nested tables spelt out.
  std::string ToStringFor() const;

  bool operator==(const Hashtable& other) const { return _self == other._self; }

 private:
  friend class Value;
  struct Data;

  std::span<const Entry> Entries() const;
  const Entry* Find(const Value& key) const;
  Data& Mutable();

  Value _self;
};

// A list of any values. It is shared, and can be missing, as a `Hashtable` is.
class ArrayList {
 public:
  ArrayList() : ArrayList(std::vector<Value>()) {}
  ArrayList(std::nullptr_t) {}
  ArrayList(std::initializer_list<Value> items) : ArrayList(std::vector<Value>(items)) {}
  explicit ArrayList(std::vector<Value> items);

  explicit operator bool() const { return !_self.IsNull(); }
  size_t Count() const { return Items().size(); }
  const Value* begin() const { return Items().data(); }
  const Value* end() const { return begin() + Count(); }

  // Throws `std::out_of_range`.
  const Value& operator[](size_t index) const;
  void Add(Value item) { Edit().push_back(std::move(item)); }
  // For any other change.
  std::vector<Value>& Edit();

  bool operator==(const ArrayList& other) const { return _self == other._self; }

 private:
  friend class Value;

  std::span<const Value> Items() const {
    return *this ? _self.Content<std::vector<Value>>() : std::span<const Value>();
  }

  Value _self;
};

// What a `ValueArray` holds.
struct ElementType {
  // `Kind::Null` stands for any value.
  Kind kind = Kind::Null;
  // With `Kind::ClassObject`.
  std::string className;
  // When the elements are arrays themselves: the rank at each level, outermost first. `kind` is
  // then that of the innermost elements.
  std::vector<uint8_t> ranks;

  bool operator==(const ElementType&) const = default;
};

// An array that no `std::vector` kind covers: of any values, of class objects, of doubles, of
// arrays, or with several dimensions.
struct ValueArray {
  std::vector<Value> items;
  ElementType type;
  // The two to four lengths of an array with several dimensions, whose last index runs fastest.
  std::vector<uint32_t> lengths;

  bool operator==(const ValueArray&) const = default;
};

struct Queue {
  // From front to back.
  std::vector<Value> items;
  bool operator==(const Queue&) const = default;
};

struct Stack {
  // From bottom to top.
  std::vector<Value> items;
  bool operator==(const Stack&) const = default;
};

// The stored form of one of the app's own records; see `RecordClass`.
struct ClassObject {
  std::string className;
  Hashtable fields;
  bool operator==(const ClassObject&) const = default;
};

template <class T>
void Value::Keep(T content) {
  using Kept = typename detail::KeptAs<T>::type;
  if constexpr (detail::Handle<T>) {
    *this = std::move(content._self);
  } else if constexpr (std::is_enum_v<T>) {
    Keep(static_cast<Kept>(content));
  } else if constexpr (!std::is_same_v<T, Kept>) {
    Keep(Kept(content.begin(), content.end()));
  } else if constexpr (KindOf<T> <= Kind::Color32) {
    uint64_t words[2] = {0, uint64_t(KindOf<T>) << KindShift};
    std::memcpy(words, &content, sizeof(T));
    _low = words[0];
    _high = words[1];
  } else {
    MakeBox<T>(KindOf<T>, std::move(content));
  }
}

template <Storable T>
decltype(auto) Value::As() const {
  using Kept = typename detail::KeptAs<T>::type;
  if (!Is<T>()) ThrowCast(KindOf<T>);
  if constexpr (detail::Handle<T>) {
    T handle(nullptr);
    handle._self = *this;
    return handle;
  } else if constexpr (KindOf<T> == Kind::String) {
    return IsBoxed() ? T(Content<std::string>())
                     : T(reinterpret_cast<const char*>(this), InlineLength());
  } else if constexpr (!std::is_same_v<T, Kept>) {
    return static_cast<T>(As<Kept>());
  } else if constexpr (KindOf<T> <= Kind::Color32) {
    T content;
    std::memcpy(static_cast<void*>(&content), static_cast<const void*>(this), sizeof(T));
    return content;
  } else if constexpr (KindOf<T> <= Kind::Bounds) {
    return T(Content<T>());
  } else {
    return std::as_const(Content<T>());
  }
}

}  // namespace formats
