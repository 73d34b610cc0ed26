/*
 * Hands the chosen boat from the garage to the voyage in a chain: a delayed call prepares the
 * boat, a coroutine opens the door and sends it out, and the end of the run wakes the hero and the
 * start button. Each link starts the next, so a missing boat ends the chain quietly.
 */
#include "games/boats/voyage/BoatsGarrage.h"

#include "engine/input/Input.h"
#include "games/boats/ConstantsBoat.h"
#include "games/boats/selection/BoatData.h"
#include "games/boats/voyage/BoatsManager.h"
#include "games/boats/voyage/StartButtonBoats.h"
#include "games/vehicles/track/LinkPosition.h"
#include "shell/services/preferences/UserPreferences.h"

namespace Boats {

void BoatsGarrage::OnFirstFrame() {
  Input::SetMultiTouchEnabled(true);
  if (_wall) _wall->SetActive(true);
  CallAfter(InitializeDelay, &BoatsGarrage::InitializeBoatFromGarrage);
}

void BoatsGarrage::InitializeBoatFromGarrage() {
  _onOpen();
  UserPreferences::Instance()->onMove = false;
  Ref<BoatData> data = BoatData::instance;
  // _onOpen has already fired, but without boat data the manager's isBoatInitialized stays false.
  if (!data) return;
  data->SetBoatActive();
  data->BoatInit();
  Ref<BoatDragShared> boat = data->CurrentBoatDrag;
  if (boat) {
    boat->SetTouchable(false);
    StartRoutine(Select(boat));
  }
  data->ClearBoatDropper();
  if (Ref<BoatsManager> manager = BoatsManager::instance) manager->isBoatInitialized = true;
}

Task<> BoatsGarrage::Select(Ref<BoatDragShared> boat) {
  if (_garageDoor) _garageDoor->Play(_garageOpen);
  co_await Seconds(DoorOpenTime);
  // The boat may be gone after the door's wait.
  if (!boat) co_return;
  boat->ResetFrequency();
  float runX = _boatRunPosition ? _boatRunPosition->Position().x : 0;
  // Only x comes from the marker, or 0 without one; the height is the boat's own sailing line.
  boat->Run(Vec3(runX, boat->yPosition(), 0), {this, &BoatsGarrage::OnRunComplete});
  if (_garageDoor) _garageDoor->Play(_garageClose);
  boat->SetSortingOrder(ConstantsBoat::onSceneOrder);
  if (Ref<Vehicles::Reusable::LinkPos::LinkPositionCamera> camera =
          Vehicles::Reusable::LinkPos::LinkPositionCamera::Instance) {
    camera->xLimitation = true;
  }
}

void BoatsGarrage::OnRunComplete() {
  if (Ref<HeroShared> hero = HeroShared::instance) {
    hero->SetCanChangeActivityState(true);
    hero->StartStalking();
  }
  StartButtonBoats::CallOnShowAction();
  Ref<BoatData> data = BoatData::instance;
  if (data && data->CurrentBoatDrag) data->OnScenePositionY = data->CurrentBoatDrag->yPosition();
}

}  // namespace Boats
