#pragma once

#include <string>
#include <string_view>

#include "engine/Engine.h"

// What the shell's scene loader announces around every load with transition.
class SceneTransition {
 public:
  // The collection menu by its scene's name and by the key that the shell loads it by; either
  // starts `OnMainMenuLoadStart`.
  static constexpr std::string_view MenuSceneName = "Menu";
  static constexpr std::string_view MenuKey = "66eadf4b1ec524361b02fea48a1ac840";

  static void OnSceneLoadBegin(std::string_view nameScene);
  static void OnSceneLoadEnd(std::string_view sceneToLoad);

  // For every scene, and before the next two.
  static inline Event<> OnSceneLoadStart;
  static inline Event<> OnMainMenuLoadStart;
  // For the boats' garage.
  static inline Event<> OnMiniGameLoadStart;

  static inline Event<> OnBoatsLoaded;
  static inline Event<> OnBoatSelectionLoaded;
  // Every scene, by the key it was loaded by, before the two above.
  static inline Event<const std::string&> OnSceneLoaded;
};
