/*
 * Turns level elements into XML attributes and back, and reads and writes whole level files
 * through the serializer. An entity, a step and a level each point `mAttributeNames` at a shared
 * table of names, and their get, set and default methods work by the index into that table, so
 * both orders have to agree. Containers create their children in `Allocate`, chosen by element
 * name. Enumerations pass through `ReadEnum` and `WriteEnum`, which rely on name tables laid out
 * by enumerator value.
 */
#include "games/shapes/LevelData.h"

#include <array>
#include <cctype>
#include <stdexcept>

#include "kit/gamebase/Files.h"

namespace Shapes::Data {

namespace {

using StorageEx::IReader;
using StorageEx::IWriter;

// A name's place in the table is its enumerator's value: "Colors" stands at 1, as
// `LevelType::Colors` does. A new enumerator needs its name at the matching place, here and in the
// two tables below.
constexpr std::array<std::string_view, 4> LevelTypeNames = {"Unknown", "Colors", "Sizes", "Names"};
constexpr std::array<std::string_view, 9> DirectionNames = {
    "None", "Up", "Down", "Left", "Right", "UpLeft", "UpRight", "DownLeft", "DownRight"};
// "Count" is accepted like the other names and reads as 9, one past the nine real anchors;
// `GameField::GetAnchorPosition` treats such a value as `Center`.
constexpr std::array<std::string_view, 10> AnchorNames = {
    "TopLeft",     "TopCenter",  "TopRight",     "MiddleLeft",  "Center",
    "MiddleRight", "BottomLeft", "BottomCenter", "BottomRight", "Count"};

// Texts of different length are unequal. The casts are needed because `std::tolower` is undefined
// for the negative values a plain `char` can hold.
bool SameText(std::string_view a, std::string_view b) {
  return std::ranges::equal(a, b, [](char x, char y) {
    return std::tolower(static_cast<unsigned char>(x)) ==
           std::tolower(static_cast<unsigned char>(y));
  });
}

// A name of the enumeration in any case, or a number, which the game reads even where it names
// no value; an empty value keeps the default. Any other value stops the reading of the file.
template <class Enum, size_t N>
bool ReadEnum(IReader& reader, Enum& value, const std::array<std::string_view, N>& names,
              const char* typeName) {
  std::string text;
  if (!reader.Read(text) || text.empty()) return false;
  for (size_t i = 0; i < N; ++i) {
    if (SameText(text, names[i])) {
      value = static_cast<Enum>(i);
      return true;
    }
  }
  // The reader has already given up its text, so the number is parsed from a second buffer over
  // that text. For a direction, "7" gives `DownLeft`, and "42" is stored as 42 although no
  // enumerator has it.
  Serialization::StringBuffer number(text);
  int32_t index = 0;
  if (number.Read(index)) {
    value = static_cast<Enum>(index);
    return true;
  }
  throw std::invalid_argument("Requested value '" + text + "' was not found in " + typeName + ".");
}

// The inverse of `ReadEnum`: a value inside the table is written as its name, any other as its
// number. So 7 becomes "DownLeft" and 42 becomes "42", and both read back as the same value.
template <class Enum, size_t N>
bool WriteEnum(IWriter& writer, Enum value, const std::array<std::string_view, N>& names) {
  auto number = static_cast<int32_t>(value);
  return writer.Write(number >= 0 && number < static_cast<int32_t>(N) ? std::string(names[number])
                                                                      : std::to_string(number));
}

// Must keep the order of `EntityAttribute` below: "Speed" is at index 3 here and `SpeedIndex` is 3
// there. A name inserted in only one of them would send every later attribute to the wrong field.
const StorageEx::AttributeNames EntityAttributes({"Color", "Form", "IsHole", "Speed",
                                                  "MoveDirection", "Size", "Anchor", "Position"});
// Level and step: the id, then the final mark or the type.
const StorageEx::AttributeNames StepAttributes({"Id", "IsFinal"});
const StorageEx::AttributeNames LevelAttributes({"Id", "Type"});

enum EntityAttribute {
  ColorIndex,
  FormIndex,
  IsHoleIndex,
  SpeedIndex,
  DirectionIndex,
  SizeIndex,
  AnchorIndex,
  PositionIndex
};

}  // namespace

// Up is positive y. `UpRight` is (1.414, 1.414), whose length is sqrt(2 + 2) = 2, against 1 for
// `Up`.
Vec2 DirectionVector(EntityDirection direction) {
  switch (direction) {
    case EntityDirection::Up:
      return {0, 1};
    case EntityDirection::Down:
      return {0, -1};
    case EntityDirection::Left:
      return {-1, 0};
    case EntityDirection::Right:
      return {1, 0};
    case EntityDirection::UpLeft:
      return {-Sqr2, Sqr2};
    case EntityDirection::UpRight:
      return {Sqr2, Sqr2};
    case EntityDirection::DownLeft:
      return {-Sqr2, -Sqr2};
    case EntityDirection::DownRight:
      return {Sqr2, -Sqr2};
    default:
      return {0, 0};
  }
}

std::string_view NameOf(LevelType type) {
  // The cast turns a negative value into a very large index, so the single comparison below
  // rejects values on both sides of the table.
  auto index = static_cast<size_t>(type);
  return index < LevelTypeNames.size() ? LevelTypeNames[index] : "";
}

Entity::Entity() { mAttributeNames = &EntityAttributes; }

bool Entity::SetAttribute(int index, IReader& reader) {
  switch (index) {
    case ColorIndex:
      return reader.Read(mColor);
    case FormIndex:
      return reader.Read(mForm);
    case IsHoleIndex:
      return reader.Read(mIsHole);
    case SpeedIndex:
      return reader.Read(mSpeed);
    case DirectionIndex:
      return ReadEnum(reader, mDirection, DirectionNames, "EntityDirection");
    case SizeIndex:
      return reader.Read(mSize);
    case AnchorIndex:
      return ReadEnum(reader, mAnchor, AnchorNames, "EntityAnchor");
    case PositionIndex: {
      // One attribute fills two numbers, so "-3;1.5" becomes (-3, 1.5). The second read stands to
      // the left of `&&` and therefore runs even if the first failed; the position is assigned in
      // either case, and the result is true only if both reads succeeded.
      float x = 0, y = 0;
      bool read = reader.Read(x);
      read = reader.Read(y) && read;
      mPosition = {x, y};
      return read;
    }
    default:
      return false;
  }
}

bool Entity::GetAttribute(int index, IWriter& writer) const {
  switch (index) {
    case ColorIndex:
      return writer.Write(mColor);
    case FormIndex:
      return writer.Write(mForm);
    case IsHoleIndex:
      return writer.Write(mIsHole);
    case SpeedIndex:
      return writer.Write(mSpeed);
    case DirectionIndex:
      return WriteEnum(writer, mDirection, DirectionNames);
    case SizeIndex:
      return writer.Write(mSize);
    case AnchorIndex:
      return WriteEnum(writer, mAnchor, AnchorNames);
    case PositionIndex:
      // Writes x before y, the order in which `SetAttribute` reads them; y is not attempted after
      // x has failed.
      return writer.Write(mPosition.x) && writer.Write(mPosition.y);
    default:
      return false;
  }
}

// These answers have to match the initial values of the fields in the class. The anchor's default
// is `Center`, which is 4, so an anchor of 0 (`TopLeft`) is not a default.
bool Entity::IsDefaultAttribute(int index) const {
  switch (index) {
    case ColorIndex:
      return mColor.empty();
    case FormIndex:
      return mForm.empty();
    case IsHoleIndex:
      return !mIsHole;
    case SpeedIndex:
      return mSpeed == 0;
    case DirectionIndex:
      return mDirection == EntityDirection::None;
    case SizeIndex:
      return mSize.empty();
    case AnchorIndex:
      return mAnchor == EntityAnchor::Center;
    case PositionIndex:
      return mPosition == Vec2();
    default:
      return false;
  }
}

StorageEx::Entity& Entity::Copy(const StorageEx::Entity& source) {
  // A source of another type fails the cast and leaves this entity as it was. A field added to the
  // class must be added to this list too, or copies lose it.
  if (auto* from = dynamic_cast<const Entity*>(&source)) {
    mColor = from->mColor;
    mForm = from->mForm;
    mSize = from->mSize;
    mIsHole = from->mIsHole;
    mSpeed = from->mSpeed;
    mDirection = from->mDirection;
    mAnchor = from->mAnchor;
    mPosition = from->mPosition;
  }
  return *this;
}

Step::Step() : NumberedElement("Step") { mAttributeNames = &StepAttributes; }

// The element name is matched in any letter case; any other name yields a null pointer, as in the
// two `Allocate` methods below.
StorageEx::EntityPtr Step::Allocate(const std::string& typeName) {
  if (SameText(typeName, "Shape")) return std::make_unique<Data::Entity>();
  return nullptr;
}

bool Step::SetSecond(IReader& reader) { return reader.Read(mIsFinal); }

bool Step::GetSecond(IWriter& writer) const { return writer.Write(mIsFinal); }

Level::Level() : NumberedElement("Level") { mAttributeNames = &LevelAttributes; }

StorageEx::EntityPtr Level::Allocate(const std::string& typeName) {
  if (SameText(typeName, "Step")) return std::make_unique<Step>();
  return nullptr;
}

// An empty `Type` leaves the level at `Colors`, its initial value, while a text that is neither a
// name nor a number throws from `ReadEnum`.
bool Level::SetSecond(IReader& reader) {
  return ReadEnum(reader, mType, LevelTypeNames, "LevelType");
}

bool Level::GetSecond(IWriter& writer) const { return WriteEnum(writer, mType, LevelTypeNames); }

StorageEx::EntityPtr Levels::Allocate(const std::string& typeName) {
  if (SameText(typeName, "Level")) return std::make_unique<Level>();
  return nullptr;
}

bool Levels::Load(const std::string& path) {
  std::optional<std::string> text = GameBase::FileEx::OpenRead(path);
  if (!text) {
    Log::Warning("Can't open file '{}'", path);
    return false;
  }
  if (!StorageEx::XmlSerializer::Deserialize(*text, *this)) {
    Log::Warning("File '{}' was read only up to a fault: {} levels", path, Count());
    return false;
  }
  return true;
}

// The whole text is built in memory first, so if serializing fails the file is not touched.
bool Levels::Save(const std::string& path) const {
  std::optional<std::string> text = StorageEx::XmlSerializer::Serialize(*this);
  return text && GameBase::FileEx::Write(path, *text);
}

}  // namespace Shapes::Data
