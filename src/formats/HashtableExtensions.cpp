// The typed reads and the builders of `Hashtable`.
#include "formats/Value.h"

namespace formats {
namespace {

[[noreturn]] void ThrowDuplicate(const Value& key) {
  throw DuplicateKey("The key '" + key.ToString() + "' is already present");
}

}  // namespace

// An absent key reads as null, so it gives the default just as a null value does.
std::string Hashtable::Get(const Value& key, const char* defaultValue) const {
  return (*this)[key].Or(defaultValue);
}

float Hashtable::GetFloat(const Value& key, float defaultValue) const {
  return (*this)[key].ToFloat(defaultValue);
}

int32_t Hashtable::GetInt(const Value& key, int32_t defaultValue) const {
  return (*this)[key].ToInt(defaultValue);
}

int64_t Hashtable::GetLong(const Value& key, int64_t defaultValue) const {
  return (*this)[key].ToLong(defaultValue);
}

Color32 Hashtable::GetColor32(const Value& key, Color32 defaultColor, float opacity) const {
  Color32 color = Get(key, defaultColor);
  // The opacity replaces the alpha of the default color too.
  color.a = Color32::From({.a = opacity}).a;
  return color;
}

Hashtable& Hashtable::AddValue(Value key, Value value) {
  // Set would silently replace the value, so the check comes first.
  if (ContainsKey(key)) ThrowDuplicate(key);
  Set(std::move(key), std::move(value));
  return *this;
}

Hashtable& Hashtable::AddValues(const std::vector<Value>& keys) {
  // Takes keys and values in turn; of five items the last is ignored. Comparing i + 1 avoids a
  // subtraction that would wrap for an empty list. Pairs before a duplicate stay added.
  for (size_t i = 0; i + 1 < keys.size(); i += 2) AddValue(keys[i], keys[i + 1]);
  return *this;
}

std::map<std::string, Value> Hashtable::ToDictionary() const {
  std::map<std::string, Value> dictionary;
  for (const auto& [key, value] : *this) {
    // Keys that differ in the table may have the same text, which throws here.
    if (!dictionary.emplace(key.ToString(), value).second) ThrowDuplicate(key);
  }
  return dictionary;
}

std::string Hashtable::ToStringFor() const {
  std::string text;
  for (const auto& [key, value] : *this) {
    text += key.ToString() + ": ";
    // The lines of a nested table end with a break of their own, so a blank line follows them.
    text += value.Is<Hashtable>() ? value.As<Hashtable>().ToStringFor() : value.ToString();
    text += '\n';
  }
  return text;
}

}  // namespace formats
