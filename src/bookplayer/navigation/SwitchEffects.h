// What the reader sees while one scene replaces another.
#pragma once

#include "bookplayer/model/Kinds.h"
#include "bookplayer/navigation/IScreenFlip.h"
#include "bookplayer/navigation/SceneSwitch.h"
#include "engine/canvas/graphics/RawImage.h"
#include "ui/tween/TweenUI.h"

namespace BookPlayer::SceneSwitchEffects {

// Shows nothing of its own; it only keeps the 3D book in step. Each phase calls back exactly once.
class BaseEffect : public Component {
 public:
  // Whether the objects of a 3D scene fold down before the switch and stand up after it.
  virtual bool ObjectsRevealingRequired() const { return false; }

  void Assign(Ref<Scene> from, Ref<Scene> to, SceneSwitch::Direction way);

  // While the old scene is still there.
  virtual void PreProcess(Callback<> onComplete);
  // With the new scene in place.
  virtual void Process(Callback<> onComplete);
  // Clears up, and forgets the scenes.
  virtual void PostProcess(Callback<> onComplete);

  Ref<Player> player;
  Ref<SceneSwitch> sceneSwitch;
  SceneSwitch::Direction direction = SceneSwitch::Direction::Forward;
  Ref<Scene> oldScene, newScene;

 protected:
  // Whether there is a 3D book, and a new scene that is not merely the open popup starting over.
  bool ChangesFlipBook() const;

 private:
  ENGINE_COMPONENT(BaseEffect, Component);
};

// Through a white veil. The switch is complete as soon as the veil begins to lift.
class ScreenFadeEffect : public BaseEffect {
 public:
  void PreProcess(Callback<> onComplete) override;
  void PostProcess(Callback<> onComplete) override;

 private:
  std::shared_ptr<TweenUI::TweenValue> Fade(float from, float to);

  Ref<RawImage> _veil;
  bool _lifting = false;

  ENGINE_COMPONENT(ScreenFadeEffect, BaseEffect);
};

// The page peels off like paper. Without an `IScreenFlip` in the scene it is a plain switch.
class ScreenFlipEffect : public BaseEffect {
 public:
  void PreProcess(Callback<> onComplete) override;
  void Process(Callback<> onComplete) override;
  void PostProcess(Callback<> onComplete) override;

 private:
  Ref<IScreenFlip> _screenFlip;

  ENGINE_COMPONENT(ScreenFlipEffect, BaseEffect);
};

// The 3D book opens, or turns one page.
class Flip3DBookEffect : public BaseEffect {
 public:
  bool ObjectsRevealingRequired() const override { return true; }
  void Process(Callback<> onComplete) override;

 private:
  ENGINE_COMPONENT(Flip3DBookEffect, BaseEffect);
};

using EffectMaker = Ref<BaseEffect> (*)(SceneSwitch&);

// Gives an effect its name as a scene's "transition". Define one at namespace scope:
//
//   const EffectKind<ScreenFadeEffect> fade("fade");
template <class T>
struct EffectKind {
  explicit EffectKind(std::string transition) {
    Kinds<EffectMaker>::Add(std::move(transition), [](SceneSwitch& sceneSwitch) {
      return Ref<BaseEffect>(sceneSwitch.GetEffect<T>());
    });
  }
};

}  // namespace BookPlayer::SceneSwitchEffects
