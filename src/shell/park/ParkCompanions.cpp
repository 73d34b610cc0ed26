// Small companions of the park's scene and its rides, which scenes and animation events call.

#include "engine/animation/StateBehaviour.h"
#include "engine/render/renderers/SortingGroup.h"
#include "shell/books/popups/PopupManager.h"
#include "shell/park/ParkMenu.h"
#include "shell/services/preferences/UserPreferences.h"

// Tells the trolleys' machine which part of the scenery comes first.
class TrolleysAnimationController : public StateBehaviour {
  void OnStateEnter(Animator& animator, const AnimatorStateInfo&, int) override {
    int value = RailWaysController::instance ? RailWaysController::instance->GetPartIndex(1) : 1;
    Log::Error("First part index {}", value);
    animator.SetInt("First", value);
  }

  ENGINE_TYPE(TrolleysAnimationController, StateBehaviour);
};

// Even rides and odd rides have rails that ride differently.
class RailsAnimation : public StateBehaviour {
  void OnStateEnter(Animator& animator, const AnimatorStateInfo&, int) override {
    if (MainMenuManager::currentAttraction) {
      animator.SetInt("Variant", MainMenuManager::currentAttraction->index % 2);
    }
  }

  ENGINE_TYPE(RailsAnimation, StateBehaviour);
};

// Tells when a finger stopped the park without moving it. It sits on the strip itself.
class ScrollStopHandler : public Component, public PointerDownHandler, public PointerUpHandler {
 public:
  static inline Event<> OnStopScrolling;

  void OnPointerDown(PointerEvent& event) override {
    if (_scroll) _pressedAt = _scroll->Position();
  }
  void OnPointerUp(PointerEvent& event) override {
    if (_scroll && std::abs(_scroll->Position() - _pressedAt) < 0.02f) {
      Log::Warning("Detect scroll view stop after tap!");
      OnStopScrolling();
    }
  }

 private:
  Ref<CustomInfinityScrollSnap> _scroll;
  float _pressedAt = 0;

  ENGINE_COMPONENT(ScrollStopHandler, Component, Fields(_scroll));
};

// A finger that shows the child the next step of the park's little tutorial.
class TutorialStepPointer : public Component {
  void OnFirstFrame() override {
    if (finger && UserPreferences::Instance()->TutorialStepsComplete() == prevStep) {
      finger->SetActive(true);
    }
  }
  void OnEnable() override {
    UserPreferences::Instance()->OnTutorialStepComplete.Add(this, [this](int step) {
      if (!finger) return;
      if (step == prevStep) finger->SetActive(true);
      if (step == prevStep + 1) finger->SetActive(false);
    });
  }
  void OnDisable() override {
    if (auto preferences = UserPreferences::Instance()) {
      preferences->OnTutorialStepComplete.RemoveAllOf(this);
    }
  }

  Ref<SceneObject> finger;
  int prevStep = 0;

  ENGINE_COMPONENT(TutorialStepPointer, Component, Fields(finger, prevStep));
};

namespace BrioGame {

// A cloud that drifts on its own, a little faster while the park is swiped, and wraps round.
class CloudMovement : public Component {
  void OnFrame() override {
    float velocity =
        CustomInfinityScrollSnap::Instance ? CustomInfinityScrollSnap::Instance->Velocity() : 0.f;
    Vec3 place = Object().LocalPosition();
    if (place.x < -borderDistance) place = {borderDistance, place.y, 0};
    if (place.x > borderDistance) place = {-borderDistance, place.y, 0};
    float drift = (moveRight ? speed : -speed) * Time::Delta();
    Object().SetLocalPosition({place.x + drift + velocity / inertialStrength, place.y, 0});
  }

  float borderDistance = 20;
  bool moveRight = false;
  float speed = 0.3f;
  float inertialStrength = 10000;

  ENGINE_COMPONENT(CloudMovement, Component,
                   Fields(borderDistance, moveRight, speed, inertialStrength));
};

}  // namespace BrioGame

