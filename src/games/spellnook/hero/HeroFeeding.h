#pragma once

#include "engine/animation/Animation.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/colliders/Collider.h"
#include "engine/tween/Tweens.h"
#include "games/spellnook/scrollmenu/ScrollMenuDragManager.h"

namespace Spellnook {

// The hero takes an element tapped in the panel: a copy of its icon flies to the hero's mouth,
// and the hero plays the element's reaction with its sound. Then the panel answers again. A wand's
// reaction is a state of `_wandReactions` named by its trigger, which itself tells when it ends.
class HeroFeeding : public Component {
 public:
  static inline Ref<HeroFeeding> instance;

  // Whether an element let go at that point lands on the hero.
  bool Covers(Vec3 world) const {
    Ref<Collider> body = Object().GetComponent<Collider>();
    return body && body->Contains(Vec2(world));
  }
  // The element flies from that point into the hero's mouth.
  void TakeDropped(Ref<BaseElement> element, Vec3 from) { Fly(element, from); }

 private:
  void OnCreate() override { instance = this; }
  void OnEnable() override {
    Signals::Get<SelectElementOnTapSignal>().AddListener(this, &HeroFeeding::Take);
  }
  void OnDisable() override {
    Signals::Get<SelectElementOnTapSignal>().RemoveListener(this, &HeroFeeding::Take);
    _flight.Kill();
  }

  void Take(Ref<BaseElement> element) { Fly(element, element->Object().Position()); }

  void Fly(Ref<BaseElement> element, Vec3 from) {
    SpriteRenderer* icon =
        element->Icon() ? element->Icon()->GetComponent<SpriteRenderer>().Get() : nullptr;
    SpriteRenderer& carried = *_carried->GetComponent<SpriteRenderer>();
    if (icon) carried.SetSprite(icon->GetSprite());
    std::string trigger = element->HeroTrigger();
    bool waves = _wandReactions && _wandReactions->HasState(trigger);
    _carried->SetPosition(from);
    _carried->SetLocalScale(Vec3(1));
    _carried->SetActive(true);
    _flight.Kill();
    _flight =
        Tweens::Sequence()
            .Append(Tweens::Move(_carried, _mouth->Position(), FlightSeconds).Ease(Ease::InOutSine))
            .Join(Tweens::Scale(_carried, 0.4f, FlightSeconds))
            .AppendCall(this, [this, trigger] { React(trigger); });
    if (!waves)
      _flight.AppendInterval(ReactionSeconds).AppendCall(this, [] {
        Signals::Get<HeroAnimationEndSignal>().Dispatch();
      });
  }

  void React(const std::string& trigger) {
    _carried->SetActive(false);
    if (_wandReactions && _wandReactions->HasState(trigger)) return _wandReactions->Play(trigger);
    if (_animation) _animation->Play(trigger);
    if (_sound) _sound->Play();
  }

  static constexpr float FlightSeconds = 0.5f, ReactionSeconds = 0.9f;

  Ref<SceneObject> _carried, _mouth;
  Ref<Animation> _animation;
  Ref<Animator> _wandReactions;
  Ref<AudioSource> _sound;
  Sequence _flight;

  ENGINE_COMPONENT(HeroFeeding, Component,
                   Fields(_carried, _mouth, _animation, _wandReactions, _sound));
};

}  // namespace Spellnook
