/*
 * Converts the basic value types between JSON and memory, and holds the untemplated work behind
 * the codecs for numbers, enumerations, events and polymorphic objects. Readers check the shape of
 * the data and report a mismatch on the JSON value itself, so the message can point to its place.
 * What a lenient reader accepts beyond the strict forms is decided here, value by value. Events
 * are built through the reader and copied by `BoundOperation`, while polymorphic objects go
 * through their `TypeInfo`.
 */
#include "engine/describe/Codec.h"

#include <fmt/core.h>

#include "engine/base/Strings.h"
#include "engine/describe/BoundOperation.h"

namespace engine {
namespace {

// Reads from `least` to N numbers; those not given keep the values of `numbers`.
template <int N>
glm::vec<N, float> ReadNumbers(const Json& data, size_t least, glm::vec<N, float> numbers = {}) {
  const Json::List& items = data.Items();
  // Checked before the loop, which would otherwise write past the end of `numbers`.
  if (items.size() < least || items.size() > N) {
    data.Fail(least == N ? fmt::format("expected {} numbers", N)
                         : fmt::format("expected {} to {} numbers", least, N));
  }
  for (size_t i = 0; i < items.size(); ++i) numbers[i] = items[i].AsFloat();
  return numbers;
}

// A lone number fills every axis, so 2 becomes (2, 2, 2). With `least` 2, a three-part vector may
// be given as [1, 5], and its z is then 0.
template <int N>
glm::vec<N, float> ReadVector(const Json& data, size_t least) {
  return data.IsNumber() ? glm::vec<N, float>(data.AsFloat()) : ReadNumbers<N>(data, least);
}

template <class T>
T FromFour(Vec4 v) {
  return {v.x, v.y, v.z, v.w};
}

Color ParseColor(const Json& data) {
  std::string_view text = data.AsText();
  uint32_t bits = 0;
  // The length limits the digits to eight, which fit 32 bits, and parsing must reach the end of
  // the text, so "#12345g" is refused.
  bool valid = text.starts_with('#') && (text.size() == 7 || text.size() == 9) &&
               std::from_chars(text.begin() + 1, text.end(), bits, 16).ptr == text.end();
  if (!valid) data.Fail(fmt::format("'{}' is not a colour", text));
  // Six digits carry no alpha, so an opaque one is appended: "#ff8000" becomes 0xff8000ff.
  if (text.size() == 7) bits = bits << 8 | 0xFF;
  return Color::FromBytes(bits >> 24, bits >> 16 & 0xFF, bits >> 8 & 0xFF, bits & 0xFF);
}

// Gives nothing for a strict reader, for data that is not text and for text that is no number. The
// callers then go on to their ordinary reading, which reports what is wrong.
template <class Number>
std::optional<Number> QuotedNumber(const Json& data, const DataReader& reader) {
  return reader.IsLenient() && data.IsText() ? ParseNumber<Number>(data.AsText()) : std::nullopt;
}

}  // namespace

void Codec<bool>::Read(bool& value, const Json& data, DataReader& reader) {
  // For a lenient reader 0 is false and any other whole number is true.
  value = reader.IsLenient() && data.IsInteger() ? data.AsInt64() != 0 : data.AsBool();
}
Json Codec<bool>::Write(const bool& value) { return value; }

void Codec<std::string>::Read(std::string& value, const Json& data, DataReader& reader) {
  // Whole numbers are taken as text even by a strict reader, so an id written as 7 reads as "7".
  // Fractions and booleans need a lenient one.
  bool scalar = data.IsInteger() || (reader.IsLenient() && (data.IsNumber() || data.IsBool()));
  value = scalar ? data.Dump() : data.Or("");
}
Json Codec<std::string>::Write(const std::string& value) { return value; }

void Codec<Json>::Read(Json& value, const Json& data, DataReader&) { value = data; }
Json Codec<Json>::Write(const Json& value) { return value; }

void Codec<Vec2>::Read(Vec2& value, const Json& data, DataReader&) {
  value = ReadVector<2>(data, 2);
}
Json Codec<Vec2>::Write(const Vec2& v) { return Json::List{v.x, v.y}; }

void Codec<Vec3>::Read(Vec3& value, const Json& data, DataReader&) {
  value = ReadVector<3>(data, 2);
}
Json Codec<Vec3>::Write(const Vec3& v) { return Json::List{v.x, v.y, v.z}; }

void Codec<Vec4>::Read(Vec4& value, const Json& data, DataReader&) {
  value = ReadVector<4>(data, 4);
}
Json Codec<Vec4>::Write(const Vec4& v) { return Json::List{v.x, v.y, v.z, v.w}; }

void Codec<Vec2Int>::Read(Vec2Int& value, const Json& data, DataReader&) {
  // The numbers pass through `float`, which holds whole numbers exactly up to 16777216.
  value = ReadVector<2>(data, 2);
}
Json Codec<Vec2Int>::Write(const Vec2Int& v) { return Json::List{v.x, v.y}; }

void Codec<Quat>::Read(Quat& value, const Json& data, DataReader&) {
  // A single number turns about z only; a list must give all three angles.
  value = FromEuler(data.IsNumber() ? Vec3(0, 0, data.AsFloat()) : ReadNumbers<3>(data, 3));
}
// Written as three Euler angles, the form that `Read` takes.
Json Codec<Quat>::Write(const Quat& value) { return ToJson(ToEuler(value)); }

void Codec<Color>::Read(Color& value, const Json& data, DataReader&) {
  // The numbers start at 1, so [1, 0, 0] is an opaque red. Unlike a vector, a colour cannot be
  // given as one number.
  value = data.IsText() ? ParseColor(data) : FromFour<Color>(ReadNumbers<4>(data, 3, Vec4(1)));
}
Json Codec<Color>::Write(const Color& c) { return Json::List{c.r, c.g, c.b, c.a}; }

void Codec<Rect>::Read(Rect& value, const Json& data, DataReader&) {
  value = FromFour<Rect>(ReadNumbers<4>(data, 4));
}
Json Codec<Rect>::Write(const Rect& r) { return Json::List{r.x, r.y, r.width, r.height}; }

void Codec<Bounds>::Read(Bounds& value, const Json& data, DataReader&) {
  data.AllowOnly({"center", "size"});
  // The center may be left out and is then the origin.
  Vec3 center = data.Find("center") ? ReadVector<3>(data["center"], 2) : Vec3();
  value = Bounds::FromCenter(center, ReadVector<3>(data.At("size"), 2));
}
Json Codec<Bounds>::Write(const Bounds& value) {
  return Json::Map{{"center", ToJson(value.Center())}, {"size", ToJson(value.Size())}};
}

namespace detail {

int64_t ReadInteger(const Json& data, const DataReader& reader) {
  // Quoted numbers are tried first, because `AsInt64` is meant for real numbers only.
  auto quoted = QuotedNumber<int64_t>(data, reader);
  return quoted ? *quoted : data.AsInt64();
}

double ReadReal(const Json& data, const DataReader& reader) {
  auto quoted = QuotedNumber<double>(data, reader);
  return quoted ? *quoted : data.AsDouble();
}

int ReadEnum(const Json& data, const std::vector<EnumEntry>& entries, const DataReader& reader,
             const EnumHome& home) {
  // A number is taken as it is, without a look at the entries, so a value that has no name gets
  // through.
  if (data.IsInteger()) return data.AsInt();
  if (auto quoted = QuotedNumber<int>(data, reader)) return *quoted;
  const std::string& name = data.AsText();
  std::vector<std::string> names;
  for (const EnumEntry& entry : entries) {
    // Case is ignored only for a lenient reader, and the first entry that matches wins.
    if (reader.IsLenient() ? EqualsIgnoringCase(entry.name, name) : entry.name == name) {
      return entry.value;
    }
    // Collected along the way for the messages below; once the loop ends without a match, it holds
    // every name.
    names.push_back(entry.name);
  }
  if (home.what.empty())
    data.Fail(fmt::format("unknown value '{}'{}", name, DidYouMean(name, names)));
  data.Fail(fmt::format("no {} is called '{}'{} (the {}s, declared in {}, are {})", home.what, name,
                        DidYouMean(name, names), home.what, home.file, Join(names, ", ")));
}

void ReadEvent(EventBase& event, const Json& data, const std::type_info* passed,
               DataReader& reader) {
  // The connections are gathered first and set together, so an entry that fails leaves the event
  // as it was. A single map stands for a list of one.
  std::vector<EventBase::Connection> connections;
  if (data.IsMap()) {
    connections.push_back(reader.Connect(data, passed));
  } else {
    for (const Json& entry : data.Items()) connections.push_back(reader.Connect(entry, passed));
  }
  event.SetConnections(connections);
}

void CopyEvent(EventBase& to, const EventBase& from, Copier& copier) {
  auto connections = from.Connections();
  for (auto& connection : connections) connection = BoundOperation::Copy(connection, copier);
  to.SetConnections(connections);
}

// A null object becomes a null value. "$type" is added only when the object's class differs from
// the declared one, since the reader falls back to the declared class without it.
Json WritePolymorphic(const Owner* object, const std::type_info& declared) {
  if (!object) return {};
  const TypeInfo& type = Types::Of(*object);
  Json data = type.Write(InstanceOf(*object));
  if (*type.id != declared) data.Set("$type", type.fullName);
  return data;
}

// Chooses the class first, then creates the object and reads its fields. "$type" decides whenever
// it is present. Otherwise "type" names the class, unless the fallback can be created and has a
// field of that name; then it is plain data.
std::unique_ptr<Owner> ReadPolymorphic(const Json& data, const std::type_info& fallback,
                                       DataReader& reader) {
  const TypeInfo* type = Types::Find(fallback);
  bool typeIsOwnField = type && type->create && type->FindField("type");
  if (const Json* written = data.Find("$type")) {
    type = &Types::Named(written->AsText(), *written);
    // With "$type" given, a "type" beside it is left to the class as a field.
    typeIsOwnField = true;
  } else if (!typeIsOwnField && (data.Find("type") || !type || !type->create)) {
    // Also reached without any "type" when the fallback is not described or cannot be created, as
    // there is then no class to use.
    type = &Types::Named(data.At("type").AsText(), data["type"]);
  }
  std::unique_ptr<Owner> object = type->create();
  // Passes on the key that is reserved for the class name, so that it is not taken for one of the
  // fields.
  type->Read(InstanceOf(*object), data, reader, {typeIsOwnField ? "$type" : "type"});
  return object;
}

std::unique_ptr<Owner> CopyPolymorphic(const Owner& original, Copier& copier) {
  // Goes by the object's actual class, so a derived object held through a base pointer keeps its
  // own fields in the copy.
  const TypeInfo& type = Types::Of(original);
  std::unique_ptr<Owner> copy = type.create();
  type.Copy(InstanceOf(*copy), InstanceOf(original), copier);
  return copy;
}

void FailWrongType(const Json& place, const std::type_info& found, const std::type_info& wanted) {
  place.Fail(fmt::format("expected a {}, found a {}", ShortName(wanted), ShortName(found)));
}

}  // namespace detail
}  // namespace engine
