/*
 * Writes value trees as binary property lists and reads them back, whole or one object at a time.
 * Objects refer to each other by number, and a table behind them maps each number to an offset.
 * The Writer puts children before their container, so that their numbers are known, and the table
 * and trailer last. A Plist starts from the trailer: Decode and GetHashtable unfold a tree under
 * the limits of Walk, while GetArray and GetDict give the numbers of the children for further
 * calls. Decoded strings and data are cached by number.
 */
#include "formats/Plist.h"

#include "formats/Codec.h"
#include "formats/Text.h"

namespace formats {

using namespace engine;

namespace {

constexpr std::string_view Magic = "bplist00";
// The trailer is 6 unused bytes, two one-byte widths and three eight-byte numbers: 6 + 2 + 24 =
// 32.
constexpr size_t TrailerSize = 32, UnusedTrailerBytes = 6;
constexpr std::chrono::sys_days Start2001 = std::chrono::year(2001) / 1 / 1;
// About ten thousand years, well inside what a `DateTime` can hold.
constexpr double MostDateSeconds = 3.2e11;
// How many times its file's size a tree may be.
constexpr size_t MostUnfolding = 64;

// The high half of an object's first byte. The low half is a count, or the logarithm of a width.
namespace Marker {
// clang-format off
enum : uint8_t {
  Simple = 0x00, Integer = 0x10, Real = 0x20, Date = 0x30, Data = 0x40, Ascii = 0x50, Utf16 = 0x60,
  Array = 0xA0, Dictionary = 0xD0,
};
// clang-format on
}  // namespace Marker
constexpr uint8_t Null = 0, False = 8, True = 9, FourBytes = 2, EightBytes = 3, CountFollows = 0xF;

// 255 needs one byte; 256 has 9 bits, and (9 + 7) / 8 = 2. Zero has no bits but still takes a
// byte.
int BytesFor(size_t number) { return std::max<int>(1, (std::bit_width(number) + 7) / 8); }

class Writer {
 public:
  Bytes File(const Value& root) {
    // The width of references must be known before the first container is written. Counting too
    // many objects can make it wider than needed, but not too narrow.
    _referenceSize = BytesFor(CountObjects(root));
    Append(_out, AsBytes(Magic));
    size_t top = Write(root);

    size_t tableOffset = _out.size();
    // The table lies behind the objects, so a width that holds its offset holds theirs.
    int offsetSize = BytesFor(tableOffset);
    for (size_t offset : _offsets) AppendBigEndian(_out, offset, offsetSize);
    _out.resize(_out.size() + UnusedTrailerBytes);
    _out.push_back(offsetSize);
    _out.push_back(_referenceSize);
    for (size_t field : {_offsets.size(), top, tableOffset}) AppendBigEndian(_out, field, 8);
    return std::move(_out);
  }

 private:
  static constexpr size_t LongestSharedString = 255;

  // An upper bound: nulls and repeated strings are counted though not written.
  size_t CountObjects(const Value& value) {
    if (!value.Is<Hashtable>() && !value.Is<ArrayList>()) return 1;
    // Write recurses over the same tree without a guard, so this earlier pass is also what keeps a
    // too deep or cyclic tree from reaching it.
    WriteNesting nesting(_depth);
    size_t count = 1;
    for (const auto& entry : value.Or<Hashtable>(nullptr)) count += 1 + CountObjects(entry.value);
    for (const Value& item : value.Or<ArrayList>(nullptr)) count += CountObjects(item);
    return count;
  }

  // Returns the object's number.
  size_t Write(const Value& value) {
    if (value.Is<Hashtable>()) return WriteTable(value.As<Hashtable>());
    if (value.Is<ArrayList>()) return WriteList(value.As<ArrayList>());
    if (value.Is<std::string>()) return WriteString(value.As<std::string>());
    size_t number = BeginObject();
    WriteLeaf(value);
    return number;
  }

  // To be called just before the object's own bytes are written, after its children are complete:
  // the offset is the current end of the output, and the number is its index.
  size_t BeginObject() {
    _offsets.push_back(_out.size());
    return _offsets.size() - 1;
  }

