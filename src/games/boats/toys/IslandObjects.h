// The ways an island offers toys besides its shelves: a slot that holds one toy until the child
// takes it, a dispenser that pops up a new toy whenever one is taken, a shelf that slides its toy
// in, and fields that take away toys that fall or are thrown out of play.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/animation/Animator.h"
#include "engine/curves/Curve.h"
#include "engine/physics/Physics.h"
#include "games/boats/toys/ObjectDrag.h"
#include "ui/widgets/URandom.h"

namespace Boats {

class DropToIsland : public Component, public TriggerHandler {
 public:
  void DropIn(ObjectDrag& toy);
  // Empties the slot, unless it still holds the toy it started with.
  void MakeDroppedNull();
  const Ref<ObjectDrag>& Dropped() const { return _dropped; }

  static constexpr float DropInScale = 0.8f, FirstFrameSeconds = 0.25f;

 private:
  void OnFirstFrame() override;
  void OnFrame() override;
  void OnTriggerEnter(Collider& other) override;
  void OnTriggerExit(Collider& other) override;
  void AutoFill();

  bool _align = false;
  float _angle = 10;
  int _dropInOrder = 6;
  bool _droppalbe = true;
  std::string _dropFilter;
  TemplateKey _autoFillTemplate;
  Ref<ObjectDrag> _entered, _dropped;
  bool instant = false, _stepping = true;

  ENGINE_COMPONENT(DropToIsland, Component,
                   Fields(_align, _angle, _dropInOrder, _droppalbe, _dropFilter, _autoFillTemplate),
                   Operations(MakeDroppedNull));
};

class GenerationObjects : public Component {
 public:
  void Offer();
  const Ref<ObjectDrag>& Offered() const { return _currentObject; }

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnFrame() override;

  std::vector<TemplateKey> objectsDrag;
  Curve curve = Curve::Linear(0, 1);
  Ref<SceneObject> pullingParent;
  float scaleOffset = 1;
  std::optional<URandom> _random;
  Ref<ObjectDrag> _currentObject;
  bool _touched = false;
  int _count = 0;
  // The toys taken from it that are still its own.
  std::vector<Ref<SceneObject>> _taken;

  ENGINE_COMPONENT(GenerationObjects, Component,
                   Fields(objectsDrag, curve, pullingParent, scaleOffset));
};

// A shelf whose toy slides in along its rail.
class ObjectOnSlider : public ObjectOnShelf {
 public:
  void MoveObject() override;

  static constexpr std::string_view ShouldSlide = "ShouldSlide";

 private:
  Ref<Animator> sliderAnimator;
  Ref<SceneObject> destinationPoint;
  Vec3 _destination{0};

  ENGINE_COMPONENT(ObjectOnSlider, ObjectOnShelf,
                   Fields(sliderAnimator, destinationPoint, _destination));
};

enum class DestroyEvent { OnEnter, OnExit };

class ObjectsDestroyField : public Component, public TriggerHandler {
 private:
  void OnTriggerEnter(Collider& other) override;
  void OnTriggerExit(Collider& other) override;

  DestroyEvent _event = DestroyEvent::OnEnter;

  ENGINE_COMPONENT(ObjectsDestroyField, Component, Fields(_event));
};

}  // namespace Boats
