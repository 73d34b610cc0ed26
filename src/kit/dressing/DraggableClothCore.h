// What every cloth that a child carries from a row of clothes to a hero has in common: its picture,
// its drawing layers and sizes at rest and on the move, and the glides of its place and size, each
// held so that a new one replaces the old. A game's cloth derives from it and decides when it is
// taken, where it goes and what the hero makes of it.
#pragma once

#include "engine/curves/Curve.h"
#include "engine/physics/colliders/Collider.h"
#include "engine/physics/touch/Gestures.h"
#include "engine/render/Sorting.h"
#include "engine/render/renderers/SortingGroup.h"
#include "engine/render/renderers/SpriteRenderer.h"
#include "engine/tween/Tweens.h"
#include "kit/Kit.h"

namespace VezodOdod::CoreFramework::inline DressingModule {

class DraggableClothCore : public Component {
 public:
  static constexpr float GrowSeconds = 0.5f;

  Vec3 DefaultPosition() const { return _defaultPosition; }
  void SetDefaultPosition(Vec3 position) { _defaultPosition = position; }
  Vec3 DefaultScale() const { return _defaultScale; }

  // Each first kills the glide of its kind; without a glide the value is set at once and nothing
  // is called.
  void ChangeScale(Vec3 newScale, bool isByTween, Ease ease = Ease::OutSine, float duration = 0,
                   Callback<> onComplete = {});
  void ChangePosition(Vec3 newPosition, bool isByTween, Ease ease = Ease::OutSine,
                      float duration = 0, Callback<> onUpdate = {}, Callback<> onComplete = {});
  void ChangeLocalPosition(Vec3 newPosition, bool isByTween, Ease ease = Ease::OutSine,
                           float duration = 0, Callback<> onComplete = {});
  void ChangeMaskInteraction(MaskInteraction mode);
  void ChangeSortingLayer(SortingLayer newLayerId);
  void ToggleSortingGroup(bool state);
  void ToggleContent(bool state);
  void ResetParent();
  void KillTweens();

  Event<> MoveStart, ReturnStart;

 protected:
  void OnCreate() override;

  // Above everything and outside its row's window, growing to its size on the move.
  void Lift();
  // Back to its place in the row in 0.5 s, shrinking to its size there; once there it is inside the
  // row's window again and `onArrived` runs.
  void FlyBackToRow(Callback<> onArrived);
  // Out of sight at once, back under its row at its size there, unlifted.
  void ResetLooks();
  // One frame of following the finger: a share of the way there, frame time × the drag speed.
  void FollowTowards(Vec3 target);
  // Taken by `gesture`'s finger where it touches: shown whole and lifted.
  void TakeByFinger(const Gesture& gesture);
  // One frame of following the finger that took it, held `offset` from where the finger touches.
  void FollowFinger(const Gesture& gesture, Vec3 offset);
  // Where the finger last carried it, `offset` from where the finger touches: where it comes to
  // rest, which a quick drag leaves it short of while it catches up.
  Vec3 CarriedTo(Vec3 offset) const { return _touchPosition - _deltaPosition + offset; }
  bool IsTakingFinger(const Gesture& gesture) const { return gesture.fingerIndex == _fingerIndex; }

  Ref<SceneObject> _content;
  SortingLayer _defaultSortingLayer = SortingLayer::Default;
  SortingLayer _draggingSortingLayer = SortingLayer::FlyingObjects;
  Vec3 _defaultScale{1};
  Vec3 _draggingScale{1};
  float _dragSpeedCoefficient = 10;

  Ref<SceneObject> _initialParent;
  Vec3 _defaultPosition{0};
  std::vector<Ref<SpriteRenderer>> _spriteRenderers;
  Ref<SortingGroup> _sortingGroup;
  Tween _positionTweener, _scaleTweener;
  Vec3 _touchPosition{0}, _deltaPosition{0};
  int _fingerIndex = -1;

