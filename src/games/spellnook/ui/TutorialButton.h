// The button that replays a sub-game's hint: it slides in when the game asks for it and out again
// when the hint is no longer needed; a tap on it shows the hint at once.
#pragma once

#include "engine/Engine.h"
#include "engine/canvas/RectTransform.h"

namespace Spellnook::UI::Components {

class TutorialButton : public Component {
 public:
  void Show() { Move(_showPosition, _moveDuration); }
  void Hide() { Move(_hidePosition, _moveDuration); }
  // Takes over from a move under way.
  void Move(Vec3 position, float duration, Callback<> onComplete = {});

 private:
  void OnCreate() override { _rectTransform = Object().GetComponent<RectTransform>(); }
  void OnFirstFrame() override { _rectTransform->SetAnchoredPosition(Vec2(_hidePosition)); }
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override { _moveTween.Kill(); }

  // Anchored positions; z is not used.
  Vec3 _hidePosition, _showPosition;
  float _moveDuration = 1;
  Ref<RectTransform> _rectTransform;
  Tween _moveTween;

  ENGINE_COMPONENT(TutorialButton, Component,
                   Fields(_hidePosition, _showPosition, (_moveDuration, AtLeast(0))),
                   Operations(Show, Hide));
};

// Bound to the tutorial button's tap.
class ShowTutorialDispatcher : public Component {
 public:
  void ShowTutorial();

  ENGINE_COMPONENT(ShowTutorialDispatcher, Component, Operations(ShowTutorial));
};

}  // namespace Spellnook::UI::Components
