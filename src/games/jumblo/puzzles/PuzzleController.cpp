/*
 * Runs a puzzle from scattered pieces to a finished figure that can be dressed and then dances.
 * TakeComponentProperties reads the solved pose of the pieces, so it must come before PlayScene
 * scatters them over random spawn points. Each piece handles its own drag and reports a paste to
 * CheckCompletePuzzle, and the last one brings out the attachments. ShowScene's ShowCase then
 * leads to ChangeToShow, which starts the dance. ResetScene undoes all this and lets PlayScene run
 * again.
 */
#include "games/jumblo/puzzles/PuzzleController.h"

#include "games/jumblo/puzzles/Attachments.h"
#include "games/jumblo/puzzles/ShowScene.h"
#include "shell/services/Placements.h"

namespace Jumblo {

// Must run before SetToPrepareDrag, as these positions are relative to the parents that it
// replaces.
void PuzzleSetParentDrag::SetInitialPosition() {
  _dragSetPosition = Object().LocalPosition();
  for (const Ref<SceneObject>& part : objectToSet)
    _initialPosition.push_back(part->LocalPosition());
}

void PuzzleSetParentDrag::SetToPrepareDrag() {
  // The piece goes home before the parts join it, since Keep::World fixes their offsets from
  // wherever it stands at that moment.
  Object().SetLocalPosition({_dragSetPosition, 0});
  for (const Ref<SceneObject>& part : objectToSet) {
    _parentsObject.push_back(part->Parent());
    part->SetParent(Object(), Keep::World);
  }
}

void PuzzleSetParentDrag::SetPasteToTargetParent() {
  for (size_t i = 0; i < objectToSet.size(); ++i) {
    // Later calls of SetToPrepareDrag append to the list, so index i still finds the parent first
    // noted for part i.
    objectToSet[i]->SetParent(_parentsObject.at(i), Keep::World);
    objectToSet[i]->SetLocalPosition(_initialPosition.at(i));
  }
}

void DragPuzzleObjects::SetObjectController(Ref<PuzzleController> controller) {
  _controller = controller;
  TakeProperties();
}

void DragPuzzleObjects::TakeProperties() {
  // The piece still stands in its solved place, so this is the target. It is read before
  // SetToPrepareDrag, which sets z to 0.
  _targetTakeObjectPosition = Object().LocalPosition();
  _initialRotation = Object().LocalAngles();
  _initialScale = Object().LocalScale();
  _initialSortingOrder = Sorting().Order();
  _targetRotation = {0, 0, previewAngleZ};
  _onChooseScale = Flat(magnificationFactor);
  if ((_setParent = GetComponent<PuzzleSetParentDrag>())) {
    _setParent->SetInitialPosition();
    _setParent->SetToPrepareDrag();
  }
}

Vec3 DragPuzzleObjects::Destination() const {
  // The target is local to the parent; without one it is already a world position.
  const SceneObject* parent = Object().Parent().Get();
  return parent ? parent->TransformPoint(_targetTakeObjectPosition) : _targetTakeObjectPosition;
}

void DragPuzzleObjects::ActivateObject(Vec3 position) {
  _initialPosition = position;
  Object().SetAngles(_targetRotation);
  Object().SetPosition(position);
  Object().SetLocalScale(_onChooseScale);
  Object().SetActive(true);
}

void DragPuzzleObjects::OnPickedUp() {
  Sorting().SetOrder(_initialSortingOrder + OffsetOrder);
  Motion(Tweens::Scale(Object(), Vec3(1), TimeTween));
  Motion(Tweens::LocalRotate(Object(), _initialRotation, TimeTween));
  targetPointSprite->SetActive(true);
  ShowHint();
}

void DragPuzzleObjects::ShowHint() {
  _choosedFalseSprite = {};
  for (const Ref<SceneObject>& marker : falsePointSprites) {
    // The first false marker whose place is free is shown beside the true one. When all are taken,
    // just the true one shows.
    if (marker->GetComponent<PositionProperty>()->isTaken) continue;
    _choosedFalseSprite = marker;
    marker->SetActive(true);
    return;
  }
}

void DragPuzzleObjects::HideMarkers() {
  targetPointSprite->SetActive(false);
  if (_choosedFalseSprite) _choosedFalseSprite->SetActive(false);
}

void DragPuzzleObjects::OnPasted(Vec2) {
  PasteObject();
  HideMarkers();
}

void DragPuzzleObjects::OnMissed(bool cancelled) {
  // A cancelled drag goes home without the sound for a mistake.
  ReturnPuzzle(!cancelled);
  HideMarkers();
}

void DragPuzzleObjects::PasteObject() {
  PuzzleSoundController::instance->PlayPuzzle();
  targetPointSprite->GetComponent<PositionProperty>()->isTaken = true;
  // A placed piece can't be picked up again, so it is counted once.
  Handle().SetEnabled(false);
  Sorting().SetOrder(_initialSortingOrder);
  Motion(Tweens::LocalRotate(Object(), _initialRotation, TimeTween));
  Motion(Tweens::Scale(Object(), _initialScale, TimeTween));
  Motion(Tweens::LocalMove(Object(), _targetTakeObjectPosition, TimeTween))
      .OnComplete(this, [this] {
        // The parts ride along with the piece and join their own parents only on arrival.
        if (_setParent) _setParent->SetPasteToTargetParent();
      });
  _controller->CheckCompletePuzzle();
}

// The spawn point is a world position, so the piece goes home by a world move.
void DragPuzzleObjects::ReturnPuzzle(bool isMistake) {
  if (isMistake) PuzzleSoundController::instance->PlayWrong();
  // The raised sorting order is kept until the piece has landed.
  ShakeAndReturn(_initialPosition)
      .Join(Tweens::Scale(Object(), _onChooseScale, TimeTween))
      .Join(Tweens::Rotate(Object(), _targetRotation, TimeTween))
      .OnComplete(this, [this] { Sorting().SetOrder(_initialSortingOrder); });
}

void DragPuzzleObjects::ResetObject() {
  StopMotions();
  Object().SetActive(false);
  Object().SetLocalScale(Vec3(1));
  Object().SetLocalAngles(_initialRotation);
  Handle().SetEnabled(true);
  if (_setParent) {
    // The parts leave first, so that SetToPrepareDrag notes their own parents and not this piece.
    // Scale and rotation are already reset, as the parts' offsets depend on them too.
    _setParent->SetPasteToTargetParent();
    _setParent->SetToPrepareDrag();
  }
  Sorting().SetOrder(_initialSortingOrder);
}

void PuzzleController::OnEnable() {
  if (ShowScene::Instance) ShowScene::Instance->ShowCase.Add(this, &PuzzleController::ChangeToShow);
  std::string name = Object().Name();
  // A piece of scenery named "Cat(Clone)" is reported as "puzzle: Cat".
  if (name.ends_with("(Clone)")) name.resize(name.size() - std::string_view("(Clone)").size());
  Signals::Get<ActivityPlacementSignal>().Dispatch("puzzle: " + name);
}

void PuzzleController::OnDisable() {
  if (ShowScene::Instance) ShowScene::Instance->ShowCase.RemoveAllOf(this);
  Signals::Get<ActivityExitPlacementSignal>().Dispatch();
}

void PuzzleController::TakeComponentProperties() {
  _listObjects = _stackObjects->GetComponentsInChildren<DragPuzzleObjects>(Search::All);
  for (SceneObject& marker : _targetPoints->Children()) {
    _positionsList.push_back(marker.GetComponent<PositionProperty>());
  }
  for (const Ref<DragPuzzleObjects>& piece : _listObjects) piece->SetObjectController(this);
}

void PuzzleController::PlayScene() {
  // Further calls do nothing until ResetScene clears the flag, so a puzzle in play is not
  // scattered again.
  if (std::exchange(_isGenerated, true)) return;
  _targetAnimator->SetEnabled(false);
  ShowScene::Instance->ResetShowScene();

  // Cleared first, or a restart would leave the last play's points in the list, twice over.
  _listSpawnPositions.clear();
  for (SceneObject& point : _spawnPoints->Children()) {
    _listSpawnPositions.push_back(point.Position());
  }
  // Points are drawn without being put back, so no two pieces share one. There must be at least as
  // many points as pieces; with 3 pieces and 5 points, 2 stay empty.
  for (const Ref<DragPuzzleObjects>& piece : _listObjects) {
    auto chosen = _listSpawnPositions.begin() +
                  Random::Range(0, static_cast<int>(_listSpawnPositions.size()));
    piece->ActivateObject(*chosen);
    _listSpawnPositions.erase(chosen);
  }
  PuzzleSoundController::instance->PlayCollectMusic();
}

void PuzzleController::CheckCompletePuzzle() {
  // With 6 pieces the first 5 calls return here and the sixth goes on, while that piece is still
  // moving into place.
  if (++_pastedPuzzleObjects != std::ssize(_listObjects)) return;
  _attachmentsController->ActivateObjectToViewport();
  ShowScene::Instance->ShowAttachmentMenu();
  PuzzleCompleted();
}

void PuzzleController::ChangeToShow() {
  // Rebinding before enabling starts the dance from its beginning.
  _targetAnimator->Rebind();
  _targetAnimator->SetEnabled(true);
  _attachmentsController->PlayAnimations();
  PuzzleSoundController::instance->PlayPuzzleSpecialMusic(_playClip);
  if (_isChangeAnimationByTap) _changeAnimationByTap->EnableTap(_targetAnimator);
}

void PuzzleController::ResetScene() {
  // This comes before the pieces are reset, so nothing it writes can undo their poses.
  _targetAnimator->Rebind();
  _pastedPuzzleObjects = 0;
  for (const Ref<DragPuzzleObjects>& piece : _listObjects) piece->ResetObject();
  // A marker left taken would be passed over by ShowHint in the next play.
  for (const Ref<PositionProperty>& marker : _positionsList) marker->isTaken = false;
  _attachmentsController->ResetAttachments();
  BackgroundSwitcher::instance->SwitchToPuzzle();
  if (_isChangeAnimationByTap) _changeAnimationByTap->DisableTap();
  _isGenerated = false;
}

}  // namespace Jumblo
