// Swaps the dressing game's two sub-scenes, `Menu` and `Dressing`, inside its root scene: each is a
// template that loading instantiates, releasing the one shown before. One load at a time.
#pragma once

#include "engine/Engine.h"
#include "engine/tween/Tween.h"
#include "kit/Kit.h"
#include "kit/places/PlaceSwitcher.h"

namespace Dressing {

enum class SceneName { Menu, Dressing };

using SceneReference = kit::PlaceReference<SceneName>;

class ScenesManagerDressing : public Component {
 public:
  static inline Ref<ScenesManagerDressing> Instance;
  // Seconds of real time between a sub-scene's arrival and the hiding of the loading screen.
  static constexpr float LoadingScreenDelay = 0.25f;

  // Refused, with a warning, while another load runs.
  void LoadScene(SceneName sceneName);
  const SceneReference* GetSceneReference(SceneName sceneName) const;

  SceneName CurrentSceneName() const { return _currentSceneName; }
  SceneName LoadingSceneName() const { return _loadingSceneName; }
  bool IsLoading() const { return _isLoading; }

  // True once the first cloth of the visit was put on; the photo buttons read it.
  bool CanShowButtons() const { return _canShowButtons; }
  void SetCanShowButton(bool state) { _canShowButtons = state; }
  bool NotFirstShowButtons() const { return _notFirstShowButtons; }
  void SetNotFirstShowButtons(bool state) { _notFirstShowButtons = state; }

  Event<> LoadSceneStart, LoadSceneComplete;

 private:
  void OnCreate() override;
  Task<> LoadSceneAsync(SceneName loadingScene);
  void OnInstantiated(const Delivery::InstanceHandle& handle);

  std::vector<SceneReference> sceneReferences;

  kit::PlaceSwitcher<SceneName> _places;
  SceneName _loadingSceneName = SceneName::Menu;
  SceneName _currentSceneName = SceneName::Menu;
  Task<> _loadRoutine;
  bool _isLoading = false;
  Tween _loadingScreenDelayTween;
  bool _canShowButtons = false;
  bool _notFirstShowButtons = false;

  ENGINE_COMPONENT(ScenesManagerDressing, Component,
                   Fields(sceneReferences, LoadSceneStart, LoadSceneComplete),
                   Operations(SetCanShowButton));
};

}  // namespace Dressing
