/*
 * Builds both ends of the voyage from one port template. SetUp waits for the scene's loaded
 * signal, picks the port for the chosen route, places it at the origin, and schedules MakeFinish
 * to place a second copy _finishPortDistance along x. Each copy loses the half it does not need:
 * the start its finish, the finish its garage.
 */
#include "games/boats/voyage/BoatsManager.h"

#include "core/signals/SceneTransition.h"
#include "engine/render/view/Camera.h"
#include "games/boats/ConstantsBoat.h"
#include "games/boats/islands/Island.h"
#include "games/boats/props/NightMode.h"
#include "games/boats/selection/BoatData.h"
#include "games/boats/voyage/BoatsGarrage.h"
#include "games/boats/voyage/Finish.h"
#include "shell/services/Placements.h"

namespace Boats {

namespace {

constexpr float FinishPortDelay = 0.01f;

}  // namespace

// Empty when there is no main camera, so callers must test it.
Ref<SceneObject> BoatsManager::viewer() {
  Ref<Camera> camera = Camera::Main();
  return camera ? Ref<SceneObject>(&camera->Object()) : Ref<SceneObject>();
}

void BoatsManager::OnCreate() {
  instance = this;
  SceneTransition::OnBoatsLoaded.Add(this, &BoatsManager::SetUp);
}

void BoatsManager::OnDestroy() {
  // Covers a manager destroyed before the signal came; otherwise SetUp has already removed itself,
  // which makes it run once.
  SceneTransition::OnBoatsLoaded.Remove(this, &BoatsManager::SetUp);
}

// Needs a non-empty port list, since at() throws on a bad index; SetUp returns early when the list
// is empty.
const PortData& BoatsManager::ChosenPort() const { return _portDatas.at(_portIndex); }

void BoatsManager::SetUp() {
  SceneTransition::OnBoatsLoaded.Remove(this, &BoatsManager::SetUp);
  if (_portDatas.empty()) {
    Log::Error("The voyage has no ports");
    return;
  }
  IslandType route = IslandType::None;
  if (Ref<BoatData> data = BoatData::instance) route = data->GetIslandType();
  // The first port with the route wins; with no match, the index stays 0 and the first port is
  // used.
  _portIndex = 0;
  for (size_t i = 0; i < _portDatas.size(); ++i) {
    if (_portDatas[i].islandType == route) {
      _portIndex = static_cast<int>(i);
      break;
    }
  }
  _start = Instantiate(ChosenPort().portTemplate.key, {.position = Vec3(0, 0, 0)});
  // Read before the rename below, so CurrentPort keeps the name as instantiated.
  CurrentPort = _start->Name();
  _start->SetName(ConstantsBoat::WithoutClone(CurrentPort) + "_start");
  // The boat sets off from here: this port's own finish is not for it.
  if (Ref<Finish> own = _start->GetComponentInChildren<Finish>()) own->Object().SetActive(false);
  CallAfter(FinishPortDelay, &BoatsManager::MakeFinish);
  Signals::Get<ActivityPlacementSignal>().Dispatch("boats: " +
                                                   ConstantsBoat::WithoutClone(CurrentPort));
}

void BoatsManager::MakeFinish() {
  // A repeated call replaces the earlier finish instead of leaving two.
  if (_finish) _finish->Destroy();
  _finish =
      Instantiate(ChosenPort().portTemplate.key, {.position = Vec3(_finishPortDistance, 0, 0)});
  _finish->SetName(_finish->Name() + std::string(ConstantsBoat::finishPort_postfix));
  // The finish has no garage: the boat arrives from the sea.
  if (Ref<BoatsGarrage> garage = _finish->GetComponentInChildren<BoatsGarrage>()) {
    garage->Object().SetActive(false);
  }
  // A port that is reached by night takes the night's colours.
  if (Ref<NightMode> night = _finish->GetComponent<NightMode>()) night->Switch();
}

void BoatsManager::ShowActivityExitPlacement() {
  Signals::Get<ActivityExitPlacementSignal>().Dispatch();
}

void BoatsManager::CloseIsland() { Island::CloseIsland(); }

}  // namespace Boats
