// What floats on the sea between the islands: rubber toys to pull about, the currents that push
// them, gift boxes and gift toys that burst into a toy, and a tornado that swallows loose toys.
#pragma once

#include <vector>

#include "engine/Engine.h"
#include "engine/physics/Physics.h"
#include "engine/tween/Tween.h"
#include "games/boats/toys/ObjectDrag.h"

namespace Boats {

// A rubber toy on the sea: dragged as a loose toy is, on a softer joint, with no tap of its own.
// It hides while an island is open and takes no touches once the boat has reached the finish.
class RubberToyDrag : public DraggedToy {
 public:
  void OnTouchBegan(Vec3 point, int touchId) override;
  void OnTouchMoved(Vec3 point, int touchId) override;
  void OnTouchEnded(Vec3 point, int touchId) override;
  void OnClick() override {}

  void SetInActive();
  void EnableObject() { Object().SetActive(true); }
  void DisableObject() { Object().SetActive(false); }

  static constexpr float JointFrequency = 1;

 private:
  void OnCreate() override;
  void OnFirstFrame() override;
  void OnDestroy() override;

  ENGINE_COMPONENT(RubberToyDrag, DraggedToy, Operations(SetInActive, EnableObject, DisableObject));
};

// A current that pushes the rubber toys inside it, each by its own body.
class ToyForce : public Component, public TriggerHandler {
 private:
  void OnTriggerEnter(Collider& other) override;
  void OnTriggerExit(Collider& other) override;
  void OnPhysicsStep() override;

  Vec2 _value{0, 1}, _valueForSubmarines{0, 1};
  float _massOfSubmarines = 2;
  int _layerIndexOfRubberToys = 21;
  std::vector<Ref<Body>> _inside;

  ENGINE_COMPONENT(ToyForce, Component,
                   Fields(_value, _valueForSubmarines, _massOfSubmarines, _layerIndexOfRubberToys));
};

// A gift box on the sea: tapped, it rises, opens with sparkles and lets a toy grow out of it.
class GiftBoxOpen : public Component {
 public:
  void OpenGiftBox();
  void ShowGift();
  void InvokeTrigger() { _onGiftOpen(); }
  void ShowParticles();

  static constexpr float Lift = 3.5f, LiftSeconds = 0.5f, Pause = 1, GiftRise = 1.5f;

 private:
  void OnCreate() override;

  std::vector<TemplateKey> _gifts;
  Ref<SceneObject> _particles, _parent;
  // How the box lifts and the gift rises out of it.
  Ease _move_Ease = Ease::Linear;
  Event<> _onGiftOpen;
  Ref<SceneObject> _gift;
  bool _opening = false;

  ENGINE_COMPONENT(GiftBoxOpen, Component,
                   Fields(_gifts, _particles, _move_Ease, _parent, _onGiftOpen),
                   Operations(OpenGiftBox, ShowGift, InvokeTrigger, ShowParticles));
};

// A gift toy that shoots a toy up out of itself.
class GiftToyOpen : public Component {
 public:
  void ShowGift();
  void DisableThisObject() { Object().SetActive(false); }

 private:
  std::vector<TemplateKey> _gifts;
  float __giftShootForce = 200;
  Event<> _onGiftOpen;

  ENGINE_COMPONENT(GiftToyOpen, Component, Fields(_gifts, __giftShootForce, _onGiftOpen),
                   Operations(ShowGift, DisableThisObject));
};

// The tornado's funnel: loose toys are pulled down to its bottom, and from fifteen inside, those
// at the bottom shrink away one at a time.
class ObjectsDown : public Component, public TriggerHandler {
 public:
  bool IsBottomNearly(const ObjectDrag& toy) const;
  bool CanDestroy() const;
  void DestroyObjectInTornado(ObjectDrag& toy);
  int Count() const { return static_cast<int>(_objectsInTornado.size()); }

  static constexpr float BottomOffset = 0.5f, ScaleToZeroDuration = 0.5f;
  static constexpr int MaxObjectsInTornado = 15;
  static constexpr float OnEnterFrequency = 1, OnExitFrequency = 2, MassDelimiter = 5;

 private:
  void OnTriggerEnter(Collider& other) override;
  void OnTriggerStay(Collider& other) override;
  void OnTriggerExit(Collider& other) override;
  Ref<ObjectDrag> Counted(Collider& other) const;
  void PullDown(ObjectDrag& toy);

  Ref<SceneObject> _bottomPoint;
  std::vector<Ref<ObjectDrag>> _objectsInTornado;
  bool _canDestroy = true;

  ENGINE_COMPONENT(ObjectsDown, Component, Fields(_bottomPoint));
};

// The tornado's eye: toys that stay in it are caught and stacked; a touch on it pulls the last
// caught one out again under the finger.
class ObjectDragPhysicsDisabler : public Component,
                                  public TriggerHandler,
                                  public Vehicles::Reusable::Touchable::IDragTouchable {
 public:
  void OnTouchBegan(Vec3 point, int touchId) override;
  void OnTouchMoved(Vec3 point, int touchId) override;
  void OnTouchEnded(Vec3 point, int touchId) override;
  void OnClick() override;
  bool IsEnabled() const override { return Component::IsEnabled(); }
  int Caught() const { return static_cast<int>(tornadoStack.size()); }

  static constexpr float CatchSeconds = 0.5f, ReleaseSeconds = 0.51f;

 private:
  void OnTriggerStay(Collider& other) override;
  Task<> PlaceUnderTornado(Ref<ObjectDrag> toy);
  Task<> TouchEndedRoutine(Ref<ObjectDrag> toy, Vec3 point);

  std::vector<Ref<ObjectDrag>> tornadoStack;
  Ref<ObjectDrag> obj;
  bool isClick = false, isTouchEndRoutineProcessing = false, isPlaceUnderTornadoInProgress = false;
  int endedTouchId = -1;

  ENGINE_COMPONENT(ObjectDragPhysicsDisabler, Component);
};

}  // namespace Boats
