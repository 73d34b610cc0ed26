/*
 * Ties the hangars and free stickers to the loaded plane's flight. The plane is looked up on the
 * first frame, and its status event then places a hangar at each landing. Without a hangar keeper
 * no hangar is placed; the stickers depend only on the saved preferences and the list of
 * templates.
 */
#include "games/planes/scenecontrol/PlaneGameSession.h"

#include "core/signals/Signals.h"
#include "engine/input/Input.h"
#include "games/planes/scenecontrol/ConstantsPlanes.h"
#include "games/planes/vehicles/LoadedPlane.h"
#include "games/vehicles/VehicleSignals.h"
#include "shell/services/preferences/UserPreferences.h"

namespace Planes {

void PlaneGameSession::OnCreate() {
  instance = this;
  Input::SetMultiTouchEnabled(true);
}

void PlaneGameSession::OnDestroy() {
  Input::SetMultiTouchEnabled(false);
  if (_plane) _plane->FlightStatusChanged().RemoveAllOf(this);
}

void PlaneGameSession::OnFirstFrame() {
  _plane = LoadedPlane();
  if (_plane) {
    _plane->FlightStatusChanged().Add(this, &PlaneGameSession::OnPlaneFlightStatusChanged);
  }
  if (_hangarManager) _currentHangar = _hangarManager->PlaceHangarAt(0, 0, 0);
}

void PlaneGameSession::OnPlaneFlightStatusChanged() {
  // A true status means the plane is flying, so only a false one asks for the landing hangar.
  if (!_plane || _plane->FlightStatus() || !_hangarManager) return;
  _currentHangar = _hangarManager->PlaceHangarFor(*_plane, ConstantsPlanes::roadNewPositionY,
                                                  _hangarActivationDelay);
}

bool PlaneGameSession::CanGiveFreeSticker() {
  UserPreferences& preferences = *UserPreferences::Instance();
  return ConstantsPlanes::CanGiveFreeSticker(preferences.TrackCounter(),
                                             preferences.EarnedStickersAmout());
}

Ref<SceneObject> PlaneGameSession::GetFreeSticker() const {
  // One earned sticker gives index 0; none gives -1 and so a null result, as does a count beyond
  // the list.
  int index = UserPreferences::Instance()->EarnedStickersAmout() - 1;
  if (index < 0 || index >= static_cast<int>(_freeStickers.size())) return nullptr;
  return _freeStickers[index];
}

void PlaneGameSession::GoVehicleSelectionScene() {
  Signals::Get<Vehicles::Messaging::ScenesSignals::SelectionSceneLoadSignal>().Dispatch();
}

}  // namespace Planes
