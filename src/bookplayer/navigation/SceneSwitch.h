#pragma once

#include "bookplayer/model/BaseBehaviour.h"

namespace BookPlayer {

namespace SceneSwitchEffects {
class BaseEffect;
}

// Carries out every change of what is shown: stops the old scene, swaps the resources, fades the
// sound, drives the effect and starts the new scene. The player sees to it that one runs at a time.
//
// `onMiddle` comes when the new scene is in place, and `onComplete` when it plays.
class SceneSwitch : public Component {
 public:
  enum class Effect { Fade, FlipBook, FlipScreen };
  enum class Direction { Forward, Backward };

  // The mixer's parameters.
  static constexpr const char* SceneVolume = "sceneVolume";
  static constexpr const char* PopupVolume = "popupVolume";
  static constexpr float QuietDecibels = -40;

  // After the project has been built.
  void Initialize();

  // Either scene may be none, and both may be the same.
  void Switch(Ref<Scene> oldScene, Ref<Scene> newScene, Direction direction, Callback<> onMiddle,
              Callback<> onComplete);
  // For a page that has been turned by hand already.
  void ImmediateSwitch(Ref<Scene> oldScene, Ref<Scene> newScene, Callback<> onMiddle,
                       Callback<> onComplete);
  void ShowPopup(Ref<Scene> scene, Callback<> onMiddle, Callback<> onComplete);
  void HidePopup(Ref<Scene> scene, Callback<> onMiddle, Callback<> onComplete);

  // Made on first request, and kept.
  template <class T>
  Ref<T> GetEffect() {
    for (const Ref<T>& effect : Object().GetComponents<T>()) {
      if (const T& found = *effect; typeid(found) == typeid(T)) return effect;
    }
    Ref<T> effect = Object().AddComponent<T>();
    effect->player = player;
    effect->sceneSwitch = this;
    return effect;
  }

  Ref<Player> player;
  Ref<SceneSwitchEffects::BaseEffect> defaultEffect;

 private:
  using EffectRef = Ref<SceneSwitchEffects::BaseEffect>;

  EffectRef ChooseEffect(const Ref<Scene>& oldScene, const Ref<Scene>& newScene);

  Task<> RunSwitch(EffectRef effect, Callback<> onMiddle, Callback<> onComplete);
  Task<> RunImmediateSwitch(EffectRef effect, Callback<> onMiddle, Callback<> onComplete);
  Task<> RunShowPopup(Ref<Scene> scene, Callback<> onMiddle, Callback<> onComplete);
  Task<> RunHidePopup(Ref<Scene> scene, Callback<> onMiddle, Callback<> onComplete);

  // The steps of a switch, in order.
  void Leave(const Ref<Scene>& newScene);
  Task<> WaitForHudToHide();
  Task<> Replace(EffectRef effect);
  void Settle(const Ref<Scene>& oldScene);
  Task<> Begin(Ref<Scene> scene, bool reveal);

  Task<> LoadResources(Ref<Scene> scene);
  Task<> UnloadResources(Ref<Scene> scene);
  void InvokeChangeSceneActions(const Ref<Scene>& targetScene);
  void FadeAudio(const char* parameter, bool audible);

  ENGINE_COMPONENT(SceneSwitch, Component);
};

}  // namespace BookPlayer