  ENGINE_COMPONENT(DraggableClothCore, Component,
                   Fields(_content, _defaultSortingLayer, _draggingSortingLayer, _defaultScale,
                          _draggingScale, _dragSpeedCoefficient, MoveStart, ReturnStart));
};

// A row's two arrows, which stay dead from a miss until the cloth is back or another is on.
class ClothRowButtons : public Component {
 public:
  void EnableButtons() { Toggle(true); }
  void DisableButtons() { Toggle(false); }

  Ref<Component> buttonLeft, buttonRight;

 protected:
  // `Hub` is a game's room events, with `DropFail`, `DropSuccess` and `ReturnObject`.
  template <class Hub>
  void FollowDrops(Hub& hub, bool on) {
    if (on) {
      hub.DropFail.Add(this, &ClothRowButtons::DisableButtons);
      hub.DropSuccess.Add(this, &ClothRowButtons::EnableButtons);
      hub.ReturnObject.Add(this, &ClothRowButtons::EnableButtons);
    } else {
      hub.DropFail.Remove(this, &ClothRowButtons::DisableButtons);
      hub.DropSuccess.Remove(this, &ClothRowButtons::EnableButtons);
      hub.ReturnObject.Remove(this, &ClothRowButtons::EnableButtons);
    }
  }

 private:
  void Toggle(bool state) {
    for (const Ref<Component>& button : {buttonLeft, buttonRight})
      if (button) button->SetEnabled(state);
  }

  ENGINE_COMPONENT(ClothRowButtons, Component, Fields(buttonLeft, buttonRight),
                   Operations(EnableButtons, DisableButtons));
};

// A row's arrows that follow the drops of the game's room events, `Events::Instance`, from the
// first frame on.
template <class Events>
class ClothRowButtonsOf : public ClothRowButtons {
 protected:
  void OnFirstFrame() override {
    if ((_events = Events::Instance)) FollowDrops(*_events, true);
  }
  void OnDestroy() override {
    if (_events) FollowDrops(*_events, false);
  }

 private:
  Ref<Events> _events;

  ENGINE_COMPONENT(ClothRowButtonsOf, ClothRowButtons);
};

// A cloth's mood towards the hero as `kept` holds it; `None` draws one, once, and keeps it.
template <class Emotion>
Emotion DrawClothEmotion(Emotion& kept) {
  // Drawing among the real moods alone is the same as drawing again after `None`.
  if (kept == Emotion::None) kept = Random::Range(0, 2) == 0 ? Emotion::Happy : Emotion::Sad;
  return kept;
}

// The mood a cloth shows: its drawn one while sad ones are left to give, else happy regardless.
template <class Emotion>
Emotion ClothEmotionWithin(int sadObjectsNumber, Emotion drawn) {
  return sadObjectsNumber != 0 ? drawn : Emotion::Happy;
}

// A row of clothes seen through a window of a few at a time: the clothes now in it, in display
// order, the window's left, middle and right, and a step round the ring. `Cloth` is a game's cloth
// over `DraggableClothCore` with `ToggleVisibleObject` and `ToggleCollider`.
//
// The ring may shrink by one while a cloth is worn and the window stays, so every position is read
// round the ring.
template <class Cloth>
class ClothRing {
 public:
  std::vector<Ref<Cloth>> objects;
  int leftBorderIndex = 0, selectedIndex = 0, rightBorderIndex = 0;
  Ref<Cloth> leftBorderObject, selectedObject, rightBorderObject;

  Ref<Cloth> At(int index) const {
    int n = static_cast<int>(objects.size());
    if (n == 0) return {};
    return objects[(index % n + n) % n];
  }

  // The middle of the ring, and `onSceneCount` / 2 either side of it.
  void CenterWindow(int onSceneCount) {
    selectedIndex = static_cast<int>(objects.size()) / 2;
    leftBorderIndex = selectedIndex - onSceneCount / 2;
    rightBorderIndex = selectedIndex + onSceneCount / 2;
  }

