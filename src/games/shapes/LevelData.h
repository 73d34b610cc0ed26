// The levels of the three level games, one XML file each: `Levels` holds `Level`s by id, a level
// holds `Step`s by id, and a step holds, in file order, the shapes and holes that appear together.
//
//   <Levels>
//     <Level Id="1" Type="Colors">
//       <Step Id="1" IsFinal="1">
//         <Shape Color="red" Form="Circle" Size="M" IsHole="1" Position="-3;1.5"/>
#pragma once

#include <climits>
#include <string>

#include "engine/Engine.h"
#include "games/shapes/engine/EntityStore.h"

namespace Shapes::Data {

enum class LevelType : int32_t { Unknown = 0, Colors = 1, Sizes = 2, Names = 3 };

// The diagonals are twice as long as the straight ones: at one speed a diagonal mover goes twice
// as far.
enum class EntityDirection : int32_t {
  None = 0,
  Up = 1,
  Down = 2,
  Left = 3,
  Right = 4,
  UpLeft = 5,
  UpRight = 6,
  DownLeft = 7,
  DownRight = 8,
};

// Where the designer placed an entry against the screen; kept and written back, not used in play.
enum class EntityAnchor : int32_t {
  TopLeft = 0,
  TopCenter = 1,
  TopRight = 2,
  MiddleLeft = 3,
  Center = 4,
  MiddleRight = 5,
  BottomLeft = 6,
  BottomCenter = 7,
  BottomRight = 8,
  Count = 9,
};

constexpr float Sqr2 = 1.4142135f;
// (0, 0) for a value outside the enumeration.
Vec2 DirectionVector(EntityDirection direction);
std::string_view NameOf(LevelType type);

inline constexpr int32_t NoId = INT32_MIN;

// A shape or hole of a step, the element "Shape".
class Entity : public StorageEx::Entity {
 public:
  Entity();

  std::string GetTypeName() const override { return "Shape"; }
  bool SetAttribute(int index, StorageEx::IReader& reader) override;
  bool GetAttribute(int index, StorageEx::IWriter& writer) const override;
  bool IsDefaultAttribute(int index) const override;
  using StorageEx::Attributes::GetAttribute;
  using StorageEx::Attributes::SetAttribute;
  StorageEx::Entity& Copy(const StorageEx::Entity& source) override;

  const std::string& ColorId() const { return mColor; }
  const std::string& FormId() const { return mForm; }
  bool IsHole() const { return mIsHole; }
  int32_t SpeedId() const { return mSpeed; }
  EntityDirection Direction() const { return mDirection; }
  const std::string& SizeId() const { return mSize; }
  EntityAnchor Anchor() const { return mAnchor; }
  Vec2 Position() const { return mPosition; }

 private:
  std::string mColor, mForm, mSize;
  bool mIsHole = false;
  int32_t mSpeed = 0;
  EntityDirection mDirection = EntityDirection::None;
  EntityAnchor mAnchor = EntityAnchor::Center;
  Vec2 mPosition;
};

// What a step and a level share: an element holding others, with an `Id` and after it one
// attribute of its own, which the element reads, writes and knows the default of.
template <class Container>
class NumberedElement : public Container {
 public:
  using Container::Container;

  bool SetAttribute(int index, StorageEx::IReader& reader) override {
    if (index == IdIndex) return reader.Read(mId);
    return index == SecondIndex && SetSecond(reader);
  }
  bool GetAttribute(int index, StorageEx::IWriter& writer) const override {
    if (index == IdIndex) return writer.Write(mId);
    return index == SecondIndex && GetSecond(writer);
  }
  bool IsDefaultAttribute(int index) const override {
    if (index == IdIndex) return mId == NoId;
    return index == SecondIndex && IsDefaultSecond();
  }
  using StorageEx::Attributes::GetAttribute;
  using StorageEx::Attributes::SetAttribute;

  int32_t Id() const { return mId; }
  int32_t GetId() const { return mId; }

 private:
  enum : int { IdIndex, SecondIndex };

  virtual bool SetSecond(StorageEx::IReader& reader) = 0;
  virtual bool GetSecond(StorageEx::IWriter& writer) const = 0;
  virtual bool IsDefaultSecond() const = 0;

  int32_t mId = NoId;
};

class Step : public NumberedElement<StorageEx::List<Entity>> {
 public:
  Step();

  StorageEx::EntityPtr Allocate(const std::string& typeName) override;

  // The level ends after this step even when one with the next id exists.
  bool IsFinal() const { return mIsFinal; }

 private:
  bool SetSecond(StorageEx::IReader& reader) override;
  bool GetSecond(StorageEx::IWriter& writer) const override;
  bool IsDefaultSecond() const override { return !mIsFinal; }

  bool mIsFinal = false;
};

class Level : public NumberedElement<StorageEx::Dictionary<int32_t, Step>> {
 public:
  Level();

  StorageEx::EntityPtr Allocate(const std::string& typeName) override;

  LevelType Type() const { return mType; }

 private:
  bool SetSecond(StorageEx::IReader& reader) override;
  bool GetSecond(StorageEx::IWriter& writer) const override;
  bool IsDefaultSecond() const override { return mType == LevelType::Colors; }

  LevelType mType = LevelType::Colors;
};

class Levels : public StorageEx::Dictionary<int32_t, Level> {
 public:
  Levels() : Dictionary("Levels") {}

  StorageEx::EntityPtr Allocate(const std::string& typeName) override;

  // From the data folder, then the packs. False, with the reason logged, when no file was found or
  // it could not be read whole; what was read before a fault stays.
  bool Load(const std::string& path);
  // Replaces the file whole; false when it cannot be written.
  bool Save(const std::string& path) const;
};

}  // namespace Shapes::Data