  void WriteLeaf(const Value& value) {
    using namespace std::chrono;
    // clang-format off
    switch (value.GetKind()) {
      // Only a null root comes here, since WriteList and WriteTable leave nulls out.
      case Kind::Null: return _out.push_back(Null);
      case Kind::Bool: return _out.push_back(value.As<bool>() ? True : False);
      case Kind::Int32: return WriteInteger(value.As<int32_t>());
      case Kind::Float: return WriteDouble(Marker::Real, value.As<float>());
      case Kind::Double: return WriteDouble(Marker::Real, value.As<double>());
      case Kind::DateTime:
        // Whole seconds, rounded down: half a second before 2001 is stored as -1.
        return WriteDouble(Marker::Date, (floor<seconds>(value.As<DateTime>()) - Start2001).count());
      case Kind::ByteArray:
        WriteCount(Marker::Data, value.As<Bytes>().size());
        return Append(_out, value.As<Bytes>());
      default: throw std::invalid_argument("Not found type for: " + value.ToString());
    }
    // clang-format on
  }

  // 300 becomes 0x11 01 2C. A negative number arrives as its two's complement and takes four
  // bytes; Object::ReadLeaf narrows it back to the same int32_t.
  void WriteInteger(uint32_t number) {
    int widthLog = (number > UINT8_MAX) + (number > UINT16_MAX);
    _out.push_back(Marker::Integer | widthLog);
    AppendBigEndian(_out, number, 1 << widthLog);
  }

  void WriteDouble(uint8_t marker, double number) {
    _out.push_back(marker | EightBytes);
    AppendNumber<double, std::endian::big>(_out, number);
  }

  void WriteCount(uint8_t marker, size_t count, bool alwaysLong = false) {
    // A low half of 15 says that an integer follows, so an array of 14 starts with 0xAE, but one
    // of 15 with 0xAF 10 0F.
    if (count < CountFollows && !alwaysLong) return _out.push_back(marker | count);
    _out.push_back(marker | CountFollows);
    WriteInteger(count);
  }

  size_t WriteString(const std::string& text) {
    std::u16string units = ToUtf16(text);
    if (units.size() <= LongestSharedString) {
      // The number stored here is the one that BeginObject is about to hand out, so no object may
      // begin in between. A known string gives its old number and writes nothing.
      auto [known, isNew] = _strings.emplace(text, _offsets.size());
      if (!isNew) return known->second;
    }
    size_t number = BeginObject();
    bool ascii = IsAscii(text);
    WriteCount(ascii ? Marker::Ascii : Marker::Utf16, units.size());
    for (char16_t unit : units) AppendBigEndian(_out, unit, ascii ? 1 : 2);
    return number;
  }

  size_t WriteList(const ArrayList& list) {
    // Writing an item appends to the output, so the references are collected aside and the list
    // itself begins only afterwards. Nulls are dropped, and the count is taken from what was
    // collected.
    Bytes items;
    for (const Value& item : list) {
      if (!item.IsNull()) AppendBigEndian(items, Write(item), _referenceSize);
    }
    size_t number = BeginObject();
    WriteCount(Marker::Array, items.size() / _referenceSize);
    Append(_out, items);
    return number;
  }

  size_t WriteTable(const Hashtable& table) {
    Bytes keys, values;
    for (const auto& [key, value] : table) {
      if (value.IsNull()) continue;
      if (!key.Is<std::string>()) throw std::invalid_argument("A property list's keys are strings");
      AppendBigEndian(keys, Write(key), _referenceSize);
      AppendBigEndian(values, Write(value), _referenceSize);
    }
    size_t number = BeginObject();
    // The form depends on the table's count with nulls, the number on what was written: 16 entries
    // with 3 null values give 0xDF 10 0D. ReadCount takes either form.
    WriteCount(Marker::Dictionary, keys.size() / _referenceSize, table.Count() >= CountFollows);
    Append(_out, keys);
    Append(_out, values);
    return number;
  }

  Bytes _out;
  std::vector<size_t> _offsets;
  std::unordered_map<std::string, size_t> _strings;
  int _referenceSize = 1;
  int _depth = 0;
};

template <class T>
std::optional<T> IfKind(const Value& value) {
  return value.Is<T>() ? std::optional(value.As<T>()) : std::nullopt;
}

}  // namespace

// An object whose first byte has been read.
struct Plist::Object {
  size_t ReadCount() {
    if (low != CountFollows) return low;
    uint8_t form = in.Read<uint8_t>();
    if (form < Marker::Integer || form > (Marker::Integer | FourBytes)) {
      throw DecodeError("A property list has a malformed count");
    }
    return ReadBigEndian(in, 1 << (form - Marker::Integer));
  }

  double ReadReal() {
    if (low == FourBytes) return in.Read<float, std::endian::big>();
    if (low == EightBytes) return in.Read<double, std::endian::big>();
    throw DecodeError("A property list has a real of an unknown width");
  }

