/*
 * Holds one JSON value as a variant, with the line it came from. Readers go through `Get`, which
 * throws `Error` with that line when the kind is wrong, while `Items` and `Members` take null as
 * empty. Changes go through `Set` and `Add`, which first give a null value its kind and rely on
 * those same readers to refuse other kinds. Lookups scan the members in order, as maps are plain
 * vectors.
 */
#include "engine/base/data/Json.h"

#include <fmt/core.h>

#include <algorithm>
#include <limits>

#include "engine/base/Strings.h"

namespace engine {

Json::Json() = default;
Json::Json(std::nullptr_t) {}
Json::Json(bool value) : _value(value) {}
Json::Json(int64_t value) : _value(value) {}
Json::Json(double value) : _value(value) {}
// Widening 0.1f directly would give 0.10000000149011612, so the value goes through its shortest
// text and is read back as 0.1.
Json::Json(float value) : _value(ParseNumber<double>(fmt::format("{}", value)).value_or(value)) {}
Json::Json(std::string value) : _value(std::move(value)) {}
Json::Json(std::string_view value) : _value(std::string(value)) {}
Json::Json(const char* value) : _value(std::string(value)) {}
Json::Json(List items) : _value(std::in_place_type<List>, std::move(items)) {}
Json::Json(Map members) : _value(std::in_place_type<Map>, std::move(members)) {}
Json::Json(const Json&) = default;
Json::Json(Json&&) noexcept = default;
Json::~Json() = default;

// Both assignments allow `other` to be a part of this value.
Json& Json::operator=(const Json& other) { return *this = Json(other); }

// `other` is emptied before anything is replaced, and the old content dies with `taken` at the
// end. So a part of this value can safely become the whole.
Json& Json::operator=(Json&& other) noexcept {
  Json taken(std::move(other));
  _value.swap(taken._value);
  _line = taken._line;
  return *this;
}

template <class T>
const T& Json::Get(const char* expected) const {
  // The order must match the alternatives of `_value`, because its index picks the name: 4 is
  // "text".
  constexpr const char* Kinds[] = {"nothing", "true or false", "a whole number", "a fraction",
                                   "text",    "a list",        "a map"};
  if (const T* value = std::get_if<T>(&_value)) return *value;
  Fail(fmt::format("expected {}, found {}", expected, Kinds[_value.index()]));
}

bool Json::AsBool() const { return Get<bool>("true or false"); }
int64_t Json::AsInt64() const { return Get<int64_t>("a whole number"); }
// A whole number is accepted too, so 3 reads as 3.0; the reverse does not hold, and `AsInt64`
// refuses 3.0.
double Json::AsDouble() const { return IsInteger() ? AsInt64() : Get<double>("a number"); }
const std::string& Json::AsText() const { return Get<std::string>("text"); }

int Json::AsInt() const {
  if (!std::in_range<int>(AsInt64())) Fail("the number is too large");
  return static_cast<int>(AsInt64());
}

const Json::List& Json::Items() const {
  static const List none;
  return IsNull() ? none : Get<List>("a list");
}

const Json::Map& Json::Members() const {
  static const Map none;
  return IsNull() ? none : Get<Map>("a map");
}

// The pointer leads into the vector of members, so adding or removing a member can invalidate it.
const Json* Json::Find(std::string_view name) const {
  if (!IsMap()) return nullptr;
  auto member = std::ranges::find(Members(), name, &Member::first);
  return member == Members().end() ? nullptr : &member->second;
}

const Json& Json::operator[](std::string_view name) const {
  static const Json none;
  const Json* member = Find(name);
  return member ? *member : none;
}

const Json& Json::At(std::string_view name) const {
  if (const Json* member = Find(name)) return *member;
  Fail(fmt::format("'{}' is missing", name));
}

void Json::AllowOnly(std::initializer_list<std::string_view> names) const {
  for (const auto& [name, value] : Members()) {
    if (std::ranges::find(names, name) == names.end()) {
      // Fails on the member rather than the map, so that the error carries the member's own line.
      value.Fail(
          fmt::format("unknown key '{}'{}", name,
                      DidYouMean(name, std::vector<std::string>(names.begin(), names.end()))));
    }
  }
}

Json& Json::Set(std::string_view name, Json value) {
  if (IsNull()) _value.emplace<Map>();
  // An existing member keeps its place and only its value changes. For a list or a text, `Find`
  // gives nothing and `Members` then throws.
  if (const Json* member = Find(name)) {
    const_cast<Json&>(*member) = std::move(value);
  } else {
    const_cast<Map&>(Members()).emplace_back(name, std::move(value));
  }
  return *this;
}

Json& Json::Add(Json item) {
  if (IsNull()) _value.emplace<List>();
  // The cast is sound because this method is not const and the null case, with its shared constant
  // list, is already gone.
  const_cast<List&>(Items()).push_back(std::move(item));
  return *this;
}

void Json::Remove(std::string_view name) {
  if (Map* members = std::get_if<Map>(&_value)) {
    std::erase_if(*members, [name](const Member& member) { return member.first == name; });
  }
}

void Json::Fail(const std::string& message) const { throw Error(message, _line); }

bool Json::operator==(const Json& other) const {
  // A whole number equals a fraction of the same value, so 1 equals 1.0, but two whole numbers are
  // compared exactly. Lines are ignored, and the order of members counts.
  return IsNumber() && other.IsNumber() && IsInteger() != other.IsInteger()
             ? AsDouble() == other.AsDouble()
             : _value == other._value;
}

}  // namespace engine
