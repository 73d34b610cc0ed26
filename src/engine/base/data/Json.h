#pragma once

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "engine/base/Errors.h"

namespace engine {

// A JSON or YAML document, or a value in one. Maps keep their order.
//
//   Json reply = Json::Map{{"ok", true}, {"ids", Json::List{1, 2}}};
//   int first = reply["ids"].Items().front().AsInt();
class Json {
 public:
  using List = std::vector<Json>;
  using Member = std::pair<std::string, Json>;
  using Map = std::vector<Member>;

  // A value is not of the kind, or has not the content, that its reader expects.
  class Error : public DecodeError {
   public:
    Error(const std::string& message, int line) : DecodeError(message), line(line) {}
    int line;
  };

  Json();
  Json(std::nullptr_t);
  Json(bool value);
  template <std::integral Integer>
  Json(Integer value) : Json(static_cast<int64_t>(value)) {}
  Json(int64_t value);
  Json(double value);
  // Written with the digits that the float needs: 0.1f is "0.1".
  Json(float value);
  Json(std::string value);
  Json(std::string_view value);
  Json(const char* value);
  Json(List items);
  Json(Map members);
  Json(const Json&);
  Json(Json&&) noexcept;
  Json& operator=(const Json&);
  Json& operator=(Json&&) noexcept;
  ~Json();

  // Both throw `DecodeError`.
  static Json Parse(std::string_view text);
  static Json ParseYaml(std::string_view text);
  // One line without blanks, or several when `indent` is positive.
  std::string Dump(int indent = 0) const;

  bool IsNull() const { return _value.index() == 0; }
  bool IsBool() const { return std::holds_alternative<bool>(_value); }
  bool IsInteger() const { return std::holds_alternative<int64_t>(_value); }
  bool IsNumber() const { return IsInteger() || std::holds_alternative<double>(_value); }
  bool IsText() const { return std::holds_alternative<std::string>(_value); }
  bool IsList() const { return std::holds_alternative<List>(_value); }
  bool IsMap() const { return std::holds_alternative<Map>(_value); }

  // These throw `Error` for a value of another kind.
  bool AsBool() const;
  int AsInt() const;
  int64_t AsInt64() const;
  float AsFloat() const { return static_cast<float>(AsDouble()); }
  double AsDouble() const;
  const std::string& AsText() const;

  // These give the fallback for null, and so for a missing member.
  bool Or(bool fallback) const { return IsNull() ? fallback : AsBool(); }
  int Or(int fallback) const { return IsNull() ? fallback : AsInt(); }
  float Or(float fallback) const { return IsNull() ? fallback : AsFloat(); }
  double Or(double fallback) const { return IsNull() ? fallback : AsDouble(); }
  std::string Or(const char* fallback) const { return IsNull() ? fallback : AsText(); }
  std::string Or(const std::string& fallback) const { return IsNull() ? fallback : AsText(); }

  // Null counts as an empty list or map.
  const List& Items() const;
  const Map& Members() const;

  // The member, or null when there is none or this is not a map.
  const Json& operator[](std::string_view name) const;
  const Json* Find(std::string_view name) const;
  // The member; throws `Error` when there is none.
  const Json& At(std::string_view name) const;
  // Throws `Error`, naming the nearest right name, when a member is not one of these.
  void AllowOnly(std::initializer_list<std::string_view> names) const;

  // These turn null into a map or a list.
  Json& Set(std::string_view name, Json value);
  Json& Add(Json item);
  void Remove(std::string_view name);

  // Where a YAML value stood, from 1; otherwise 0.
  int Line() const { return _line; }
  void SetLine(int line) { _line = line; }
  [[noreturn]] void Fail(const std::string& message) const;

  bool operator==(const Json& other) const;

 private:
  template <class T>
  const T& Get(const char* expected) const;

  std::variant<std::monostate, bool, int64_t, double, std::string, List, Map> _value;
  int _line = 0;
};

}  // namespace engine
