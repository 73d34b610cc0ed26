#pragma once

#include "engine/render/renderers/SpriteRenderer.h"
#include "engine/tween/Tweens.h"
#include "games/spellnook/hero/HeroSignals.h"
#include "games/spellnook/hub/MenuEvents.h"
#include "games/spellnook/scrollmenu/ScrollMenuDragManager.h"
#include "kit/audio/SoundManager.h"

namespace Spellnook {

// An element tapped in the panel, or shown by the hint, goes to the hero: a copy of its icon flies
// into the hero's mouth, and there it is given as if let go on the hero, so the panel goes down and
// the hall is seen whole during the reaction.
class HeroFeeding : public Component {
 private:
  void OnEnable() override {
    Signals::Get<SelectElementOnTapSignal>().AddListener(this,
                                                         &HeroFeeding::SelectedElementJumpOnTap);
    Signals::Get<SelectElementForTutorialSignal>().AddListener(
        this, &HeroFeeding::SelectedElementTutorialJump);
  }
  void OnDisable() override {
    Signals::Get<SelectElementOnTapSignal>().RemoveListener(this,
                                                            &HeroFeeding::SelectedElementJumpOnTap);
    Signals::Get<SelectElementForTutorialSignal>().RemoveListener(
        this, &HeroFeeding::SelectedElementTutorialJump);
    _moveSequence.Kill();
    if (_carried) _carried->SetActive(false);
  }

  // A tap hushes what the hero was saying, so that its answer to the element is heard.
  void SelectedElementJumpOnTap(Ref<BaseElement> element) {
    if (kit::SoundManager* sounds = kit::SoundManager::Instance.Get())
      sounds->FadeGroupVolume(HeroGroup, 0, HushSeconds);
    MoveElementToHero(element);
  }
  void SelectedElementTutorialJump(Ref<BaseElement> element) { MoveElementToHero(element); }

  // The copy flies into the mouth, and there the element is given.
  void MoveElementToHero(Ref<BaseElement> element) {
    element->ShowIconOn(*_carried);
    _carried->SetPosition(element->Object().Position());
    _carried->SetLocalScale(Vec3(1));
    _carried->SetActive(true);
    Signals::Get<ToggleCupboardSignal>().Dispatch(false);
    _moveSequence.Kill();
    _moveSequence =
        Tweens::Sequence()
            .Append(Tweens::Move(_carried, _mouth->Position(), FlightSeconds).Ease(Ease::InOutSine))
            .Join(Tweens::Scale(_carried, 0.4f, FlightSeconds))
            .AppendCall(this, [this, element] { Arrive(element); });
  }

  void Arrive(Ref<BaseElement> element) {
    _carried->SetActive(false);
    if (kit::SoundManager* sounds = kit::SoundManager::Instance.Get())
      sounds->FadeGroupVolume(HeroGroup, 1, VoiceBackSeconds);
    if (!element || !MenuEvents::Instance) return;
    if (ScrollMenuDragManager::instance) ScrollMenuDragManager::instance->MoveScrollPanelDown();
    Signals::Get<HeroAnimationParametrsSignal>().Dispatch(element);
    MenuEvents::Instance->OnCheckElementDropPosition(_mouth->Position(), element->HeroTrigger());
  }

  static constexpr float FlightSeconds = 0.5f;
  static constexpr const char* HeroGroup = "Hero";
  static constexpr float HushSeconds = 0.01f, VoiceBackSeconds = 0.3f;

  Ref<SceneObject> _carried, _mouth;
  Tween _moveSequence;

  ENGINE_COMPONENT(HeroFeeding, Component, Fields(_carried, _mouth));
};

}  // namespace Spellnook