// Puts the parts of a ride back in their order when the train leaves.
class RenderOrderController : public Component {
 public:
  void ResetOrder() {
    static constexpr int SixOrders[] = {27, 29, 27, 29, 29, 27};
    for (size_t i = 0; i < ObjectsSpriteRenderer.size(); ++i) {
      if (!ObjectsSpriteRenderer[i]) continue;
      ObjectsSpriteRenderer[i]->SetOrder(ObjectsSpriteRenderer.size() == 6 ? SixOrders[i] : 30);
    }
  }
  void IncreaseSortingOrder(int i) { Shift(i, 2); }
  void DecreaseSortingOrder(int i) { Shift(i, -2); }

 private:
  void OnEnable() override {
    AttractionAnimator::OnAttractionExit.Add(this, &RenderOrderController::ResetOrder);
  }
  void OnDisable() override { AttractionAnimator::OnAttractionExit.RemoveAllOf(this); }
  void Shift(int i, int by) {
    if (i >= 0 && i < static_cast<int>(ObjectsSpriteRenderer.size()) && ObjectsSpriteRenderer[i]) {
      ObjectsSpriteRenderer[i]->SetOrder(ObjectsSpriteRenderer[i]->Order() + by);
    }
  }

  std::vector<Ref<SpriteRenderer>> ObjectsSpriteRenderer;

  ENGINE_COMPONENT(RenderOrderController, Component, Fields(ObjectsSpriteRenderer),
                   Operations(ResetOrder, IncreaseSortingOrder, DecreaseSortingOrder));
};

class OrderController : public Component {
 public:
  void ChangeOrder(int order) {
    if (target) target->SetOrder(order);
  }

 private:
  Ref<SortingGroup> target;

  ENGINE_COMPONENT(OrderController, Component, Fields(target), Operations(ChangeOrder));
};

// Turns the animators of a ride on one after another, further apart each time it is enabled.
class DelayStartAnimations : public Component {
  void OnEnable() override {
    for (auto& animator : _animators) {
      StartRoutine(EnableAfter(animator, delayBeforeStart));
      delayBeforeStart += delayBetweenLoop;
    }
  }
  Task<> EnableAfter(Ref<Animator> animator, float seconds) {
    co_await RealSeconds(seconds);
    if (animator) animator->SetEnabled(true);
  }

  float delayBeforeStart = 0, delayBetweenLoop = 0.5f;
  std::vector<Ref<Animator>> _animators;

  ENGINE_COMPONENT(DelayStartAnimations, Component,
                   Fields((delayBeforeStart, AtLeast(0)), (delayBetweenLoop, AtLeast(0)),
                          _animators));
};

class PlatfotmAnimationController : public Component {
 public:
  void EnableAnimator(int i) { Set(i, true); }
  void DisableAnimator(int i) { Set(i, false); }

 private:
  void Set(int i, bool enabled) {
    if (i >= 0 && i < static_cast<int>(Animators.size()) && Animators[i]) {
      Animators[i]->SetEnabled(enabled);
    }
  }

  std::vector<Ref<Animator>> Animators;

  ENGINE_COMPONENT(PlatfotmAnimationController, Component, Fields(Animators),
                   Operations(EnableAnimator, DisableAnimator));
};

// The ride's hero plays a different trick each time.
class HeroAnimatorController : public Component {
 public:
  void StartNuboAnimation(std::string stateName) {
    if (HeroAnimator) HeroAnimator->Play(stateName);
  }
  void ChangeParamentrValue(std::string name) {
    // With fewer than three tricks there is no other one to draw, and the last one stays.
    if (AnimationCount >= 3) {
      int drawn;
      do drawn = Random::Range(1, AnimationCount);
      while (drawn == _animationUniqueIndex);
      _animationUniqueIndex = drawn;
    }
    if (HeroAnimator) HeroAnimator->SetInt(name, _animationUniqueIndex);
  }
  void DisableLayer(int i) {
    if (HeroAnimator) HeroAnimator->SetLayerWeight(i, 0);
  }
  void EnableLayer(int i) {
    if (HeroAnimator) HeroAnimator->SetLayerWeight(i, 1);
  }

 private:
  Ref<Animator> HeroAnimator;
  int AnimationCount = 3;
  int _animationUniqueIndex = 0;

