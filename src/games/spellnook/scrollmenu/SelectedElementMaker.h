// The picture of an element taken out of the panel. Pulled out, it follows the finger; let go on
// the hero, the hero takes it and the panel collapses; let go anywhere else, or taken away from the
// finger, it flies back to its icon and the count taken is given back, once. Tapped, or shown by
// the hall's hint, it flies into the hero's mouth by itself (`HeroFeeding`) and is given there.
#pragma once

#include "engine/Engine.h"
#include "engine/animation/Animator.h"
#include "engine/physics/touch/Gestures.h"
#include "engine/render/renderers/SpriteRenderer.h"
#include "engine/tween/Tween.h"
#include "games/spellnook/hub/MenuEvents.h"
#include "games/spellnook/scrollmenu/Elements.h"

namespace Spellnook {

// Nothing in hand, following the finger, or flying to the hero by itself.
enum class SelectedElementState { End, Drag, Move };

// One element's entry in the table: the hero's reaction to it, by its animation trigger, and the
// picture carried.
struct ScrollPanelelements {
  std::string uniqeName, animationTrigger;
  std::shared_ptr<Sprite> elementSprite;

  const std::string& UniqeName() const { return uniqeName; }
  const std::string& AnimationTrigger() const { return animationTrigger; }
  const std::shared_ptr<Sprite>& ElementSprite() const { return elementSprite; }

  ENGINE_RECORD(ScrollPanelelements, Fields(uniqeName, animationTrigger, elementSprite));
};

class SelectedElementMaker : public Component {
 public:
  static inline Ref<SelectedElementMaker> Instance;

  SelectedElementState State() const { return _selectedElementState; }
  Ref<SceneObject> Picture() const { return _draggingElement; }
  const std::vector<ScrollPanelelements>& Entries() const { return scrollPanelelements; }
  // The table's entry of an element: the last one of its unique name, or none.
  const ScrollPanelelements* EntryOf(const BaseElement& element) const;

  Event<> ElementMoveBack;

 private:
  void OnCreate() override;
  void OnFirstFrame() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnPause(bool paused) override;

  // Takes the element in the given state: its entry, its picture, the hero's eyes on it.
  bool SetUpElementAndHeroAnimator(Ref<BaseElement> element, SelectedElementState state);
  void SetSelectedItem(Ref<BaseElement> element);
  void SelectedElementJumpOnTap(Ref<BaseElement> element);
  void SelectedElementTutorialJump(Ref<BaseElement> element);
  // By itself into the hero's mouth, where the hero judges it as if let go there.
  void MoveElementToHero(Callback<> onComplete = {});
  void Dragging(Gesture& gesture);
  void EndDrag(Gesture& gesture);
  void OnCancel(Gesture& gesture);
  // A finger lifted with the element still in hand, without a drop: it is put back at once.
  void EndLongTap(Gesture& gesture);
  bool IsCarrying(const Gesture& gesture) const {
    return _selectedElementState == SelectedElementState::Drag && gesture.fingerIndex == _finger;
  }
  void DropItem();
  void DroppingElementHero();
  void OnDropFail();
  void DroppingElementNotHero();
  void Finish();
  // The hero's eyes follow the element from the panel, and leave it as it goes back.
  void WatchElement(bool start);
  std::string Trigger() const;

  static constexpr const char* HeroGroup = "Hero";
  static constexpr float HushSeconds = 0.01f, VoiceBackSeconds = 0.3f;

  // The picture that moves: the plain one, or for a potion the parent of its fill.
  Ref<SceneObject> _draggingElement;
  Ref<SceneObject> _plainPicture;
  Ref<SpriteRenderer> _selectedElementSprite;
  // A potion's coloured fill, drawn under its bottle's glass.
  Ref<SpriteRenderer> _selllectedElementFill;
  float _elementMoveBackSpeed = 62.5f;
  std::vector<ScrollPanelelements> scrollPanelelements;
  ScrollPanelelements _selectedElement;
  Ref<SceneObject> _heroTransform;
  Ref<Animator> _heroAnimator;

  Ref<BaseElement> currentBaseElemnt;
  Vec3 startPosition{};
  int _finger = -1;
  SelectedElementState _selectedElementState = SelectedElementState::End;
  Tween _moveBack;
  Ref<MenuEvents> _menuEvents;
  bool _judging = false;

  ENGINE_COMPONENT(SelectedElementMaker, Component,
                   Fields(_draggingElement, _selectedElementSprite, _selllectedElementFill,
                          (_elementMoveBackSpeed, AtLeast(0.1f)), scrollPanelelements,
                          ElementMoveBack));
};

}  // namespace Spellnook
