// All that the game remembers between runs, in the store "game-data-manager". Every write is saved
// at once. A missing key, or one holding a value of another kind, reads as its default.
//
// An earned element is counted under its unique name, its kind's name followed by its value's
// ("FoodPizza", "MagicWandRedWand"); the count stays within 0..9.
#pragma once

#include <string>
#include <string_view>

#include "engine/Engine.h"

namespace Spellnook {

class GameDataPrefs {
 public:
  static constexpr int MaxElementCount = 9;

  // Within 0..9 whatever the file holds.
  static int GetElementCountByUniqueName(std::string_view uniqueName);
  static void AddCountByUniqueName(std::string_view uniqueName, int value);
  // 0 never marked, above 0 new, -1 seen.
  static int GetElementsParticlesState(std::string_view uniqueName);
  static void SetElementsParticlesState(std::string_view uniqueName, int value);

  static std::string LastElementUniqueName();
  static void SetLastElementUniqueName(std::string_view name);
  static bool HasShownElementHint();
  static void SetHasShownElementHint(bool shown);
  static bool HasShownStartScene();
  static void SetHasShownStartScene(bool shown);
  static std::string CurrentHeroHat();
  static void SetCurrentHeroHat(std::string_view name);
  static std::string CurrentHeroFaceAttribute();
  static void SetCurrentHeroFaceAttribute(std::string_view name);
  static std::string CurrentHeroBodyCostume();
  static void SetCurrentHeroBodyCostume(std::string_view name);
  static bool IsDressingTutorialPassed();
  static void SetIsDressingTutorialPassed(bool passed);
  static Vec2 HeroPosition();
  static void SetHeroPosition(Vec2 position);
  static Vec2 HeroScale();
  static void SetHeroScale(Vec2 scale);
  static float CameraPositionX();
  static void SetCameraPositionX(float x);
};

}  // namespace Spellnook
