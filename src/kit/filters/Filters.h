// The yes-or-no questions that other components ask before they act.
#pragma once

#include <span>

#include "engine/physics/colliders/Collider.h"
#include "kit/Config.h"

namespace VezodOdod::CoreFramework::inline FiltersModule {

struct IFilterBehaviour {
  virtual ~IFilterBehaviour() = default;
  virtual bool IsPermitted() = 0;
};

// Is told a value before it is asked.
template <class T>
struct IConditionFilterBehaviour : IFilterBehaviour {
  virtual void SetCondition(T condition) = 0;
};

struct IBoolStateSetter {
  virtual ~IBoolStateSetter() = default;
  virtual void SetState(bool state) = 0;
};

struct ICompareBehaviour {
  virtual ~ICompareBehaviour() = default;
  virtual bool Compare(std::span<const int> identifiers) const = 0;
};

// Asks them in order, and none after the first that refuses.
bool AllPermit(const std::vector<Ref<IFilterBehaviour>>& filters);

class DefaultFilter : public Component, public IFilterBehaviour, public IBoolStateSetter {
 public:
  bool IsPermitted() override { return _permissionState; }
  void SetState(bool state) override { _permissionState = state; }

 private:
  bool _permissionState = true;

  ENGINE_COMPONENT(DefaultFilter, Component, Fields(_permissionState), Operations(SetState));
};

class ToggledFilter : public Component, public IConditionFilterBehaviour<bool> {
 public:
  bool IsPermitted() override { return _isPermitted; }
  void SetCondition(bool permitted) override { _isPermitted = permitted; }

 private:
  bool _isPermitted = false;

  ENGINE_COMPONENT(ToggledFilter, Component, Fields(_isPermitted), Operations(SetCondition));
};

class ColliderTagComparer : public Component, public IConditionFilterBehaviour<Ref<Collider>> {
 public:
  bool IsPermitted() override { return _isConditionPassed; }
  void SetCondition(Ref<Collider> collider) override {
    _isConditionPassed = collider->Object().Tag() == _targetTag;
  }

 private:
  std::string _targetTag;
  bool _isConditionPassed = false;

  ENGINE_COMPONENT(ColliderTagComparer, Component, Fields(_targetTag, _isConditionPassed),
                   Operations(SetCondition));
};

// Lets one request through, and then none for a while. Refusals do not extend the wait.
class ByTimeRestriction : public Component, public IFilterBehaviour {
 public:
  bool IsPermitted() override;

 private:
  float _delay = 0.5f;
  double _lastTime = 0;

  ENGINE_COMPONENT(ByTimeRestriction, Component, Fields((_delay, AtLeast(0))));
};

// Passes one fewer in a hundred than its chance says.
class RandomFilter : public Component, public IFilterBehaviour {
 public:
  bool IsPermitted() override { return Random::Range(1, 101) < _chanceToPermitted; }
  void SetChance(int chance) { _chanceToPermitted = chance; }

 private:
  int _chanceToPermitted = 50;

  ENGINE_COMPONENT(RandomFilter, Component, Fields(_chanceToPermitted), Operations(SetChance));
};

// Permits while the input's multi-touch switch is as its field says.
class MultitouchCheker : public Component, public IFilterBehaviour {
 public:
  bool IsPermitted() override;

 private:
  bool _permitForMultitouch = false;

  ENGINE_COMPONENT(MultitouchCheker, Component, Fields(_permitForMultitouch));
};

// Permits while its object, with that radius, still reaches the visible area.
class OutOfCameraBoundsFilter : public Component, public IFilterBehaviour {
 public:
  bool IsPermitted() override;

 private:
  float _radius = 1;

  ENGINE_COMPONENT(OutOfCameraBoundsFilter, Component, Fields(_radius));
};

// A family of named types of object, and a selection from it.
class ObjectTypeData : public ConfigAsset {
 public:
  const std::string& TypeObjectClass() const { return _typeObjectClass; }
  const std::vector<std::string>& ObjectTypes() const { return _objectTypes; }

 protected:
  std::string _typeObjectClass;
  std::vector<std::string> _objectTypes;

  ENGINE_TYPE(ObjectTypeData, ConfigAsset, Fields(_typeObjectClass, _objectTypes));
};

class SelectedConditionsData {
 public:
  const std::vector<int>& SelectedIdConditions() const { return _selectedIdConditions; }

 private:
  Config<ObjectTypeData> _objectTypeData;
  std::vector<int> _selectedIdConditions;
  int _selectedIdMask = 0;

  ENGINE_RECORD(SelectedConditionsData,
                Fields(_objectTypeData, _selectedIdConditions, _selectedIdMask));
};

}  // namespace VezodOdod::CoreFramework::inline FiltersModule

namespace CommonBehaviours {

class MultiFilter : public Component, public kit::IFilterBehaviour {
 public:
  bool IsPermitted() override { return kit::AllPermit(_filters); }

 private:
  std::vector<Ref<kit::IFilterBehaviour>> _filters;

  ENGINE_COMPONENT(MultiFilter, Component, Fields(_filters));
};

}  // namespace CommonBehaviours
