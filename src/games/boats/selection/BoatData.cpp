/*
 * Carries one chosen boat from a tap in the row through the garage to the voyage. A tap marks a
 * load as running and asks for the boat; once loaded, the boat is detached, kept across scenes and
 * hidden, and only then is the garage requested. The scenes after that show, hide and start the
 * boat through the shared `BoatData`, which the boat's own view also asks for the drag to enable.
 * The map and the manager holder are separate, though the map writes its island type to the same
 * `BoatData`.
 */
#include "games/boats/selection/BoatData.h"

#include "analytics/AppTrackZolt.h"
#include "core/signals/SceneTransition.h"
#include "engine/input/Input.h"
#include "games/boats/ConstantsBoat.h"
#include "games/boats/toys/DropToBoat.h"
#include "games/vehicles/VehicleSignals.h"
#include "games/vehicles/selection/SelectionScroll.h"
#include "shell/services/scenes/GlobalSceneManager.h"

namespace Boats {

using namespace Vehicles::Messaging::ScenesSignals;
using Game::ScenesScript::GlobalSceneManager;

// --- The boat's view ---

void BoatView::OnFirstFrame() { SceneTransition::OnBoatsLoaded.Add(this, &BoatView::EnableDrag); }

// Takes back the listener added in `OnFirstFrame`, so that the signal does not call a destroyed
// view.
void BoatView::OnDestroyed() { SceneTransition::OnBoatsLoaded.Remove(this, &BoatView::EnableDrag); }

void BoatView::EnableDrag() {
  Ref<BoatData> data = BoatData::instance;
  if (data && data->CurrentBoatDrag) data->CurrentBoatDrag->AsComponent().SetEnabled(true);
}

void BoatView::SwitchCollider(bool value) {
  if (_boatMast) _boatMast->SetEnabled(value);
  Ref<PolygonCollider> hull = GetComponent<PolygonCollider>();
  if (!hull) return;
  // The outlines are read once, before the first change: later the hull may hold the wide outline,
  // and reading it again would lose the sailing one.
  if (!value && !_hullStored) {
    _hullStored = true;
    _boatColliderPoints = hull->Points();
    if (Ref<SpriteRenderer> body = BodySprite(); body && &body->Object() != &Object()) {
      if (Ref<PolygonCollider> extended = body->GetComponent<PolygonCollider>()) {
        _extendedBoatColliderPoints = extended->Points();
        // Its points are now kept here and go onto the hull when needed, so the second collider is
        // not left beside it.
        extended->DestroyComponentNow();
      }
    }
  }
  if (value) {
    // Nothing has been stored yet, so the hull still has its own outline and there is nothing to
    // put back.
    if (!_hullStored) return;
    // Its points make the outline whole; only a fitted one reads the switch.
    hull->SetConcave(false);
    hull->SetPoints(_boatColliderPoints);
  } else if (!_extendedBoatColliderPoints.empty()) {
    hull->SetPoints(_extendedBoatColliderPoints);
  } else {
    // A boat drawn in one picture takes stickers wherever the picture shows, sail and all.
    hull->SetConcave(true);
    hull->SetPoints({});
  }
}

// --- The chosen boat ---

void BoatData::OnAwakened() { islandDictionary.clear(); }

void BoatData::OnEnabled() {
  Signals::Get<PaintingSceneEnterSignal>().AddListener(this, &BoatData::HideBoat);
}

void BoatData::OnDisabled() {
  Signals::Get<PaintingSceneEnterSignal>().RemoveListener(this, &BoatData::HideBoat);
  // A visit that starts again from the menu starts the row unmoved.
  Vehicles::SceneSelection::MoveScrollTarget::lastSelectedObject.clear();
}

void BoatData::OnSetInMemoryCompleted(const Vehicles::InstanceHandle& handle) {
  Ref<SceneObject> boat = handle.Result();
  if (!boat) {
    // A failed load must also clear the flag, or the row would ignore every later tap.
    IsClick = false;
    return;
  }
  AppTrackZolt& tracker = AppTrackZolt::Current();
  std::string name = ConstantsBoat::WithoutClone(boat->Name());
  tracker.CurrentMiniGameType = name;
  tracker.NameOfObject = name;
  tracker.SendEventWithTwoParams("indoor_tapon_subgame");

  // The boat leaves the scene's hierarchy first, so that it can outlive the scene it was loaded
  // in.
  boat->SetParent({});
  boat->KeepAcrossScenes();
  _boatInMemory = boat;
  // Both references are set before the garage is requested, because `EnableDrag` and `BoatInit`
  // read them once scenes change.
  CurrentBoatDrag = boat->GetComponent<BoatDragShared>();
  CurrentBoatView = boat->GetComponent<BoatView>();
  HideBoat();
  if (Ref<GlobalSceneManager> scenes = GlobalSceneManager::Instance) {
    scenes->LoadSceneWithSceneTransition(
        ConstantsBoat::GetScenePathByName(ConstantsBoat::GarageScene), {}, {}, SceneSwitchDuration,
        true, false);
  }
  IsClick = false;
}

// With the references empty, showing and hiding do nothing, and `BoatInit` logs a warning and
// returns.
void BoatData::OnVehicleUnload() {
  _boatInMemory = {};
  CurrentBoatDrag = {};
  CurrentBoatView = {};
}

void BoatData::SetBoatActive() {
  if (!_boatInMemory) return;
  // The body is made dynamic while the boat may still be hidden, so it is ready to move when it
  // appears.
  if (Ref<Body> body = _boatInMemory->GetComponent<Body>()) body->SetType(BodyType::Dynamic);
  ShowBoat();
}

void BoatData::ShowBoat() {
  if (_boatInMemory) _boatInMemory->SetActive(true);
}

void BoatData::HideBoat() {
  if (_boatInMemory) _boatInMemory->SetActive(false);
}

void BoatData::BoatInit() {
  if (!CurrentBoatDrag) {
    Log::Warning("Boat in memory is null");
    return;
  }
  CurrentBoatDrag->AsComponent().SetEnabled(true);
  // A boat without a view starts at the same place as the view's default.
  CurrentBoatDrag->BoatInitialize(CurrentBoatView ? CurrentBoatView->boatScenePosition
                                                  : Vec3(0, -1, 0));
}

// The boat sets off empty.
void BoatData::ClearBoatDropper() {
  if (Ref<DropToBoat> hold = DropToBoat::Instance) hold->ClearStack();
}

// --- The row ---

void BoatListItem::OnClick() {
  Ref<GlobalSceneManager> scenes = GlobalSceneManager::Instance;
  Ref<BoatData> data = BoatData::instance;
  if (!data || (scenes && !scenes->IsLoadingScreenHidden) || data->IsClick) return;
  // Raised before the load is asked for, since `OnSetInMemoryCompleted` is what lowers it, whether
  // the load worked or not.
  data->IsClick = true;
  data->GarageType = islandType;
  data->SetVehicleInMemoryAddress(boatTemplate, islandType);
  if (contentPositionSaver) contentPositionSaver->SaveTransformContentsPosition(&Object());
  Vehicles::SceneSelection::MoveScrollTarget::lastSelectedObject = Object().Name();
}

// --- The managers ---

void ManagersController::OnCreate() {
  // A second holder leaves before it creates managers, so the first one's set stays the only one
  // made here.
  if (instance && &*instance != this) {
    Object().Destroy();
    return;
  }
  instance = this;
  Object().SetParent({});
  Object().KeepAcrossScenes();
  Input::SetMultiTouchEnabled(false);
  // As children of the kept object, the managers last as long as it does.
  if (globalManagersTemplate) Instantiate(globalManagersTemplate.key, {.parent = &Object()});
}

// --- The map ---

void MapPieceButton::OnCreate() {
  _renderer = GetComponent<SpriteRenderer>();
  // The colour is remembered before the pointer can change it, and `OnPointerExit` restores it.
  if (_renderer) _startColor = _renderer->GetColor();
}

void MapPieceButton::OnPointerEnter(PointerEvent&) {
  if (_renderer) _renderer->SetColor(PRESSED_BTN_MATERIAL_COLOR);
}

void MapPieceButton::OnPointerExit(PointerEvent&) {
  if (_renderer) _renderer->SetColor(_startColor);
}

void MapPieceButton::OnClick() {
  Ref<GlobalSceneManager> scenes = GlobalSceneManager::Instance;
  if (scenes && !scenes->IsLoadingScreenHidden) return;
  // The route is stored before the signal goes out, so listeners can already read it; `GarageType`
  // stays as the row set it.
  if (Ref<BoatData> data = BoatData::instance) data->SetIslandType(islandType);
  AppTrackZolt& tracker = AppTrackZolt::Current();
  tracker.NameOfObject = "Sea_City";
  tracker.SendEventWithThreeParams(AppTrackZolt::TapOnMiniGameEvent);
  clicked();
  Signals::Get<RaceSceneLoadSignal>().Dispatch();
}

}  // namespace Boats
