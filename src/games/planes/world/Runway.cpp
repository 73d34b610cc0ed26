/*
 * Keeps a row of road under the plane by moving existing pieces instead of making new ones. Each
 * active piece measures its own distance to the plane and hands itself to the manager's free list;
 * the manager compares the plane with both ends of the row and either pastes one free piece or
 * lays the whole row again. Both ends shift together, so the row's length stays the same.
 */
#include "games/planes/world/Runway.h"

#include <cmath>

#include "games/planes/vehicles/LoadedPlane.h"
#include "games/planes/vehicles/PlaneTakeoffController.h"

namespace Planes::Runway {

namespace {

// The flown plane's object, or none.
Ref<SceneObject> LoadedPlaneObject() {
  Ref<PlaneBehaviour> plane = LoadedPlane();
  return plane ? Ref<SceneObject>(&plane->Object()) : nullptr;
}

}  // namespace

void Runway::OnFirstFrame() {
  _manager = Object().GetComponentInParent<RunwayManager>(Search::All);
  viewer = LoadedPlaneObject();
}

bool Runway::OutOfCameraView() const {
  return viewer && std::abs(viewer->Position().x - Object().Position().x) > _distanceToDisableByX;
}

void Runway::OnFrame() {
  // The plane may load after the first frame, so the search goes on until one is found.
  if (!viewer) viewer = LoadedPlaneObject();
  if (_manager && OutOfCameraView()) _manager->AddToPool(*this);
}

void RunwayManager::OnCreate() {
  // The ends are the centres of the outer pieces: 9.54 * 8 / 2 = 38.16, so the row starts at
  // -38.16.
  float left = -_runwayLenght * (_runwayCount - 1) / 2;
  for (int i = 0; i < _runwayCount && _runwayTemplate; ++i) {
    Ref<SceneObject> piece = Instantiate(_runwayTemplate, Placement{&Object()});
    Vec3 at = piece->LocalPosition();
    piece->SetLocalPosition({left + _runwayLenght * static_cast<float>(i), at.y, at.z});
    piece->SetActive(true);
    _pieces.push_back(piece->GetOrAddComponent<Runway>());
  }
  _lastPositionLeft = left;
  _lastPositionRight = -left;
}

void RunwayManager::OnFirstFrame() {
  viewer = LoadedPlaneObject();
  // Removing before adding keeps a single subscription, however often this runs.
  PlaneTakeoffController::onTakeoffCompleteAction.Remove(
      this, &RunwayManager::SetPositionAfterPlaneTakeoff);
  PlaneTakeoffController::onTakeoffCompleteAction.Add(this,
                                                      &RunwayManager::SetPositionAfterPlaneTakeoff);
}

void RunwayManager::OnDestroy() {
  PlaneTakeoffController::onTakeoffCompleteAction.Remove(
      this, &RunwayManager::SetPositionAfterPlaneTakeoff);
}

void RunwayManager::AddToPool(Runway& runway) {
  // An inactive piece is already on the free list; a second entry would let it be pasted twice.
  if (!runway.Object().IsActiveSelf()) return;
  _runwayList.push_back(&runway);
  runway.Object().SetActive(false);
}

Ref<Runway> RunwayManager::GetRunway() const {
  return _runwayList.empty() ? nullptr : _runwayList.back();
}

bool RunwayManager::NeedPasteRight(float viewerPositionX) const {
  float ahead = _lastPositionRight - viewerPositionX;
  return _trippleLenght < ahead && ahead < _ultraLenght;
}

bool RunwayManager::NeedPasteLeft(float viewerPositionX) const {
  float behind = viewerPositionX - _lastPositionLeft;
  return _trippleLenght < behind && behind < _ultraLenght;
}

void RunwayManager::SetPositionAfterPlaneTakeoff() {
  Vec3 at = Object().Position();
  Object().SetPosition({at.x, roadNewPositionY, at.z});
}

void RunwayManager::OnFrame() {
  if (!viewer) viewer = LoadedPlaneObject();
  if (!viewer) return;
  float x = viewer->Position().x - Object().Position().x;
  if (_lastPositionRight - x <= _trippleLenght || x - _lastPositionLeft <= _trippleLenght) {
    Recentre(x);
    return;
  }
  // For a manager at x = 0, the left end piece is freed once the plane passes 13.84 (52 - 38.16),
  // before recentring would start at 19.08.
  if (!GetRunway()) return;
  if (NeedPasteRight(x)) {
    _lastPositionLeft += _runwayLenght;
    _lastPositionRight += _runwayLenght;
    Paste(_lastPositionRight);
  } else if (NeedPasteLeft(x)) {
    _lastPositionLeft -= _runwayLenght;
    _lastPositionRight -= _runwayLenght;
    Paste(_lastPositionLeft);
  }
}

void RunwayManager::Paste(float x) {
  Ref<Runway> piece = GetRunway();
  _runwayList.pop_back();
  piece->Object().SetActive(true);
  Vec3 at = piece->Object().LocalPosition();
  piece->Object().SetLocalPosition({x, at.y, at.z});
}

void RunwayManager::Recentre(float viewerPositionX) {
  // A plane at 25 gives the centre 28.62 and the ends -9.54 and 66.78, both outside the paste
  // window.
  float centre = std::round(viewerPositionX / _runwayLenght) * _runwayLenght;
  float left = centre - _runwayLenght * (_runwayCount - 1) / 2;
  // The loop puts the pieces back into use; a leftover entry would let Paste pull one out of the
  // road.
  _runwayList.clear();
  for (int i = 0; i < static_cast<int>(_pieces.size()); ++i) {
    if (!_pieces[i]) continue;
    SceneObject& piece = _pieces[i]->Object();
    Vec3 at = piece.LocalPosition();
    piece.SetLocalPosition({left + _runwayLenght * static_cast<float>(i), at.y, at.z});
    piece.SetActive(true);
  }
  _lastPositionLeft = left;
  _lastPositionRight = centre + (centre - left);
}

}  // namespace Planes::Runway
