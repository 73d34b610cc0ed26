// The level files name colours, sizes, speeds and sounds by ids; these tables turn the ids into a
// colour, a scale, a speed and the recordings of each language, and say which words each level
// game speaks when a shape finds its hole. Each table is kept in id order in its data.
#pragma once

#include <climits>
#include <memory>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/audio/AudioClip.h"
#include "kit/gamebase/AssetLists.h"

namespace Shapes::Settings {

// Items go by their ids; one without an id comes first.
#define SHAPES_ID_ITEM(Id, initial)                        \
 public:                                                   \
  Id GetId() const override { return mId; }                \
  void SetId(Id id) override { mId = std::move(id); }      \
  template <class Other>                                   \
  int CompareTo(const Other& other) const {                \
    return mId < other.mId ? -1 : other.mId < mId ? 1 : 0; \
  }                                                        \
  Id mId = initial

class ShapeColor : public GameBase::IOwnerId<std::string> {
  SHAPES_ID_ITEM(std::string, {});

  Color Value() const { return mColor; }

 private:
  Color mColor = Color(1, 1, 1, 1);
  ENGINE_RECORD(ShapeColor, Fields(mId, mColor));
};

class ShapeColors : public GameBase::AssetSortedList<std::string, ShapeColor> {
 public:
  using AssetSortedList::AssetSortedList;

  // White for an id the table lacks.
  Color GetColor(const std::string& colorId) const;

 private:
  ENGINE_TYPE(ShapeColors, ConfigAsset, Fields(_items));
};

class ShapeSize : public GameBase::IOwnerId<std::string> {
  SHAPES_ID_ITEM(std::string, {});

  float Scale() const { return mScale; }

 private:
  float mScale = 1;
  ENGINE_RECORD(ShapeSize, Fields(mId, mScale));
};

class ShapeSizes : public GameBase::AssetSortedList<std::string, ShapeSize> {
 public:
  using AssetSortedList::AssetSortedList;

  // 1 for an id the table lacks.
  float GetScale(const std::string& sizeId) const;

 private:
  ENGINE_TYPE(ShapeSizes, ConfigAsset, Fields(_items));
};

class ShapeSpeed : public GameBase::IOwnerId<int32_t> {
  SHAPES_ID_ITEM(int32_t, INT32_MIN);

  ShapeSpeed() = default;
  ShapeSpeed(int32_t id, float value) : mId(id), mValue(value) {}
  float Value() const { return mValue; }

 private:
  float mValue = 0;
  ENGINE_RECORD(ShapeSpeed, Fields(mId, mValue));
};

class ShapeSpeeds : public GameBase::AssetSortedList<int32_t, ShapeSpeed> {
 public:
  using AssetSortedList::AssetSortedList;

  // 0 for an id the table lacks.
  float GetValue(int32_t speedId) const;
  // For designers: numbers the items from 1 in list order, each a hundredth faster.
  void Generate();

 private:
  ENGINE_TYPE(ShapeSpeeds, ConfigAsset, Fields(_items), Operations(Generate));
};

struct ShapeSoundItem {
  std::string mLangId;
  std::shared_ptr<AudioClip> mAudioClip;
  ENGINE_RECORD(ShapeSoundItem, Fields(mLangId, mAudioClip));
};

// One sound, recorded in each language that has it.
class ShapeSound : public GameBase::IOwnerId<std::string> {
  SHAPES_ID_ITEM(std::string, {});

  // The first of that language, or none.
  const ShapeSoundItem* GetItem(const std::string& langId) const;

 private:
  std::vector<ShapeSoundItem> mItems;
  ENGINE_RECORD(ShapeSound, Fields(mId, mItems));
};

class ShapeSounds : public GameBase::AssetSortedList<std::string, ShapeSound> {
 public:
  using AssetSortedList::AssetSortedList;

  std::shared_ptr<AudioClip> GetAudioClip(const std::string& soundId,
                                          const std::string& langId) const;

 private:
  ENGINE_TYPE(ShapeSounds, ConfigAsset, Fields(_items));
};

enum class DescriptionWord : int32_t { None = 0, Color = 1, Size = 2, Name = 3 };

struct ShapeDescriptionWords {
  std::string mLangId;
  std::vector<DescriptionWord> mWords;

  int WordCount() const { return static_cast<int>(mWords.size()); }
  // None outside the list.
  DescriptionWord Item(int index) const {
    return index >= 0 && index < WordCount() ? mWords[index] : DescriptionWord::None;
  }
  bool Contains(DescriptionWord word) const {
    return std::ranges::find(mWords, word) != mWords.end();
  }

  ENGINE_RECORD(ShapeDescriptionWords, Fields(mLangId, mWords));
};

// What one level game says of a fitted shape, in each language; its id is the game's type.
class ShapeDescription : public GameBase::IOwnerId<std::string> {
  SHAPES_ID_ITEM(std::string, {});

  const ShapeDescriptionWords* FindDescriptionWords(const std::string& langId) const;

 private:
  std::vector<ShapeDescriptionWords> mWords;
  ENGINE_RECORD(ShapeDescription, Fields(mId, mWords));
};

class ShapeDescriptions : public GameBase::AssetSortedList<std::string, ShapeDescription> {
 public:
  using AssetSortedList::AssetSortedList;

  const ShapeDescriptionWords* GetDescriptionWords(const std::string& gameId,
                                                   const std::string& langId) const;

 private:
  ENGINE_TYPE(ShapeDescriptions, ConfigAsset, Fields(_items));
};

}  // namespace Shapes::Settings
