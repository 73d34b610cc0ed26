// Presents with a surprise: a box that shows one of its presents, chosen at random, above the
// middle of the screen; a candy coloured at random; a gift toy that opens at a tap.
#pragma once

#include <vector>

#include "engine/Engine.h"
#include "engine/animation/Animator.h"
#include "engine/pointers/PointerEvent.h"
#include "engine/render/renderers/SpriteRenderer.h"

namespace Planes::Presents {

class PresentRandomPrefab : public Component {
 public:
  // How far above the middle of the screen the chosen present shows.
  static constexpr float LocalPositionY = 4.0f;

  void SelectRandomPresent();
  Ref<SceneObject> SelectedPresent() const { return _selectedPresent; }

 private:
  void OnCreate() override { _initialTransform = Object().Parent(); }
  void OnParentChanged() override;
  void SetStaticTopPosition();

  std::vector<Ref<SceneObject>> _presents;
  Ref<SceneObject> _shine;
  Ref<SceneObject> _selectedPresent;
  Ref<SceneObject> _initialTransform;
  bool _appeared = false;

  ENGINE_COMPONENT(PresentRandomPrefab, Component, Fields(_presents, _shine),
                   Operations(SelectRandomPresent));
};

class PresentRandomColor : public Component {
 public:
  static constexpr std::string_view CandyDroneTap = "Tap";

  void SetPresentColor();

 private:
  void OnCreate() override;
  void OnParentChanged() override;

  Ref<Animator> _candyDrone;
  Ref<SceneObject> _candyColor;
  std::vector<Color> _colors;
  Ref<Animator> _candyAnimator;
  Ref<SpriteRenderer> _spriteRenderer;
  Ref<SceneObject> _initialParent;
  bool _appeared = false;

  ENGINE_COMPONENT(PresentRandomColor, Component, Fields(_candyDrone, _candyColor, _colors),
                   Operations(SetPresentColor));
};

}  // namespace Planes::Presents

namespace Planes {

// Opens at a click on an object of its own name, shows its toy when its animation says so, and
// goes.
class GiftToyOpen : public Component, public PointerClickHandler {
 public:
  void ShowGift() { _onShowGift(); }
  void DisableThisObject() { Object().SetActive(false); }

 private:
  void OnPointerClick(PointerEvent& event) override;

  Event<> _onGiftOpen, _onShowGift;

  ENGINE_COMPONENT(GiftToyOpen, Component, Fields(_onGiftOpen, _onShowGift),
                   Operations(ShowGift, DisableThisObject));
};

// The gift's place: each time it is switched on, the gift is back, shut, and its toy put away.
class GiftToyPlace : public Component {
 private:
  void OnEnable() override;

  Ref<SceneObject> _gift, _toy;

  ENGINE_COMPONENT(GiftToyPlace, Component, Fields(_gift, _toy));
};

}  // namespace Planes
