#include "games/dressing/flow/DressingEvents.h"
#include "games/dressing/flow/ScenesManagerDressing.h"
#include "games/dressing/hero/DressingHero.h"
#include "games/dressing/hero/HeroAnimator.h"

namespace Dressing {

// Places a hero for the sub-scene shown: all four stand on `Menu`, only the chosen one on
// `Dressing`.
class HeroInScene : public Component {
 public:
  void SetupHero() {
    switch (ScenesManagerDressing::Instance->CurrentSceneName()) {
      case SceneName::Dressing:
        return HandleHeroInDressing();
      case SceneName::Menu:
        return HandleHeroInMenu();
    }
  }

  void HandleHeroInMenu() { Place(_inMenuPosition, _inMenuScale); }

  void HandleHeroInDressing() {
    Ref<DressingHero> current = DressingEvents::Instance->Hero();
    if (current && current->Name() == _heroIdentifier->GetHeroName()) {
      Place(_inDressingPosition, _inDressingScale);
    } else {
      Object().SetActive(false);
    }
  }

 private:
  void OnFirstFrame() override {
    ScenesManagerDressing::Instance->LoadSceneComplete.Add(this, &HeroInScene::SetupHero);
  }
  void OnDestroy() override {
    if (auto manager = ScenesManagerDressing::Instance)
      manager->LoadSceneComplete.Remove(this, &HeroInScene::SetupHero);
  }

  void Place(Vec3 position, Vec3 scale) {
    Object().SetActive(true);
    Object().SetPosition(position);
    Object().SetLocalScale(scale);
    _animatorLayerSwitcher->SetupLayers();
  }

  Ref<HeroIdentifier> _heroIdentifier;
  Ref<AnimatorLayerSwitcher> _animatorLayerSwitcher;
  Vec3 _inMenuPosition{0}, _inMenuScale{1}, _inDressingPosition{0}, _inDressingScale{1};

  ENGINE_COMPONENT(HeroInScene, Component,
                   Fields(_heroIdentifier, _animatorLayerSwitcher, _inMenuPosition, _inMenuScale,
                          _inDressingPosition, _inDressingScale),
                   Operations(SetupHero));
};

// Lets hats lean with the head: the head's angle, mapped onto 0 to 1, eases into each active hat
// animator's "Inclination".
class DressingHeroRotatableHats : public Component {
 public:
  static constexpr const char* Inclination = "Inclination";

 private:
  void OnFrame() override {
    float angle = _head->Angles().z;
    if (angle > 180) angle -= 360;
    _headCurrentRotationZ = angle;
    interpolationCoefficient01 =
        (angle - _minMaxHeadRotation.x) / (_minMaxHeadRotation.y - _minMaxHeadRotation.x);
    float speed = Clamp(_animationUpdateSpeed, 0.f, 1.f);
    for (const Ref<Animator>& hat : _hatAnimators) {
      if (!hat || !hat->Object().IsActive()) continue;
      float value = hat->GetFloat(Inclination);
      hat->SetFloat(Inclination, value + (interpolationCoefficient01 - value) * speed);
    }
  }

  Ref<SceneObject> _head;
  Vec2 _minMaxHeadRotation{-15, 15};
  float _animationUpdateSpeed = 0.5f;
  std::vector<Ref<Animator>> _hatAnimators;
  float _headCurrentRotationZ = 0;
  float interpolationCoefficient01 = 0;

  ENGINE_COMPONENT(DressingHeroRotatableHats, Component,
                   Fields(_head, _minMaxHeadRotation, _animationUpdateSpeed, _hatAnimators));
};

}  // namespace Dressing
