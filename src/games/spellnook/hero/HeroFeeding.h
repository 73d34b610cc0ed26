#pragma once

#include "engine/render/renderers/SpriteRenderer.h"
#include "engine/tween/Tweens.h"
#include "games/spellnook/hero/HeroSignals.h"
#include "games/spellnook/scrollmenu/Elements.h"

namespace Spellnook {

// The way of an element tapped in the panel, or shown by the hint, to the hero: a copy of its icon
// flies into the hero's mouth, drawn with the hero, and there `SelectedElementMaker` gives it.
class HeroFeeding : public Component {
 public:
  static constexpr float FlightSeconds = 0.5f;

  Vec3 Mouth() const { return _mouth ? _mouth->Position() : Object().Position(); }
  // A flight still on its way is called off, and its `arrived` is not called.
  void FlyIntoMouth(const BaseElement& element, Callback<> arrived) {
    element.ShowIconOn(*_carried);
    _carried->SetPosition(element.Object().Position());
    _carried->SetLocalScale(Vec3(1));
    _carried->SetActive(true);
    Signals::Get<ToggleCupboardSignal>().Dispatch(false);
    _moveSequence.Kill();
    _moveSequence =
        Tweens::Sequence()
            .Append(Tweens::Move(_carried, Mouth(), FlightSeconds).Ease(Ease::InOutSine))
            .Join(Tweens::Scale(_carried, 0.4f, FlightSeconds))
            .AppendCall(this, [this, arrived] {
              _carried->SetActive(false);
              if (arrived) arrived();
            });
  }

 private:
  void OnDisable() override {
    _moveSequence.Kill();
    if (_carried) _carried->SetActive(false);
  }

  Ref<SceneObject> _carried, _mouth;
  Tween _moveSequence;

  ENGINE_COMPONENT(HeroFeeding, Component, Fields(_carried, _mouth));
};

}  // namespace Spellnook
