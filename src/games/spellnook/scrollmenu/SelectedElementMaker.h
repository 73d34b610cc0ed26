// The picture of an element pulled out of the panel. It follows the finger; let go on the hero, the
// hero takes it and the panel collapses; let go anywhere else, or taken away from the finger, it
// flies back to its icon and the count taken is given back, once.
#pragma once

#include "engine/Engine.h"
#include "engine/physics/touch/Gestures.h"
#include "engine/tween/Tween.h"
#include "games/spellnook/hub/MenuEvents.h"
#include "games/spellnook/scrollmenu/Elements.h"

namespace Spellnook {

enum class SelectedElementState { End, Drag, Move };

class SelectedElementMaker : public Component {
 public:
  static inline Ref<SelectedElementMaker> Instance;

  SelectedElementState State() const { return _selectedElementState; }
  Ref<SceneObject> Picture() const { return _draggingElement; }

  Event<> ElementMoveBack;

 private:
  void OnCreate() override { Instance = this; }
  void OnEnable() override;
  void OnDisable() override;
  void OnPause(bool paused) override;

  void SetSelectedItem(Ref<BaseElement> element);
  void Dragging(Gesture& gesture);
  void EndDrag(Gesture& gesture);
  void OnCancel(Gesture& gesture);
  bool IsCarrying(const Gesture& gesture) const {
    return _selectedElementState == SelectedElementState::Drag && gesture.fingerIndex == _finger;
  }
  void DropItem();
  void DroppingElementHero();
  void OnDropFail();
  void DroppingElementNotHero();
  void Finish();

  Ref<SceneObject> _draggingElement;
  float _elementMoveBackSpeed = 62.5f;

  Ref<BaseElement> currentBaseElemnt;
  Vec3 startPosition{};
  int _finger = -1;
  SelectedElementState _selectedElementState = SelectedElementState::End;
  Tween _moveBack;
  Ref<MenuEvents> _menuEvents;
  bool _judging = false;

  ENGINE_COMPONENT(SelectedElementMaker, Component,
                   Fields(_draggingElement, (_elementMoveBackSpeed, AtLeast(0.1f)),
                          ElementMoveBack));
};

}  // namespace Spellnook
