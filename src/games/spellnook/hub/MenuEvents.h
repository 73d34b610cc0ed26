// How the hero and the element in the child's hand tell each other, and the hall, what happens:
// drags, taps and drops. One lives for the whole visit; whoever listens finds it through
// `Instance` and adds its handlers once.
#pragma once

#include "engine/Engine.h"

namespace Spellnook {

class MenuEvents : public Component {
 public:
  static inline Ref<MenuEvents> Instance;

  // The element being carried out of the panel, which the hero's eyes follow; none between drags.
  Ref<SceneObject> selectedElement;
  void SetSelectedElementTransform(Ref<SceneObject> element) { selectedElement = element; }

  // The hero carried near a side of the screen pans the hall that way (true: to the right).
  Event<> Scroll;
  Event<bool> ScrollInDirection;
  Event<> HeroDragStart, HeroDragEnd, HeroSimpleTap;
  // A finger wiggles on the hero without lifting it, and lets go or lifts it.
  Event<> HeroDragLaughStart, HeroDragLaughEnd;
  Event<> ElementDragStart, ElementDrag, ElementDragEnd;
  // An element let go at a point, with the hero's reaction trigger; the hero answers with one of
  // the two results.
  Event<Vec3, std::string> CheckElementDropPosition;
  Event<> ElementDropSuccess, ElementDropFail;
  Event<std::string> ElementDropSuccessAnimateTrigger;

  // Each raises its event.
  void OnScroll() { Scroll(); }
  void OnScrollInDirection(bool right) { ScrollInDirection(right); }
  void OnHeroDragStart() { HeroDragStart(); }
  void OnHeroDragEnd() { HeroDragEnd(); }
  void OnHeroSimpleTap() { HeroSimpleTap(); }
  void OnHeroDragLaughStart() { HeroDragLaughStart(); }
  void OnHeroDragLaughEnd() { HeroDragLaughEnd(); }
  void OnElementDragStart() { ElementDragStart(); }
  void OnElementDrag() { ElementDrag(); }
  void OnElementDragEnd() { ElementDragEnd(); }
  void OnCheckElementDropPosition(Vec3 position, std::string animationTrigger) {
    CheckElementDropPosition(position, std::move(animationTrigger));
  }
  void OnElementDropSuccess() { ElementDropSuccess(); }
  void OnElementDropFail() { ElementDropFail(); }
  void OnElementDropSuccessAnimateTrigger(std::string animationTrigger) {
    ElementDropSuccessAnimateTrigger(std::move(animationTrigger));
  }

 private:
  void OnCreate() override { Instance = this; }

  ENGINE_COMPONENT(MenuEvents, Component, Operations(SetSelectedElementTransform));
};

}  // namespace Spellnook