  void TakeVisibleObjects() {
    leftBorderObject = At(leftBorderIndex);
    selectedObject = At(selectedIndex);
    rightBorderObject = At(rightBorderIndex);
  }

  void RecomputeDefaultPositions(float offsetX) {
    for (int i = 0; i < static_cast<int>(objects.size()); ++i)
      objects[i]->SetDefaultPosition(Vec3(offsetX * static_cast<float>(i - selectedIndex), 0, 0));
  }

  // The cloth in the middle goes on the hero: it leaves the ring, and `worn`, the one worn before,
  // rejoins it at the end, reset. Gives the cloth now worn.
  Ref<Cloth> WearSelected(Ref<Cloth> worn) {
    if (worn) {
      worn->ResetObject();
      objects.push_back(worn);
    }
    Ref<Cloth> selected = At(selectedIndex);
    if (!selected) return {};
    selected->KillTweens();
    std::erase(objects, selected);
    return selected;
  }

  void EnableVisibleColliders() {
    for (const Ref<Cloth>& cloth : {leftBorderObject, selectedObject, rightBorderObject})
      if (cloth) cloth->ToggleCollider(true);
  }

  // Every cloth at its place at once, takeable exactly inside the window.
  void Lay(float offsetX) {
    RecomputeDefaultPositions(offsetX);
    for (int i = 0; i < static_cast<int>(objects.size()); ++i) {
      const Ref<Cloth>& cloth = objects[i];
      cloth->Object().SetLocalPosition(cloth->DefaultPosition());
      cloth->ToggleCollider(i >= leftBorderIndex && i <= rightBorderIndex);
    }
    TakeVisibleObjects();
  }

  // One step: rightwards the last cloth wraps to the front, leftwards the first to the back, and
  // the one coming into the window shows. The first `numberOfObjects` then glide to their places,
  // all but the one at `heldIndex`; with no held one (-1), `onStepEnd` runs once, when the first
  // glide ends. All colliders stay off until the game turns them on.
  void MoveObjects(bool isDirectionRight, float duration, const Curve& curve, int numberOfObjects,
                   int heldIndex, float offsetX, Component& owner,
                   std::function<void()> onStepEnd) {
    int n = static_cast<int>(objects.size());
    if (n == 0) return;
    Ref<Cloth> wrapping = isDirectionRight ? objects.back() : objects.front();
    Ref<Cloth> revealed = isDirectionRight ? At(leftBorderIndex - 1) : At(rightBorderIndex + 1);
    int insertion = isDirectionRight ? 0 : n - 1;
    revealed->ToggleVisibleObject(true);

    Vec3 place = objects[insertion]->Object().LocalPosition();
    if (isDirectionRight) {
      objects.pop_back();
      objects.insert(objects.begin(), wrapping);
    } else {
      objects.erase(objects.begin());
      objects.push_back(wrapping);
    }
    wrapping->Object().SetLocalPosition(place);

    TakeVisibleObjects();
    for (const Ref<Cloth>& cloth : objects) cloth->ToggleCollider(false);
    RecomputeDefaultPositions(offsetX);

    auto announced = std::make_shared<bool>(false);
    Curve easing = curve;
    for (int i = 0; i < std::min(numberOfObjects, n); ++i) {
      if (i == heldIndex) continue;
      Ref<Cloth> cloth = objects[i];
      cloth->KillTweens();
      Tween glide = Tweens::LocalMove(&cloth->Object(), cloth->DefaultPosition(), duration)
                        .Ease([easing](float t) { return easing.Evaluate(t); });
      if (heldIndex == -1 && onStepEnd) {
        glide.OnComplete(&owner, [announced, onStepEnd] {
          if (!std::exchange(*announced, true)) onStepEnd();
        });
      }
    }
  }
};

}  // namespace VezodOdod::CoreFramework::inline DressingModule