  ENGINE_COMPONENT(HeroAnimatorController, Component,
                   Fields(HeroAnimator, (AnimationCount, AtLeast(0))),
                   Operations(StartNuboAnimation, ChangeParamentrValue, DisableLayer, EnableLayer));
};

class AnimationSequenceController : public Component {
 public:
  void SequenceAnimationDino() {
    _animSequence = Random::Range(0, 3);
    if (character) character->SetInt(parameterName, _animSequence);
  }
  void AnimationBlinkingOff() {
    if (character) character->SetLayerWeight(1, 0);
  }
  void AnimationBlinkingOn() {
    if (character) character->SetLayerWeight(1, 1);
  }
  void PlaySound() {}

 private:
  Ref<Animator> character;
  std::string parameterName;
  int _animSequence = 0;

  ENGINE_COMPONENT(AnimationSequenceController, Component, Fields(character, parameterName),
                   Operations(SequenceAnimationDino, AnimationBlinkingOff, AnimationBlinkingOn,
                              PlaySound));
};

class FermAnimationController : public Component {
 public:
  void TurnOffAnimation() {
    if (!animator) return;
    animator->Rebind();
    animator->SetEnabled(false);
  }

 private:
  Ref<Animator> animator;

  ENGINE_COMPONENT(FermAnimationController, Component, Fields(animator),
                   Operations(TurnOffAnimation));
};

// The balcony of a ride: its animation opens it, and its trumpets sound, but not while the park
// tours by itself.
class EnableBalkon : public Component {
 public:
  static constexpr int BalconyLayer = 4;

  void EnableBalcon() {
    if (auto animator = GetComponent<Animator>()) animator->SetLayerWeight(BalconyLayer, 1);
  }
  void PlaySoundTrumpet1() { Play(trumpet1); }
  void PlaySoundTrumpet2() { Play(trumpet2); }

 private:
  static void Play(const Ref<AudioSource>& trumpet) {
    if (trumpet && !MainMenuManager::IsLongScroll) trumpet->Play();
  }

  Ref<AudioSource> trumpet1, trumpet2;

  ENGINE_COMPONENT(EnableBalkon, Component, Fields(trumpet1, trumpet2),
                   Operations(EnableBalcon, PlaySoundTrumpet1, PlaySoundTrumpet2));
};

// Leans the heroes of a ride with the speed it is given: layer 1 forwards, layer 2 backwards.
class AnimController : public Component {
 public:
  static constexpr float Still = 0.01f;

  void SelectAnimLayer(float speed) {
    currentSpeed += (speed - currentSpeed) * Clamp(Time::Delta(), 0.f, 1.f);
    for (auto& hero : animatorHeroes) {
      if (!hero) continue;
      if (currentSpeed > Still) hero->SetLayerWeight(1, currentSpeed);
      if (currentSpeed < -Still) hero->SetLayerWeight(2, std::abs(currentSpeed));
    }
  }

  float currentSpeed = 0;

 private:
  std::vector<Ref<Animator>> animatorHeroes;

  ENGINE_COMPONENT(AnimController, Component, Fields(currentSpeed, animatorHeroes),
                   Operations(SelectAnimLayer));
};

// The play sign of a ride, pressed in while a finger is on the ride at the train.
class AttractionTapBehavior : public Component, public PointerDownHandler, public PointerUpHandler {
 public:
  void OnPointerDown(PointerEvent&) override {
    if (attraction && attraction->isInFocus) Show(clickedStateSprite);
  }
  void OnPointerUp(PointerEvent&) override { Show(defaultStateSprite); }

 private:
  void Show(const std::shared_ptr<Sprite>& sprite) {
    if (Vezododod::ZoltGame::Legacy::PopupManager::GetBakStackSize() > 0) return;
    if (playButton && sprite) playButton->SetSprite(sprite);
  }

  Ref<SpriteRenderer> playButton;
  std::shared_ptr<Sprite> defaultStateSprite, clickedStateSprite;
  Ref<Attraction> attraction;

  ENGINE_COMPONENT(AttractionTapBehavior, Component,
                   Fields(playButton, defaultStateSprite, clickedStateSprite, attraction));
};
