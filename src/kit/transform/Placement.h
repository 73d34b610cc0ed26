// These give each spawned object its place, rotation or parent. `Dispose` starts a series over.
#pragma once

#include <optional>

#include "kit/transform/Motion.h"
#include "kit/utils/ArrayExtension.h"

namespace VezodOdod::CoreFramework::inline TransformModule {

inline namespace PositionDisplacement {
inline namespace TransformPositionConfigurators {

struct ITransformPositionConfigurable : IDisposable {
  virtual void ConfigurePosition(Ref<SceneObject> item) = 0;
};

class PositionConfigurator : public Component, public ITransformPositionConfigurable {
  ENGINE_COMPONENT(PositionConfigurator, Component, Operations(ConfigurePosition, Dispose));
};

class ConfigureDefaultPositionSetter : public PositionConfigurator {
 public:
  void ConfigurePosition(Ref<SceneObject> item) override {
    PutAt(*item, {_defaultPosition, 0}, _local);
  }
  void SetDefaultPosition(Vec2 position) { _defaultPosition = position; }
  void Dispose() override { _defaultPosition = {}; }

 private:
  Vec2 _defaultPosition;
  bool _local = false;

  ENGINE_COMPONENT(ConfigureDefaultPositionSetter, PositionConfigurator,
                   Fields(_defaultPosition, _local), Operations(SetDefaultPosition));
};

// In a row, a fixed step apart.
class ConfigurePositionByDistance : public PositionConfigurator {
 public:
  void ConfigurePosition(Ref<SceneObject> item) override;
  void Dispose() override { _lastPosition.reset(); }

 private:
  Vec3 _beginPosition, _distancePosition;
  std::optional<Vec3> _lastPosition;

  ENGINE_COMPONENT(ConfigurePositionByDistance, PositionConfigurator,
                   Fields(_beginPosition, _distancePosition));
};

class ConfigurePositionByPoints : public PositionConfigurator {
 public:
  void ConfigurePosition(Ref<SceneObject> item) override;
  void ShuffleListPositions() { Random::Shuffle(_positionPoints); }
  void Dispose() override { _currentPointId = 0; }

 private:
  bool _isLocal = false;
  std::vector<Vec3> _positionPoints;
  int _currentPointId = 0;

  ENGINE_COMPONENT(ConfigurePositionByPoints, PositionConfigurator,
                   Fields(_isLocal, _positionPoints, _currentPointId),
                   Operations(ShuffleListPositions));
};

// Anywhere in a rectangle around the target, which is its own object by default.
class ConfigurePositionInBounds : public PositionConfigurator {
 public:
  void ConfigurePosition(Ref<SceneObject> item) override;
  void Dispose() override {}

 private:
  Ref<SceneObject> _targetTransform;
  Vec2 _size;

  ENGINE_COMPONENT(ConfigurePositionInBounds, PositionConfigurator,
                   Fields(_targetTransform, _size));
};

class GridData : public ConfigAsset {
 public:
  // Rows, then columns.
  std::pair<int, int> GetDimension() const { return {_rows, _columns}; }
  float CellSize() const { return _cellSize; }

 private:
  int _rows = 0, _columns = 0;
  float _cellSize = 0;

  ENGINE_TYPE(GridData, ConfigAsset, Fields(_rows, _columns, _cellSize));
};

class CellGrid {
 public:
  CellGrid(int rows, int columns, float cellSize)
      : _cellRadius(cellSize),
        _cellPoints(std::max(rows, 0), std::vector<Vec2>(std::max(columns, 0))) {}

  void Build();
  const Matrix<Vec2>& GetCellPositions() const { return _cellPoints; }

 private:
  float _cellRadius;
  Matrix<Vec2> _cellPoints;
};

// Deals local cells row by row, from the bottom left. It places nothing before `Setup`, which also
// moves its own object so that the grid of its children is centred on the world's origin.
class ConfigureGridPositions : public PositionConfigurator {
 public:
  void Setup();
  void ConfigurePosition(Ref<SceneObject> item) override;
  void ShuffleListPositions() { Random::Shuffle(_listCell); }
  void Dispose() override;

 private:
  Config<GridData> _gridData;
  std::vector<Vec2> _listCell;
  size_t _currentIndex = 0;

  ENGINE_COMPONENT(ConfigureGridPositions, PositionConfigurator, Fields(_gridData),
                   Operations(Setup, ShuffleListPositions));
};

}  // namespace TransformPositionConfigurators
}  // namespace PositionDisplacement

inline namespace Rotations {

struct ITransformRotationConfigurable : IDisposable {
  virtual void ConfigurePosition(Ref<SceneObject> item) = 0;
};

// Uses each of its angles once, in a new order for every pass.
class ConfigureRotationByValues : public Component, public ITransformRotationConfigurable {
 public:
  void ConfigurePosition(Ref<SceneObject> item) override;
  void Dispose() override;

 private:
  void OnCreate() override { Random::Shuffle(_rotationValues); }

  std::vector<Vec3> _rotationValues;
  int _currentRotationId = 0;

  ENGINE_COMPONENT(ConfigureRotationByValues, Component,
                   Fields(_rotationValues, _currentRotationId),
                   Operations(ConfigurePosition, Dispose));
};

}  // namespace Rotations

inline namespace ParentSetterConfigure {

class ParentSetter : public Component {
 public:
  void SetParent(Ref<SceneObject> item) { item->SetParent(_parentTransform); }

 private:
  Ref<SceneObject> _parentTransform;

  ENGINE_COMPONENT(ParentSetter, Component, Fields(_parentTransform), Operations(SetParent));
};

}  // namespace ParentSetterConfigure
}  // namespace VezodOdod::CoreFramework::inline TransformModule