  DateTime ReadDate() {
    std::chrono::duration<double> seconds(ReadReal());
    // Written as a negation so that NaN, which fails this comparison, is refused too.
    if (!(std::abs(seconds.count()) < MostDateSeconds)) throw DecodeError("A date is out of range");
    return Start2001 + std::chrono::round<DateTime::duration>(seconds);
  }

  Value ReadUtf16() {
    auto units =
        ReadItems(in, ReadCount(), [this] { return in.Read<char16_t, std::endian::big>(); });
    return FromUtf16({units.data(), units.size()});
  }

  Value ReadLeaf() {
    // clang-format off
    switch (marker) {
      case Marker::Simple: return low == Null ? Value() : Value(low == True);
      case Marker::Integer: return int32_t(ReadBigEndian(in, 1 << low));
      case Marker::Real: return low == FourBytes ? Value(float(ReadReal())) : Value(ReadReal());
      case Marker::Date: return low == EightBytes ? Value(ReadDate()) : Value();
      case Marker::Data: return in.Take(ReadCount());
      case Marker::Ascii: return AsciiValue(in.Take(ReadCount()));
      case Marker::Utf16: return ReadUtf16();
      // Containers and unknown markers read as null, which lets the getters give their defaults.
      default: return nullptr;
    }
    // clang-format on
  }

  ByteReader in;
  uint8_t marker, low;
};

// The limits on reading one tree. Objects can be named many times over, so without a budget a small
// file could unfold into an enormous one.
struct Plist::Walk {
  void Spend(size_t bytes) {
    // Compared first, as the unsigned subtraction would wrap.
    if (bytes > bytesLeft) throw DecodeError("The property list repeats its objects too often");
    bytesLeft -= bytes;
  }

