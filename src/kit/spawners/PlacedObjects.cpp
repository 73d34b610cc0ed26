// Finds a spawned object a place where it does not cover those placed before it.
#include "kit/events/TypedEvents.h"
#include "kit/rendering/Shapes.h"
#include "kit/transform/Placement.h"

namespace VezodOdod::CoreFramework::inline SpawnerModule::inline PlacedObjects {

struct IPlaceChecker {
  virtual ~IPlaceChecker() = default;
  virtual void Initialize() = 0;
  // A shape that can be placed takes its place.
  virtual bool CanPlacedObjectToPosition(const ShapeBorderPositionValues& shape) = 0;
};

// A place is taken when it is within the circle around an earlier shape.
class OccupiedPlacesChecker : public Component, public IPlaceChecker {
  void Initialize() override {
    _shapeBorderPositionValues.clear();
    for (const auto& getter : _objectShapeBounds)
      _shapeBorderPositionValues.push_back(getter->GetValue());
  }

  bool CanPlacedObjectToPosition(const ShapeBorderPositionValues& shape) override {
    for (const ShapeBorderPositionValues& placed : _shapeBorderPositionValues) {
      if (glm::distance(shape.Center, placed.Center) < placed.Offset) return false;
    }
    _shapeBorderPositionValues.push_back(shape);
    return true;
  }

  // The shapes that are there from the start.
  std::vector<Ref<IValueGetter<ShapeBorderPositionValues>>> _objectShapeBounds;
  std::vector<ShapeBorderPositionValues> _shapeBorderPositionValues;

  ENGINE_COMPONENT(OccupiedPlacesChecker, Component, Fields(_objectShapeBounds),
                   Operations(Initialize));
};

// Tries `positionCount` places. The checker and the configurator default to those beside it.
class PlacedObjectsToFreePosition : public Component {
  void OnPlacedObject(Ref<SceneObject> item) {
    DefaultToOwn(_occupiedPlacesChecker, *this);
    DefaultToOwn(_transformPositionConfigurable, *this);
    Ref<IObjectShapeBounds> shape = item->GetComponent<IObjectShapeBounds>();
    for (int attempt = 0; attempt < _positionCount; ++attempt) {
      _transformPositionConfigurable->ConfigurePosition(item);
      shape->InitializeShapeBounds();
      if (_occupiedPlacesChecker->CanPlacedObjectToPosition(shape->GetValue())) return;
    }
    _notFindPlaceForObject(item);
  }

  int _positionCount = 0;
  Ref<IPlaceChecker> _occupiedPlacesChecker;
  Ref<ITransformPositionConfigurable> _transformPositionConfigurable;
  OrrinSceneObjectEvent _notFindPlaceForObject;

  ENGINE_COMPONENT(PlacedObjectsToFreePosition, Component,
                   Fields((_positionCount, AtLeast(0)), _occupiedPlacesChecker,
                          _transformPositionConfigurable, _notFindPlaceForObject),
                   Operations(OnPlacedObject));
};

}  // namespace VezodOdod::CoreFramework::inline SpawnerModule::inline PlacedObjects
