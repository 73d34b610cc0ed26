// The hangars of the flight world. The hangar manager puts the current block's hangar at the start
// of a flight and again ahead of the plane whenever it stops flying, so that there is always one
// to land at; the take-off sends it away. A table of links gives each block its hangar.
#pragma once

#include <string>
#include <vector>

#include "engine/Engine.h"
#include "games/planes/scenecontrol/PlaneGameSession.h"
#include "kit/gamebase/StoredLists.h"

namespace Planes {

class HangarManager : public Component, public IHangarPlacer {
 public:
  // At the start of a flight: the current block's hangar at x.
  Ref<SceneObject> CreateHangar(float theX, float yOffset, float hangarActivationDelay);
  // `_maxDistance` ahead of the plane, the way it faces.
  Ref<SceneObject> CreateHangar(const PlaneBehaviour& thePlane, float yOffset,
                                float hangarActivationDelay);
  void DisableHangar();
  Ref<SceneObject> HangarObject() const { return _hangarObject; }

  Ref<SceneObject> PlaceHangarAt(float x, float heightOffset, float delay) override {
    return CreateHangar(x, heightOffset, delay);
  }
  Ref<SceneObject> PlaceHangarFor(PlaneBehaviour& plane, float heightOffset, float delay) override {
    return CreateHangar(plane, heightOffset, delay);
  }

 private:
  void OnFirstFrame() override;
  void OnDestroy() override;

  float _maxDistance = 40;
  float _hangarYOffset = -5;
  Ref<SceneObject> _hangarObject;

  ENGINE_COMPONENT(HangarManager, Component, Fields(_maxDistance, _hangarYOffset),
                   Operations(DisableHangar));
};

// A block's hangar, by their ids.
class HangarLink : public GameBase::IOwnerId<std::string> {
 public:
  HangarLink() = default;
  HangarLink(std::string blockId, std::string hangarId)
      : _blockId(std::move(blockId)), _hangarId(std::move(hangarId)) {}

  std::string GetId() const override { return _blockId; }
  void SetId(std::string id) override { _blockId = std::move(id); }
  // -1 before none, else by block id.
  int CompareTo(const HangarLink* other) const;
  const std::string& BlockId() const { return _blockId; }
  const std::string& HangarId() const { return _hangarId; }

 private:
  std::string _blockId, _hangarId;

  ENGINE_RECORD(HangarLink, Fields(_blockId, _hangarId));
};

class HangarLinkContainer : public ConfigAsset {
 public:
  // Finds only in a sorted list; null when no link has the block.
  const HangarLink* Get(const std::string& theBlockId);
  void Sort();

  std::vector<HangarLink> _links;

 private:
  HangarLink _etalon;

  ENGINE_TYPE(HangarLinkContainer, ConfigAsset, Fields(_links));
};

}  // namespace Planes
