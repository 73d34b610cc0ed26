// Switches the game's places inside its one scene: each place is a template, instantiated when the
// child goes there and released when the child leaves, so one place lives at a time. The first
// switch is covered by the app's loading screen, every later one by the game's own overlay.
//
// Its creation tells the app's scene manager that the game hides the app's loading screen itself;
// once the app leaves the game that flag is cleared, and every further request is refused.
#pragma once

#include "engine/Engine.h"
#include "games/spellnook/common/SceneName.h"

namespace Spellnook {

class SpellnookScenesManager : public Component {
 public:
  static inline Ref<SpellnookScenesManager> Instance;
  // Seconds that the app's loading screen stays up before the first place is made.
  static constexpr float FirstSwitchSeconds = 1;

  // Refused with the warning "Scene load is already in progress!" during a switch, or once the
  // app's scene manager has taken over.
  void LoadScene(SceneName sceneName);
  const SceneReference* GetSceneReference(SceneName sceneName) const;

  SceneName CurrentSceneName() const { return _currentSceneName; }
  SceneName PreviousSceneName() const { return _previousSceneName; }
  bool IsSwitching() const { return _isSwitching; }
  // The live instance of the current place, or none.
  Ref<SceneObject> CurrentPlace() const;

  // In this order for each accepted request: in `LoadScene`; once the screen is covered, before
  // the old place goes; once the new place exists and is current.
  Event<> LoadSceneButtonPressed, LoadSceneStarted, LoadSceneCompleted;

 private:
  void OnCreate() override;
  Task<> Switch(SceneName target);
  void OnInstantiated(const Delivery::InstanceHandle& handle);
  // After a switch that cannot go on: nothing is left covered or locked, and the next request is
  // heard.
  void Abandon();
  std::vector<SceneReference> _sceneReferences;

  // A handle left from an earlier visit, whose place went with the game's scene, counts as none.
  VezodOdod::CoreFramework::PlaceSwitcher<SceneName> _places;
  SceneName _loadingSceneName = SceneName::Splash;
  SceneName _currentSceneName = SceneName::Splash;
  SceneName _previousSceneName = SceneName::Splash;
  bool _isSwitching = false;
  Task<> _loadRoutine;

  ENGINE_COMPONENT(SpellnookScenesManager, Component,
                   Fields(_sceneReferences, LoadSceneButtonPressed, LoadSceneStarted,
                          LoadSceneCompleted),
                   Operations(LoadScene));
};

}  // namespace Spellnook
