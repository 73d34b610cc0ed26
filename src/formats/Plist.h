#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "formats/Value.h"

namespace formats {

// Binary property lists. An instance reads a file piece by piece, by object number. Whatever reads
// throws `DecodeError` on damaged data.
class Plist {
 public:
  struct KeyValue {
    std::string Key;
    // The number of the value's object.
    int Value = 0;
  };
  using Dict = std::vector<KeyValue>;

  // It knows `bool`, `int`, `float` (widened), `double`, times (to the second), strings, bytes,
  // lists, and tables with string keys; nulls in those two are left out. Any other kind throws
  // `std::invalid_argument`.
  static engine::Bytes Encode(const Value& root);
  // Null for fewer than 33 bytes.
  static Value Decode(engine::ByteView data);

  explicit Plist(engine::ByteView data);

  Value Decode();

  // An object of another kind gives none, zero or false; `GetInt` and `GetNumber` each take
  // integers and reals. To the first three, a negative number means the top object.
  std::optional<std::vector<int>> GetArray(int object = -1);
  std::optional<Dict> GetDict(int object = -1);
  Hashtable GetHashtable(int object = -1);
  std::optional<std::string> GetString(int object);
  int GetInt(int object);
  double GetNumber(int object);
  bool GetBool(int object);
  DateTime GetDate(int object);
  std::optional<engine::Bytes> GetData(int object);

  // The same for the first pair with this key; without one they give none, zero or false.
  std::optional<std::vector<int>> GetArray(std::string_view key, const Dict& dict);
  std::optional<Dict> GetDict(std::string_view key, const Dict& dict);
  std::optional<std::string> GetString(std::string_view key, const Dict& dict);
  int GetInt(std::string_view key, const Dict& dict);
  double GetNumber(std::string_view key, const Dict& dict);
  bool GetBool(std::string_view key, const Dict& dict);
  DateTime GetDate(std::string_view key, const Dict& dict);
  std::optional<engine::Bytes> GetData(std::string_view key, const Dict& dict);

 private:
  struct Object;
  struct Walk;

  Object Open(int object) const;
  int OrTop(int object) const { return object < 0 ? _top : object; }
  std::vector<int> ReadReferences(Object& object, size_t perItem) const;
  // Null for a container.
  Value ReadLeaf(int object, Walk* walk = nullptr);
  Value ReadKey(int object, Walk* walk = nullptr);
  Value ReadTree(int object, Walk& walk);
  Value ReadWhole(int object);

  template <class Result>
  Result ByKey(std::string_view key, const Dict& dict, Result (Plist::*get)(int));

  engine::Bytes _data;
  std::vector<uint32_t> _offsets;
  size_t _referenceSize = 0;
  int _top = 0;
  // Strings and data, by object number.
  std::unordered_map<int, Value> _cache;
};

}  // namespace formats
