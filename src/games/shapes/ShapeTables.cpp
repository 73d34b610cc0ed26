/*
 * Looks up a shape's settings by id and, for sounds and descriptions, by language as well. The id
 * finds the table item, then a scan of that item's own list finds the language. Colours, sizes and
 * speeds fall back to a neutral value, while sounds and word lists come back null, so callers must
 * check those.
 */
#include "games/shapes/ShapeTables.h"

namespace Shapes::Settings {

Color ShapeColors::GetColor(const std::string& colorId) const {
  const ShapeColor* item = Get(colorId);
  return item ? item->Value() : Color(1, 1, 1, 1);
}

float ShapeSizes::GetScale(const std::string& sizeId) const {
  const ShapeSize* item = Get(sizeId);
  return item ? item->Scale() : 1;
}

float ShapeSpeeds::GetValue(int32_t speedId) const {
  const ShapeSpeed* item = Get(speedId);
  return item ? item->Value() : 0;
}

void ShapeSpeeds::Generate() {
  // Overwrites the items in place, so the third becomes id 3 with 0.03. Ids rise with the index,
  // which keeps the list in id order.
  for (int i = 0; i < Count(); ++i) Set(i, ShapeSpeed(i + 1, 0.01f * static_cast<float>(i + 1)));
}

const ShapeSoundItem* ShapeSound::GetItem(const std::string& langId) const {
  // The result points into `mItems`, so it is good only while that vector stays unchanged.
  for (const ShapeSoundItem& item : mItems) {
    if (item.mLangId == langId) return &item;
  }
  return nullptr;
}

std::shared_ptr<AudioClip> ShapeSounds::GetAudioClip(const std::string& soundId,
                                                     const std::string& langId) const {
  const ShapeSound* sound = Get(soundId);
  const ShapeSoundItem* item = sound ? sound->GetItem(langId) : nullptr;
  return item ? item->mAudioClip : nullptr;
}

const ShapeDescriptionWords* ShapeDescription::FindDescriptionWords(
    const std::string& langId) const {
  for (const ShapeDescriptionWords& words : mWords) {
    if (words.mLangId == langId) return &words;
  }
  return nullptr;
}

const ShapeDescriptionWords* ShapeDescriptions::GetDescriptionWords(
    const std::string& gameId, const std::string& langId) const {
  const ShapeDescription* description = Get(gameId);
  return description ? description->FindDescriptionWords(langId) : nullptr;
}

}  // namespace Shapes::Settings
