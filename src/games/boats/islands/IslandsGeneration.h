// Each voyage passes its own row of islands. The sea floor's sand pieces are shuffled over their
// places and each shows one of its variants, whose spawn points make the row of places
// (`RandomSandGenerator`); when the voyage has loaded, `IslandsGeneration` loads the island
// templates, takes the island list of the chosen port and puts an island on the spawn points
// that its list entry allows, then wires each to the open, close and spray buttons.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/canvas/controls/Button.h"
#include "engine/delivery/Delivery.h"
#include "games/vehicles/Seams.h"
#include "games/vehicles/track/RandomGeneration.h"
#include "ui/widgets/URandom.h"

namespace Boats {

class Island;

// A spawn point of an island, inside a sand piece's variant.
class IslandSpawn : public Component {
  ENGINE_COMPONENT(IslandSpawn, Component);
};

// An island that needs free spawn points on both sides.
class BigIsland : public Component {
 public:
  bool isBigIsland = true;

  ENGINE_COMPONENT(BigIsland, Component, Fields(isBigIsland));
};

// An island's left and right ends, for the water between islands.
class GetIslandInfo : public Component {
 public:
  float StartPosX() { return startPozX = _startPoint ? _startPoint->Position().x : 0; }
  float EndPosX() { return endPosX = _endPoint ? _endPoint->Position().x : 0; }

  float startPozX = 0, endPosX = 0;

 private:
  Ref<SceneObject> _startPoint, _endPoint;

  ENGINE_COMPONENT(GetIslandInfo, Component, Fields(_startPoint, _endPoint));
};

// One island of a port's list, and the x range (ends excluded) where it may go.
struct IslandGenerationParameters {
  bool IsPasted = false;
  TemplateKey obj;
  bool isConsistently = false;
  Vec2 positionMinMax{0, 1000};

  ENGINE_RECORD(IslandGenerationParameters, Fields(obj, isConsistently, positionMinMax));
};

class IslandsGenerationList : public Component {
 public:
  std::vector<IslandGenerationParameters> templates;

  ENGINE_COMPONENT(IslandsGenerationList, Component, Fields(templates));
};

enum class PortNameEnum { PortDino, PortNorway, PortPirate, PortSeaport, PortWizard, None };

struct IslandGeneratorTemplate {
  PortNameEnum portName = PortNameEnum::None;
  std::string templateName;

  ENGINE_RECORD(IslandGeneratorTemplate, Fields(portName, templateName));
};

// The placed islands' edges, by number in placement order.
class IslandsPositionsAndSizes : public Component, public Vehicles::IIslandLayout {
 public:
  static inline Ref<IslandsPositionsAndSizes> instance;

  void AddIslandInfo(SceneObject& island);
  void AddPosition(Vec3 position) { _positions.push_back(position); }

  std::vector<std::pair<int, Vehicles::IslandEdges>> IslandsInfo() const override;
  std::vector<Vec3> IslandPositions() const override { return _positions; }
  std::string CurrentPort() const override;

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

  std::map<int, Vehicles::IslandEdges> _islandsInfo;
  std::vector<Vec3> _positions;
  float _islandStartPos = 0, _islandEndPos = 0;
  int _index = 0;

  ENGINE_COMPONENT(IslandsPositionsAndSizes, Component);
};

class IslandsGeneration : public Component {
 public:
  static inline Ref<IslandsGenerationList> lastIslandTemplatesList;

  // Starts the generation and does not wait for it.
  void Init();

  // The list's candidates: the kept-in-order entries first, the rest shuffled.
  static std::vector<IslandGenerationParameters*> GetGenerablesList(IslandsGenerationList& list);
  // The first candidate not yet placed whose range holds `x`.
  static IslandGenerationParameters* GetNextTemplate(
      const std::vector<IslandGenerationParameters*>& generables, float x);

  const std::vector<Ref<SceneObject>>& Placed() const { return _placed; }

  static constexpr float NearDistance = 35, NearShift = 15;

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

  Task<> InitAsync();
  Task<> LoadIslandTemplates();
  void ReleaseContent();
  void GetPort();
  void Generate();
  void HandleIsland(SceneObject& island);
  void SetLinkPosition(SceneObject& island);
  void Handle(SceneObject& island);
  void ShowButton(const Ref<Button>& button, bool shown);

  std::vector<IslandGeneratorTemplate> _templateLists;
  std::vector<TemplateKey> _islandAssetReferences;
  float _distance = 100;
  Ref<SceneObject> _horizont;
  Event<> _onOpen, _onClose;
  Ref<Button> _closeButton, _sprayButton, _openButton;
  Ref<Vehicles::Reusable::RandomGenerationOffIslands> _waterObjectsGenerator,
      _frontIslandsGenerator;

  std::vector<std::pair<IslandGenerationParameters*, Vec3>> _spawnPointsDictionary;
  std::map<std::string, std::shared_ptr<Template>> _islandsByName;
  std::vector<Delivery::AssetHandle<Template>> _contentHandles;
  std::vector<IslandGenerationParameters*> _generables;
  Ref<IslandsPositionsAndSizes> _islandsPosAndSize;
  Ref<IslandsGenerationList> _port;
  float _lastIslandPositionX = 0;
  bool _isBigIsland = false, _skipped = false;
  std::vector<Ref<SceneObject>> _placed;
  Task<> _init;

  ENGINE_COMPONENT(IslandsGeneration, Component,
                   Fields(_templateLists, _islandAssetReferences, _distance, _horizont, _onOpen,
                          _onClose, _closeButton, _sprayButton, _openButton, _waterObjectsGenerator,
                          _frontIslandsGenerator));
};

// A sand piece's variants: one is shown, and its spawn points join the voyage's row.
class ChangeDecoration : public Component {
 public:
  void Init();
  // The shown variant loses its attractions and its spawn points.
  void DisableDecoration();

 private:
  std::vector<Ref<SceneObject>> decoration;
  std::string entertainment = "Entertainment";
  std::optional<URandom> _random;

  ENGINE_COMPONENT(ChangeDecoration, Component, Fields(decoration, entertainment));
};

class RandomSandGenerator : public Component {
 public:
  static inline Ref<RandomSandGenerator> instance;
  std::vector<Ref<SceneObject>> islandSpawns;

  static constexpr float QuietStart = 60, QuietEnd = 900;

 private:
  void OnCreate() override;

  std::vector<Ref<SceneObject>> _intervalSand;
  std::vector<float> _sandPositionX;

  ENGINE_COMPONENT(RandomSandGenerator, Component, Fields(_intervalSand));
};

}  // namespace Boats
