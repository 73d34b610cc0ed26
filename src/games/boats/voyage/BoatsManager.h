// The voyage's manager: when the voyage has loaded it places the port of the route chosen on the
// map at the start, and a copy of it without its garage at the finish, and tells the web app which
// activity began.
#pragma once

#include <string>
#include <vector>

#include "engine/Engine.h"
#include "shell/services/preferences/IslandType.h"

namespace Boats {

struct PortData {
  TemplateKey portTemplate;
  IslandType islandType = IslandType::None;

  ENGINE_RECORD(PortData, Fields(portTemplate, islandType));
};

class BoatsManager : public Component {
 public:
  static inline Ref<BoatsManager> instance;
  // The main camera's node, which the decor that keeps to the view follows.
  static Ref<SceneObject> viewer();

  // The start port's name as it was made: the template's name and "(Clone)".
  std::string CurrentPort;
  // The start port's garage has handed the boat to the voyage.
  bool isBoatInitialized = false;

  Ref<SceneObject> StartPort() const { return _start; }
  Ref<SceneObject> FinishPort() const { return _finish; }

  void ShowActivityExitPlacement();
  void CloseIsland();

 private:
  void OnCreate() override;
  void OnDestroy() override;
  void SetUp();
  void MakeFinish();
  const PortData& ChosenPort() const;

  std::vector<PortData> _portDatas;
  float _finishPortDistance = 1000;
  Ref<SceneObject> _start;
  Ref<SceneObject> _finish;
  int _portIndex = 0;

  ENGINE_COMPONENT(BoatsManager, Component, Fields(_portDatas, _finishPortDistance),
                   Operations(ShowActivityExitPlacement, CloseIsland));
};

}  // namespace Boats
