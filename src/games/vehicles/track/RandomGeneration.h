// Scatter decoration templates along a side-scrolling track: `RandomGeneration` at random gaps,
// `RandomGenerationOffIslands` in the free water between the generated islands.
#pragma once

#include <optional>
#include <vector>

#include "engine/Engine.h"
#include "games/vehicles/Seams.h"
#include "ui/widgets/URandom.h"

namespace Vehicles::Reusable {

class RandomGeneration : public Component {
 public:
  void Generate();
  bool CanGenerate() const;
  virtual void Handle(Ref<SceneObject> obj) {}
  bool IsGenerated() const { return _isGenerated; }

 protected:
  void OnCreate() override;
  void OnFirstFrame() override;

  std::vector<Ref<SceneObject>> templates;
  float _distance = 100;
  float initElapsedDistance = 0;
  Vec2 _intervalMinMax{2, 10};
  float _verticalOffsetMinMax = 0;
  Vec2 _randomScaling{1, 1};
  Ref<SceneObject> _setLPTarget;
  bool _onAwake = false;
  bool _isGenerated = false;
  float _elapsed = 0;
  std::optional<URandom> _rand;

  ENGINE_COMPONENT(RandomGeneration, Component,
                   Fields(templates, (_distance, AtLeast(0)), initElapsedDistance, _intervalMinMax,
                          (_verticalOffsetMinMax, AtLeast(0)), _randomScaling, _setLPTarget,
                          _onAwake),
                   Operations(Generate));
};

// Whether a group may go on the track of the voyage that ends at a port.
struct GenerateBool {
  std::string name;
  bool state = false;

  ENGINE_RECORD(GenerateBool, Fields(name, state));
};

struct GenerablObjects {
  std::vector<Ref<SceneObject>> templates;
  // How many of this group go on the track; it counts down while generating.
  int maxCountOnTrack = 0;
  bool isRandomUnique = false;
  std::vector<GenerateBool> _canGenerateOnTrack{{"PortDino", false},
                                                {"PortNorway", false},
                                                {"PortPirate", false},
                                                {"PortSeaport", false},
                                                {"PortWizard", false}};
  bool _done = false;
  std::optional<URandom> randomUnique;

  ENGINE_RECORD(GenerablObjects, Fields(templates, (maxCountOnTrack, AtLeast(0)), isRandomUnique,
                                        _canGenerateOnTrack));
};

class RandomGenerationOffIslands : public Component {
 public:
  // Once the islands are placed.
  void GenerateOffIslands();
  void InitializeGeneration();
  void RemoveElementsBasedOnPortNameBool();
  void GenerateFromObj(Ref<SceneObject> obj);
  // True where x is free water.
  bool CheckPosition(float elapsed);
  void CreateObject(Ref<SceneObject> selectedObj, float elapsedX);
  virtual void Handle(Ref<SceneObject> obj) {}

  const std::vector<GenerablObjects>& Groups() const { return _generablObjects; }

 private:
  void OnCreate() override;

  std::vector<GenerablObjects> _generablObjects;
  float _distance = 100;
  float initElapsedDistance = 0;
  Vec2 _intervalMinMax{2, 10};
  Ref<SceneObject> _setLPTarget;
  float _elapsed = 0;
  std::optional<URandom> _rand;
  std::vector<IslandEdges> _islandEdges;
  std::vector<Vec3> _islandPositions;
  int _index = 1;
  int _remainingObjects = 0;

  ENGINE_COMPONENT(RandomGenerationOffIslands, Component,
                   Fields(_generablObjects, _distance, initElapsedDistance, _intervalMinMax,
                          _setLPTarget),
                   Operations(GenerateOffIslands));
};

}  // namespace Vehicles::Reusable