  size_t bytesLeft;
  int depth = 0;
};

Bytes Plist::Encode(const Value& root) { return Writer().File(root); }

Value Plist::Decode(ByteView data) {
  return data.size() > TrailerSize ? Plist(data).Decode() : Value();
}

// Works on its own copy, so the caller's data need not outlive it.
Plist::Plist(ByteView data) : _data(data.begin(), data.end()) {
  ByteReader in(_data);
  in.Require(TrailerSize);
  in.Seek(_data.size() - TrailerSize + UnusedTrailerBytes);
  size_t offsetSize = in.Read<uint8_t>();
  _referenceSize = in.Read<uint8_t>();
  // A width of 0 would read each number as 0 without using up data.
  if (offsetSize == 0 || _referenceSize == 0) throw DecodeError("The trailer is damaged");
  uint32_t count = ReadBigEndian(in, 8);
  _top = int(ReadBigEndian(in, 8));
  in.Seek(uint32_t(ReadBigEndian(in, 8)));
  _offsets = ReadItems(in, count, [&] { return uint32_t(ReadBigEndian(in, offsetSize)); });
}

Plist::Object Plist::Open(int object) const {
  // The cast turns a negative number into a huge one, so one test covers both ends.
  if (size_t(object) >= _offsets.size()) throw DecodeError("A reference names no object");
  ByteReader in(_data);
  in.Seek(_offsets[object]);
  uint8_t first = in.Read<uint8_t>();
  return {in, uint8_t(first & 0xF0), uint8_t(first & 0x0F)};
}

std::vector<int> Plist::ReadReferences(Object& object, size_t perItem) const {
  return ReadItems(object.in, object.ReadCount() * perItem,
                   [&] { return int(ReadBigEndian(object.in, _referenceSize)); });
}

// A null walk means a read outside a tree, which has no budget. A cached leaf is returned before
// any bytes are charged.
Value Plist::ReadLeaf(int number, Walk* walk) {
  if (auto cached = _cache.find(number); cached != _cache.end()) return cached->second;
  Object object = Open(number);
  Value leaf = object.ReadLeaf();
  if (walk) walk->Spend(object.in.Position() - _offsets[number]);
  if (leaf.Is<std::string>() || leaf.Is<Bytes>()) _cache.emplace(number, leaf);
  return leaf;
}

Value Plist::ReadKey(int object, Walk* walk) {
  Value key = ReadLeaf(object, walk);
  if (!key.Is<std::string>()) throw DecodeError("A dictionary has a key that is not a string");
  return key;
}

// A container that names itself runs into the depth limit.
Value Plist::ReadTree(int number, Walk& walk) {
  Object object = Open(number);
  bool isArray = object.marker == Marker::Array;
  if (!isArray && object.marker != Marker::Dictionary) return ReadLeaf(number, &walk);

  ReadNesting nesting(walk.depth);
  std::vector<int> references = ReadReferences(object, isArray ? 1 : 2);
  // Charged on each visit and before the children are read, so naming one container repeatedly
  // uses up the budget. An array with 10 one-byte references costs 11 bytes.
  walk.Spend(object.in.Position() - _offsets[number]);
  if (isArray) {
    ArrayList list;
    for (int item : references) list.Add(ReadTree(item, walk));
    return list;
  }
  Hashtable table;
  for (size_t i = 0, count = references.size() / 2; i < count; ++i) {
    // The keys come first, then the values: with 3 pairs, reference 1 is the key to reference 4.
    // Of repeated keys the last value wins.
    table.Set(ReadKey(references[i], &walk), ReadTree(references[count + i], walk));
  }
  return table;
}

Value Plist::ReadWhole(int object) {
  // Each whole read starts with a fresh budget: 64000 bytes for a file of 1000.
  Walk walk{_data.size() * MostUnfolding};
  return ReadTree(object, walk);
}

Value Plist::Decode() { return ReadWhole(_top); }

// Gives object numbers, not values. Another type of object gives nullopt, but a number outside the
// table throws.
std::optional<std::vector<int>> Plist::GetArray(int number) {
  Object object = Open(OrTop(number));
  if (object.marker != Marker::Array) return std::nullopt;
  return ReadReferences(object, 1);
}

std::optional<Plist::Dict> Plist::GetDict(int number) {
  Object object = Open(OrTop(number));
  if (object.marker != Marker::Dictionary) return std::nullopt;
  std::vector<int> references = ReadReferences(object, 2);
  // Repeated keys stay, where a Hashtable would merge them; ByKey finds the first.
  Dict dict(references.size() / 2);
  for (size_t i = 0; i < dict.size(); ++i) {
    dict[i] = {ReadKey(references[i]).As<std::string>(), references[dict.size() + i]};
  }
  return dict;
}

Hashtable Plist::GetHashtable(int object) {
  return ReadWhole(OrTop(object)).Or<Hashtable>(nullptr);
}

std::optional<std::string> Plist::GetString(int object) {
  return IfKind<std::string>(ReadLeaf(object));
}

int Plist::GetInt(int object) { return Value(GetNumber(object)).ToInt(); }

// An integer, double or float ends up as a double; another kind of leaf gives 0.
double Plist::GetNumber(int object) {
  Value leaf = ReadLeaf(object);
  return leaf.Is<int32_t>() ? leaf.As<int32_t>() : leaf.Or<double>(leaf.Or(0.f));
}

bool Plist::GetBool(int object) { return ReadLeaf(object).Or(false); }
DateTime Plist::GetDate(int object) { return ReadLeaf(object).Or(DateTime()); }
std::optional<Bytes> Plist::GetData(int object) { return IfKind<Bytes>(ReadLeaf(object)); }

// Finds the object's number in the dictionary and passes it to the getter, whose int overload is
// chosen by the parameter type. A missing key gives Result(): nullopt, 0, false or the default
// DateTime.
template <class Result>
Result Plist::ByKey(std::string_view key, const Dict& dict, Result (Plist::*get)(int)) {
  auto pair = std::ranges::find(dict, key, &KeyValue::Key);
  return pair == dict.end() ? Result() : (this->*get)(pair->Value);
}

std::optional<std::vector<int>> Plist::GetArray(std::string_view key, const Dict& dict) {
  return ByKey(key, dict, &Plist::GetArray);
}
std::optional<Plist::Dict> Plist::GetDict(std::string_view key, const Dict& dict) {
  return ByKey(key, dict, &Plist::GetDict);
}
std::optional<std::string> Plist::GetString(std::string_view key, const Dict& dict) {
  return ByKey(key, dict, &Plist::GetString);
}
int Plist::GetInt(std::string_view key, const Dict& dict) {
  return ByKey(key, dict, &Plist::GetInt);
}
double Plist::GetNumber(std::string_view key, const Dict& dict) {
  return ByKey(key, dict, &Plist::GetNumber);
}
bool Plist::GetBool(std::string_view key, const Dict& dict) {
  return ByKey(key, dict, &Plist::GetBool);
}
// A missing key and an object of another kind both give DateTime(), so the result does not tell
// them apart.
DateTime Plist::GetDate(std::string_view key, const Dict& dict) {
  return ByKey(key, dict, &Plist::GetDate);
}
std::optional<Bytes> Plist::GetData(std::string_view key, const Dict& dict) {
  return ByKey(key, dict, &Plist::GetData);
}

}  // namespace formats
